// The result tables of a problem in the report: the heading with the iteration count, the
// station results, the lateral and rotational restraint results and the node reactions at the
// specified stations. Depths print in feet when english, where the station values are in
// inches.
#pragma once

#include "include/results.h"

namespace korvan {

// "RESULTS" and the number of iterations.
void write_results_heading(int ch, int niter);
// The station results of stations 0 to N; X in feet when english, else as held.
void write_station_results_table(int ch, const ResultArrays& r, bool english);
// The heading of the restraint results, then one row per station of a stiffness row: the
// station, its depth x, the force S*y and the moment R*slope.
void write_restraint_heading(int ch);
void write_restraint_row(int ch, int station, double x, double force, double moment, bool english);
// The heading of the node reactions, then one row per specified condition m: its station, the
// station's depth x and the net force there.
void write_node_reactions_heading(int ch);
void write_node_reaction_row(int ch, int m, int station, double x, double force, bool english);

}  // namespace korvan

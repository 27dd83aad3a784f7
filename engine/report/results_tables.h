// The result tables of a problem in the report: the heading with the iteration count, the
// station results, the lateral and rotational restraint results and the node reactions at the
// specified stations.
#pragma once

#include <span>

#include "include/results.h"

namespace korvan {

// "RESULTS" and the number of iterations.
void write_results_heading(int ch, int niter);
// The station results of stations 0 to N; X in feet when english, else as held.
void write_station_results_table(int ch, const ResultArrays& r, bool english);
// Force S*y and moment R*slope at every station of the stiffness rows 1..nstiff; w holds the
// extended deflections by slot, h is the increment. Rows whose TO lies above FROM are passed over.
void write_restraint_results(int ch, std::span<const double> w, double h, int nstiff, bool english);
// The net force at the station of every specified condition 1..nspec.
void write_node_reactions(int ch, const ResultArrays& r, int n, double h, int nspec, bool english);

}  // namespace korvan

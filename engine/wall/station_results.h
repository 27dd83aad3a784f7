// Results derived from the deflections of the solution: slope, bending moment, shear and net
// force per station by central differences, with the corrections for the couples of the load
// rows. The routines take their inputs as arguments so that they can be used without files.
#pragma once

#include <span>

#include "include/results.h"

namespace korvan {

// Extends the deflections (indexed by slot, station + 4) by one straight step beyond each end
// of the solved range: station -2 (slot 2) from stations -1 and 0, station N+2 (slot N+6) from
// stations N+1 and N. The curvature at the imaginary end stations so vanishes.
void extend_deflections(std::span<double> w, int n);

// Deflection of a station from the slot-indexed deflections; 0 for a station whose slot lies
// outside the array (no solution is held there).
double deflection_at(std::span<const double> w, int station);
// Slope (y(s+1) - y(s-1)) / 2h of a station; h2 is 2h.
double slope_at(std::span<const double> w, int station, double h2);
// Bending moment EI * (y(s-1) - 2 y(s) + y(s+1)) / h^2 of a station; hsq is h^2.
double moment_at(std::span<const double> w, double ei, int station, double hsq);

// The station results of a wall of n increments of h into r, for stations 0 to N+1 at index
// s+1: X = s*h, the deflection, slope, moment, shear, net force per station, EI and the soil
// reaction. w, ei and soil are indexed by slot; w must already be extended (extend_deflections).
// The moment above the top (station -1) and below station N+1 is taken as 0. Sets NROWS to N+1.
void derive_station_results(std::span<const double> w, std::span<const double> ei,
                            std::span<const double> soil, int n, double h, ResultArrays& r);

// Removes from the shear and net force of the results the force pair by which a couple of
// value c = T/(2h) at station t enters the difference equations: net force +c at station t+1
// and -c at t-1, shear -c at t and -c/2 at t-1 and t+1. Stations outside 0 to N+1 are passed
// over.
void apply_couple_correction(int t, double c, int n, ResultArrays& r);

// Net force of a station from the results; 0 for a station outside 0 to N+1, where no results
// are formed.
double net_force_at(const ResultArrays& r, int station, int n);

}  // namespace korvan

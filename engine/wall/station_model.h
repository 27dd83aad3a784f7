// The station model of a problem: the wall divided into NINCR increments of HINCR from its top,
// every per-station value held at slot station + 4.
#pragma once

#include "engine/problem_steps.h"
#include "include/problem.h"
#include "include/stations.h"

namespace korvan {

// Whether a wall of n increments fits the station arrays (slots 1 to n+7 of MAX_SLOTS).
bool station_count_fits(int n);
// Whether a deflection closure tolerance can close the iteration: a positive finite number. A NaN
// never compares as met, and a negative one is never met, so that such a tolerance would iterate
// to the iteration limit, however large.
bool closure_tolerance_fits(double tol);
// Whether a specified condition at a station keeps its slots (station+3 to station+5) within the
// slots 1 to n+7 of a wall of n increments: stations -1 to n+2.
bool condition_station_fits(int station, int n);
// 2h, h squared, h cubed and the slot numbers N+4, N+5, N+7.
void derive_wall_constants(Wall& w);
// The codes of specified condition m of kind kspec at slot j: a deflection on the station's own
// slot, a slope on the two slots around it (through the central difference of its neighbours).
// Each slot coded also keeps m, the condition whose values its row takes.
void set_condition_codes(int kspec, int j, int m, SpecCond& sc);
// Clears the station arrays of slots 1 to N+7, the first recursion coefficients and the
// deflections of the two imaginary stations below the bottom.
void clear_station_arrays();
// After the specified conditions: the number of wall sections decides whether the sections and
// everything read with them follow.
StepEnd start_wall_sections();

}  // namespace korvan

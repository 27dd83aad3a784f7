// The station model of a problem: the wall divided into NINCR increments of HINCR from its top,
// every per-station value held at slot station + 4.
#pragma once

#include "include/problem.h"
#include "include/stations.h"

namespace korvan {

// The length of the wall, NINCR * HINCR.
void derive_wall_length(Wall& w);
// 2h, h squared, h cubed and the slot numbers N+4, N+5, N+7.
void derive_wall_constants(Wall& w);
// The codes of specified condition m of kind kspec at slot j: a deflection on the station's own
// slot, a slope on the two slots around it (through the central difference of its neighbours).
// Each slot coded also keeps m, the condition whose values its row takes.
void set_condition_codes(int kspec, int j, int m, SpecCond& sc);
// Every slot 1 to last free of specified conditions (code 1).
void clear_condition_codes(SpecCond& sc, int last);
// Clears the station arrays of slots 1 to N+7, the first recursion coefficients and the
// deflections of the two imaginary stations below the bottom.
void clear_station_arrays();

}  // namespace korvan

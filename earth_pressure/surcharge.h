// The lateral pressure on the wall of the tabulated surcharge loads (point loads, and line and
// strip loads parallel to the wall) at one depth, summed over the loads.
#pragma once

#include "include/soil_layers.h"

namespace korvan {

// The samples of a load's pressure: SAMPLE_COUNT points j * dz (dz = wall length / 200) below the
// level of the load.
constexpr int SAMPLE_COUNT = 200;

// The sample at which a wall point z below the load takes the load's pressure: the largest j of
// 1..200 with j * dz < z, or 0 when there is none (the load then gives nothing there). The
// pressure is thus a staircase in depth: z equal to j * dz takes sample j - 1.
int deepest_sample(double z, double dz);

// The pressure at depth s below a load of type `type` (2 line, 3 strip, any other code a point
// load) of magnitude q at horizontal distance sx, of width sb (strips), for a free height h. For
// a free height below 1.0E-6 the forms are taken at their limit as the free height goes to zero,
// where it drops out of them: the far forms of point and line loads at a positive distance, no
// pressure from point and line loads at or behind the wall face, the strip form unchanged.
double load_pressure(int type, double q, double sx, double sb, double s, double h);

// The pressure at `depth` below the top of the wall of every load of the table, for the free
// height h and the wall length that sets the samples.
double surcharge_pressure(const SurchTable& table, double h, double wall_length, double depth);

// The surcharge pressure at a depth below the top of the wall for the free height and the wall
// length of EPCOM; the result is left in EPCOM.SURCH_RESULT.
void SURCHG(double depth);

}  // namespace korvan

// The depth grid of a generated pressure table: one row at the top of the soil profile, then,
// sub-layer by sub-layer, rows at equal steps down to each sub-layer's bottom (one step per inch in
// English units, per 0.05 m in SI).
#pragma once

#include "include/epcom.h"

namespace korvan {

// Steps per length unit: 20 in SI (iunits 2); 1 in English units, and for any other unit code,
// whose tables are summed with a step of one length unit like the English ones.
int grid_steps_per_unit(int iunits);

// The steps of a sub-layer of thickness `thick`: nearest(f * thick), none when that is 0 or less
// (or the thickness is not a number).
int sublayer_steps(double thick, int f);

// Depth of the k-th row (k = 1..n) of sub-layer i, which has n steps: ZTOP(i) + (k THICK(i)) / n.
// The row k = n lies at the top of the next sub-layer.
double grid_depth(const Epcom& ep, int i, int k, int n);

// NPTS, the rows handed to the driver: the top row, the rows of sub-layers 1..NL-1 and those of
// the last sub-layer down to the wall tip (nearest(f (WALL_LENGTH - ZTOP(NL))), which is negative
// when the tip lies above that sub-layer's top); 1 when there are no sub-layers.
int pressure_row_count(const Epcom& ep, int iunits);

// Every row of the grid, down to the bottom of the last sub-layer.
int grid_row_count(const Epcom& ep, int iunits);

// Whether the grid holds the NPTS rows down to the wall tip: not when the profile ends so far
// above the tip that its last sub-layer, counted in whole steps down to the tip, has more steps
// than down to its own bottom.
bool profile_reaches_wall_tip(const Epcom& ep, int iunits);

// The last row of the sub-layers above the excavation level (1..LEXC-1), or 1 when there is none.
int excavation_row(const Epcom& ep, int iunits);

}  // namespace korvan

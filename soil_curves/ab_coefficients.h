// The depth factors of the sand and silt curves: the ultimate resistance is A ps and the
// resistance at the end of the power-law part B ps, with A and B read from tables over the
// ratio of depth to width. A fall with depth from about 2.8 (static) near the surface to 0.88
// below six widths; cyclic loading lowers them near the surface.
#pragma once

namespace korvan {

// Points of the tables; the tables are 1-based (slot 0 is not used).
constexpr int AB_POINTS = 10;
using AbTable = double[AB_POINTS + 1];

// The depth-to-width ratios of the tables: 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5, 6.
extern const AbTable AB_GRID;
// The factors over AB_GRID for static and for cyclic loading (single-precision values widened).
extern const AbTable A_STATIC;
extern const AbTable B_STATIC;
extern const AbTable A_CYCLIC;
extern const AbTable B_CYCLIC;

// The factor of the table at the depth: on the straight line through the two grid points around
// the ratio r = depth / w, the last segment extended beyond a ratio of 6 (flat in every table).
// w is the width of the wall element, or the unit strip of a continuous wall (s/b below 1.1)
// once the soil block has set it.
double ABCOEF(const double& depth, const AbTable& table);

}  // namespace korvan

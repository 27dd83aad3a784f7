/*
 * Turns a depth into a factor for the p-y curves by linear interpolation in a table over AB_GRID,
 * after dividing it by the strip width or the element width.
 */
#include "soil_curves/ab_coefficients.h"

#include "include/py_generation.h"
#include "include/soil_layers.h"
#include "soil_curves/station_conditions.h"

namespace korvan {

namespace {

constexpr double f(float v) {
    return static_cast<double>(v);
}

}  // namespace

const AbTable AB_GRID = {0.0, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const AbTable A_STATIC = {0.0,      f(2.83f), f(2.48f), f(2.11f), f(1.76f), f(1.48f),
                          f(1.23f), f(1.06f), f(0.90f), f(0.88f), f(0.88f)};
const AbTable B_STATIC = {0.0,      f(2.14f), f(1.83f), f(1.54f), f(1.27f), f(1.05f),
                          f(0.86f), f(0.71f), f(0.53f), f(0.50f), f(0.50f)};
const AbTable A_CYCLIC = {0.0,      f(0.75f), f(0.93f), f(1.07f), f(1.11f), f(1.03f),
                          f(0.98f), f(0.94f), f(0.90f), f(0.88f), f(0.88f)};
const AbTable B_CYCLIC = {0.0,      f(0.53f), f(0.72f), f(0.83f), f(0.86f), f(0.82f),
                          f(0.77f), f(0.70f), f(0.55f), f(0.55f), f(0.55f)};

double ABCOEF(const double& depth, const AbTable& table) {
    const double w = strip_width_applies() ? SOIL_BLOCK_WIDTHS.STRIP_WIDTH : PY_GENERATION.PY_WIDTH;
    const double r = depth / w;
    const AbTable& g = AB_GRID;
    // Starting at 2 and stopping at AB_POINTS keeps slot 0 out and extends the end segments to
    // ratios outside the grid. A ratio of 3.5 stops at i = 8, so A_STATIC gives 1.06 + (0.90 -
    // 1.06) / (4 - 3) * 0.5 = 0.98.
    int i = 2;
    while (i < AB_POINTS && !(g[i] > r)) ++i;
    return table[i - 1] + (table[i] - table[i - 1]) / (g[i] - g[i - 1]) * (r - g[i - 1]);
}

}  // namespace korvan

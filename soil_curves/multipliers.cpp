#include "soil_curves/multipliers.h"

#include <cmath>

#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/soil_layers.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// The spacing rule: its factor and exponent (single-precision values), and the ratio from which
// the elements stand too far apart for it to act.
constexpr double SPACING_FACTOR = static_cast<double>(0.64f);
constexpr double SPACING_EXPONENT = static_cast<double>(0.34f);
constexpr double WIDE_RATIO = 3.75;

double spacing_rule(double z) {
    const double r = SOIL_LAYERS.WA / SOIL_LAYERS.WP;
    PY_GENERATION.SPACING_RATIO = r;
    if (r >= WIDE_RATIO || r < CONTINUOUS_RATIO || z < WALL.XEXC) return 1.0;
    return SPACING_FACTOR * std::pow(r, SPACING_EXPONENT);
}

// The factor of column v of the table at z: 1 outside the table's depths and for a table of
// fewer than two rows; at a depth where two rows meet (a step) the deeper row's factor.
double table_factor(double z, const double* v) {
    const PmultTable& t = PMULT_TABLE;
    const int n = t.NPMULT_LOOKUP < MAX_PMULT_ROWS ? t.NPMULT_LOOKUP : MAX_PMULT_ROWS;
    const double* x = t.PMX;
    if (n < 2 || z < x[1] || z > x[n]) return 1.0;
    int i = 2;
    while (i < n && x[i] < z) ++i;
    if (z == x[n]) return v[i];
    if (z == x[i]) return x[i + 1] == x[i] ? v[i + 1] : v[i];
    return v[i - 1] + (v[i] - v[i - 1]) * (z - x[i - 1]) / (x[i] - x[i - 1]);
}

}  // namespace

double PMULT(const double& z) {
    const PmultTable& t = PMULT_TABLE;
    if (t.NPMULT_LOOKUP == 0) return spacing_rule(z);
    const double spacing = t.IPMFORM == 1 ? spacing_rule(z) : 1.0;
    return spacing * table_factor(z, t.PMF);
}

double YMULT(const double& z) {
    const PmultTable& t = PMULT_TABLE;
    if (t.NPMULT_LOOKUP == 0) return 1.0;
    return table_factor(z, t.YMF);
}

}  // namespace korvan

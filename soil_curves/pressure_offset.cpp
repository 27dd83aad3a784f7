#include "soil_curves/pressure_offset.h"

#include <cmath>

#include "include/py_generation.h"
#include "soil_curves/profile_lookups.h"

namespace korvan {

namespace {

// Offsets this small count as none: of the clays, and of sand and silt (single-precision
// values).
constexpr double CLAY_OFFSET_NONE = static_cast<double>(1.0e-10f);
constexpr double FRICTION_OFFSET_NONE = static_cast<double>(1.0e-5f);

// The larger of a and the bound; the bound when a is not a number (a spacing ratio of 0).
double at_least(double a, double bound) {
    return a > bound ? a : bound;
}

double pressure_over_spacing(double z_pa) {
    return PAINT(z_pa) / PY_GENERATION.SPACING_RATIO;
}

}  // namespace

double clay_pressure_offset(double c, double b, double z_pa) {
    const double cohesion = 2.0 * c * b;
    const double a = at_least(pressure_over_spacing(z_pa) - cohesion, -cohesion);
    return a <= CLAY_OFFSET_NONE ? 0.0 : a;
}

double sand_pressure_offset(double z_pa) {
    const double a = at_least(pressure_over_spacing(z_pa), 0.0);
    return a < FRICTION_OFFSET_NONE ? 0.0 : a;
}

double silt_pressure_offset(double c, double ka, double b, double z_pa) {
    const double cohesion = 2.0 * c * std::sqrt(ka) * b;
    const double a = at_least(pressure_over_spacing(z_pa) - cohesion, -cohesion);
    return a < FRICTION_OFFSET_NONE ? 0.0 : a;
}

}  // namespace korvan

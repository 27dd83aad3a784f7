#include "soil_curves/station_conditions.h"

#include <cmath>

#include "include/py_generation.h"
#include "include/soil_layers.h"
#include "soil_curves/profile_lookups.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// The smallest slope of the excavation ground, in radians, that reduces the resistance.
constexpr double LEVEL_GROUND = 1.0e-20;

}  // namespace

bool wall_is_continuous() {
    return PY_GENERATION.SPACING_RATIO < CONTINUOUS_RATIO;
}

double deflection_width(bool continuous, double b) {
    const SoilBlockWidths& w = SOIL_BLOCK_WIDTHS;
    return continuous && w.STRIP_WIDTH_FLAG == 1 ? w.STRIP_WIDTH : b;
}

ExcavationSlope stiff_clay_slope(CurveSide side) {
    ExcavationSlope s;
    const double theta = std::fabs(SOIL_LAYERS.BETAE) / DEGREES_PER_RADIAN;
    if (side == CurveSide::Excavation && theta > LEVEL_GROUND) {
        s.reduces = true;
        s.tan_theta = std::tan(theta);
    }
    return s;
}

double continuous_clay_resistance(const StationPlace& at, double c, double gamma, double b) {
    if (at.side == CurveSide::Excavation) return (2.0 * c + gamma * at.z0) * b;
    return (2.0 * c + SIGVZ(at.D)) * b;
}

}  // namespace korvan

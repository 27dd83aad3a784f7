/*
 * Stateless helpers for the clay, sand and silt models: each call reads the shared spacing, strip
 * width and slope afresh, so a result follows whatever the soil block holds at that moment.
 */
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

bool continuous_wall() {
    return PY_GENERATION.SPACING_RATIO < CONTINUOUS_RATIO;
}

bool strip_width_applies() {
    return continuous_wall() && SOIL_BLOCK_WIDTHS.STRIP_WIDTH_FLAG == 1;
}

double deflection_width(double b) {
    return strip_width_applies() ? SOIL_BLOCK_WIDTHS.STRIP_WIDTH : b;
}

double excavation_slope() {
    return SOIL_LAYERS.BETAE / DEGREES_PER_RADIAN;
}

// On the backfill side or level ground the defaults stand, with tan_theta 0. BETAE = -10 on the
// excavation side gives theta = 0.1745 and tan_theta = 0.176.
ExcavationSlope stiff_clay_slope(CurveSide side) {
    ExcavationSlope s;
    const double theta = std::fabs(excavation_slope());
    if (side == CurveSide::Excavation && theta > LEVEL_GROUND) {
        s.reduces = true;
        s.tan_theta = std::tan(theta);
    }
    return s;
}

double continuous_clay_resistance(const StationPlace& at, double c, double gamma, double b) {
    // With c = 5, gamma = 0.025, z0 = 40 and b = 48 this gives (10 + 1) x 48 = 528.
    if (at.side == CurveSide::Excavation) return (2.0 * c + gamma * at.z0) * b;
    return (2.0 * c + SIGVZ(at.D)) * b;
}

}  // namespace korvan

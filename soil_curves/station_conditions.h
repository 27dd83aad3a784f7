// Conditions of a station that several soil models test alike: a continuous wall and the unit
// strip that then takes the place of the width, the slope of the excavation ground, and the
// resistance of a continuous wall in clay.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The wall is continuous when the spacing of its elements over their width is below 1.1 (the
// single-precision value, so that 1.1 exactly counts as continuous).
bool continuous_wall();
// The unit strip takes the place of the width in the deflection scale (and in the depth ratio
// of the sand and silt tables): a continuous wall whose soil block set the strip width.
bool strip_width_applies();

// The width that sets the deflections of a curve: the unit strip where it applies, otherwise
// the width b.
double deflection_width(double b);

// The slope of the excavation ground in radians, signed: BETAE / 57.2958 (the single-precision
// 57.2958 degrees per radian).
double excavation_slope();

// The slope of the excavation ground as the stiff clays take it: the angle |BETAE| in radians
// (a negative slope acts like the positive one). Only the excavation side of a slope steeper
// than 1.0E-20 radians reduces its resistance, by 1 / (1 + tan theta).
struct ExcavationSlope {
    bool reduces = false;
    double tan_theta = 0.0;
};
ExcavationSlope stiff_clay_slope(CurveSide side);

// The resistance of a continuous wall in clay of strength c, before any slope reduction:
// (2 c + gamma z0) b on the excavation side; (2 c + sigma_v) b on the backfill side, with the
// vertical effective stress of the soil layers at the backfill depth (SIGVZ, which stops the
// process below the last soil layer).
double continuous_clay_resistance(const StationPlace& at, double c, double gamma, double b);

}  // namespace korvan

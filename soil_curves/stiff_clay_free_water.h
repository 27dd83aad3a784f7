// The model of stiff clay below free water (layer type 2). The static curve rises with the
// square root of the deflection, p = 0.5 pc (y / y50)^(1/2) with y50 = e50 b, up to A_s y50,
// softens up to 6 A_s y50, falls linearly up to 18 A_s y50 and then keeps its residual
// resistance; the cyclic curve is a hump that peaks at A_c pc at 0.45 y_p (y_p = 4.1 A_s y50)
// and falls to a residual. Both are bounded by the initial line kpy z0 y. pc is the smaller of
// the wedge resistance and the flow-around resistance 11 c b. The model works with the depth
// below the side's ground surface throughout; it takes no equivalent depth.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The soil values of a station (see soil_model.h): the width, strength, mean unit weight, E50
// and subgrade modulus with their defaults by strength, and the average strength of the layer
// down to the station.
CurveRefusal take_stiff_clay_free_water_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h); the layer's sum takes pc in trapezoids,
// of which it keeps the residual share.
void STCLFW(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel STIFF_CLAY_FREE_WATER_MODEL = {
    .take = take_stiff_clay_free_water_values,
    .curve = STCLFW,
    .equivalent_depth_use = EquivalentDepthUse::None,
    .resistance_sum = ResistanceSum::Trapezoids};

// The empirical coefficients A_s (static) and A_c (cyclic) at the depth D, from the ratio of
// the depth below the side's ground surface to the width.
double ASTAFW(const double& depth);
double ACYCFW(const double& depth);

}  // namespace korvan

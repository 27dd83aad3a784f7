// The model of stiff clay without free water (layer type 3): the curve rises with the fourth
// root of the deflection, p = 0.5 pu (y / y50)^(1/4) with y50 = 2.5 e50 b, to the ultimate
// resistance pu at 16 y50; cyclic loading stretches the deflections by 1 + 0.6 log10 N for N
// load cycles. pu is the smaller of the wedge resistance, from the strength averaged over the
// layer down to the station, and the flow-around resistance 9 c b.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The soil values of a station (see soil_model.h): the width, mean unit weight, strength, the
// layer's average strength down to the station, and E50 with its default by strength. At the
// layer's first station the equivalent depth takes the strength itself as the average.
CurveRefusal take_stiff_clay_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h); the layer's sum takes pu in trapezoids.
// Static loading sets the shared number of load cycles to 1. A number of cycles that would put
// the last deflection short of 16 y50 (or leave it undefined) gives no curve: the curve is
// refused.
void STCLAY(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel STIFF_CLAY_MODEL = {
    .take = take_stiff_clay_values,
    .curve = STCLAY,
    .equivalent_depth_use = EquivalentDepthUse::LayersBelowTheFirst,
    .resistance_sum = ResistanceSum::Trapezoids};

}  // namespace korvan

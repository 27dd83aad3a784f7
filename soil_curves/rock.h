// The model of rock (layer type 6): a stiff straight line of slope 2000 su up to a small
// deflection, a softer line of slope 100 su up to the deflection yB at which it reaches b su,
// and beyond yB a small residual resistance from the overburden, 0.5 gamma b z. su is half the
// strength of the strength curve. No earth-pressure offset, no equivalent depth; the model
// applies the p-multiplier to the two straight parts only.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The soil values of a station (see soil_model.h): the width, half the strength as su, and the
// mean unit weight.
CurveRefusal take_rock_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h): 17 points from y = 0 in equal steps of
// yB / 15. The layer offers the layers below it no resistance for their equivalent depth. A
// strength that is not above 0 gives no curve: the curve is refused.
void ROCKPY(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel ROCK_MODEL = {.take = take_rock_values,
                                         .curve = ROCKPY,
                                         .equivalent_depth_use = EquivalentDepthUse::None,
                                         .resistance_sum = ResistanceSum::None};

}  // namespace korvan

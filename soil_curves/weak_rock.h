// The model of weak rock (layer type 7): a straight initial line of slope Kir up to the
// deflection ya where it meets the quarter-power curve p = 0.5 pur (y / yrm)^(1/4), which rises
// to the ultimate resistance pur. yrm = krm b for the strain factor krm; pur and Kir grow with
// the depth xr into the rock down to xr = 3 b and stay constant below it; the rock quality
// designation RQD reduces the strength by alpha_r = 1 - RQD / 150. No earth-pressure offset, no
// equivalent depth.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On entry to a layer: a number of load cycles of exactly 0 becomes 1 in the soil block, for the
// models and problems that follow.
void enter_weak_rock(int k);

// The soil values of a station (see soil_model.h): the width, strength, mean unit weight, RQD and
// krm at the station, the rock mass modulus of the layer, and the mean strength q of the layer
// from its top down to the station.
CurveRefusal take_weak_rock_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h): 17 points from 0.0005 yrm to 12 yrm,
// none at y = 0. The layer offers the layers below it no resistance for their equivalent depth.
// xr counts from the top of the uppermost of the rock layers directly above. A strength below
// 1.0E-10 at any station but the layer's first ends the process (PROFILE_STOP: its warning and a
// plain stop once the curve is formed); krm or a modulus that is not above 0 gives no curve (the
// curve is refused); for a continuous wall the backfill depth must lie within the soil layers
// (SIGVZ's stop 4).
void WKROCK(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel WEAK_ROCK_MODEL = {.take = take_weak_rock_values,
                                              .curve = WKROCK,
                                              .equivalent_depth_use = EquivalentDepthUse::None,
                                              .resistance_sum = ResistanceSum::None};

}  // namespace korvan

// The model of weak rock (layer type 7): a straight initial line of slope Kir up to the
// deflection ya where it meets the quarter-power curve p = 0.5 pur (y / yrm)^(1/4), which rises
// to the ultimate resistance pur. yrm = krm b for the strain factor krm; pur and Kir grow with
// the depth xr into the rock down to xr = 3 b and stay constant below it; the rock quality
// designation RQD reduces the strength by alpha_r = 1 - RQD / 150. No earth-pressure offset, no
// equivalent depth.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The curve of one station and side (see soil_model.h): 17 points from 0.0005 yrm to 12 yrm,
// none at y = 0. At the layer's first station it sets a number of load cycles of exactly 0 to 1
// in the soil block and the layer's resistance sum to 0, which stays 0. On the excavation side
// it takes the strength, mean unit weight, RQD and krm at the station and the rock mass modulus
// of the layer, stores them in STATION_SOIL, and forms the mean strength q of the layer from its
// top down to the station. xr counts from the top of the uppermost of the rock layers directly
// above. Ends the process with its warning when the strength is 0 at any station but the
// layer's first, or when krm or the modulus is 0; for a continuous wall the backfill depth must
// lie within the soil layers (SIGVZ's stop 4).
StationCurve WKROCK(const StationPlace& at, LayerWork& work);

// The station heading: depth, width, strength, modulus, mean unit weight, krm and RQD.
void write_weak_rock_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

// Where a station of a p-y layer lies on either side of the wall, in the depth frames of the
// generation.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// Station s of layer k on a side: its depth below the excavation level (PY_STATIONS), the depth
// of the station before, the side's depth D (the backfill side's measured from the top of input
// layer 1), the depth below the side's ground surface, and the depths below the top of the wall
// at which the multipliers act and the earth-pressure offset reads the pressure.
StationPlace station_place(int k, int s, CurveSide side);

}  // namespace korvan

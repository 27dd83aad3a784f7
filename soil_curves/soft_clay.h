// The soft-clay model: layer type 1 and every code outside 1 to 7. A cube-root curve up to the
// ultimate resistance pu (reached at 8 y50) under static loading; under cyclic loading it falls
// after 3 y50 to 0.72 pu, or towards 0.72 pu z/zr above the depth zr where the flow-around
// resistance 9 c b takes over.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On entry to a layer: the small deflection YMIN of the cube-root curve, 1.0E-14 as a
// single-precision value.
void enter_soft_clay(int k);

// The curve of one station and side (see soil_model.h). At the layer's first station it resets
// the layer's resistance sum, and in a layer below the first it
// asks EQDEPTH for the layer's equivalent depth; on the excavation side it takes the soil values
// (strength, mean unit weight and E50, with E50's default by strength) and stores them in
// STATION_SOIL; on the excavation side of every later station it adds its resistance to the
// layer's sum.
StationCurve SOFTCL(const StationPlace& at, LayerWork& work);

}  // namespace korvan

// The curve of one station and side by its layer's model, with what is done around every model:
// the soil values taken on the excavation side and kept for the backfill side, the layer's
// resistance sum for the equivalent depth of the layers below, and the equivalent depth of the
// layer's own top. No file is written.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On the excavation side: at the layer's first station its sum PU_INTEGRAL(k) is cleared; the
// model takes the station's soil values into work.soil, of which the width, strength, unit
// weight and the depth z0 go into STATION_SOIL; at the layer's first station EQDEPTH
// gives the layer's equivalent depth where the model asks for it. Then, on either side, the model
// forms the curve from the kept values, and on the excavation side the station's resistance is
// added to the layer's sum by the model's rule. A refusal, by the soil values or by the curve,
// stands in the curve returned; nothing more is done then.
StationCurve station_curve(const SoilModel& model, const StationPlace& at, LayerWork& work);

}  // namespace korvan

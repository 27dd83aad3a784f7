// The common frame of the soil models: the curves of every station of one p-y layer, computed
// by the layer's model and written to the report and to PY_CURVE_FILE.
#pragma once

#include "soil_curves/soil_model.h"
#include "soil_curves/soil_models.h"

namespace korvan {

// Where station s of layer k lies on a side, in the depth frames of the generation.
StationPlace station_place(int k, int s, CurveSide side);

// The model's entry to layer k; then for each station s of layer k from its first to its last
// station (none when the last precedes the first), the station record to
// PY_CURVE_FILE, then on the excavation side and then on the backfill side: the side line, the
// model's curve and heading, and per point j = 1..17 the report row (y' = y ym, p' = p pm - A on
// the excavation side and p pm + A on the backfill side, with the multipliers pm and ym at the
// station's multiplier depth), the multiplier line after the 17th row, the point record, and the
// small-deflection warning after a point j >= 2 whose y' is below YMIN.
void write_layer_curves(int k, const SoilModelRow& row);

}  // namespace korvan

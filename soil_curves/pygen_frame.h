// The common frame of the soil models: the curves of every station of one p-y layer, computed
// by the layer's model and written to the report and to PY_CURVE_FILE.
#pragma once

#include "include/step_end.h"
#include "soil_curves/pygen_models.h"

namespace korvan {

// The model's entry to layer k; then for each station s of layer k from its first to its last
// station (none when the last precedes the first), the station record to PY_CURVE_FILE, then on
// the excavation side and then on the backfill side: the side line, the station's curve
// (station_curve.h) and the model's heading, and per point j = 1..17 the report row
// (y' = y ym, p' = p pm - A on the excavation side and p pm + A on the backfill side, with the
// multipliers pm and ym at the station's multiplier depth), the multiplier line after the 17th
// row, the point record, and the small-deflection warning after a point j >= 2 whose y' is below
// YMIN.
//
// When the model's lookups met a depth beyond a soil profile (PROFILE_STOP), the process ends
// right after the curve is formed: the warning of that profile (twice on the standard error
// stream for the strength and friction-angle curves, in the report below the last soil layer)
// and the stop with its code. A curve that the model refuses (soil values that give no curve)
// ends the run (EndAnalysis) with a message naming the layer, the station and the value.
StepEnd write_layer_curves(int k, const SoilModelRow& row);

// The end of the process that PROFILE_STOP notes, if any, after the warning of a mean strength
// beyond the strength curve, if any (which does not end it).
void end_on_profile_stop();

}  // namespace korvan

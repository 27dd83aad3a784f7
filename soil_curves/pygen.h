// The p-y generator: curves from the soil layers for both sides of the wall, written with the
// user curves to PY_CURVE_FILE.
#pragma once

#include "include/step_end.h"

namespace korvan {

// Reads SOIL_LAYERS, PY_USER_CURVES and PMULT_TABLE, replaces the excavation depth by the soil
// record's free height, writes its report sections and writes PY_CURVE_FILE. Ends the run
// (EndAnalysis, its message in the report) when the soil profile has more layers than the
// profile tables hold, the width for soil resistance is not above 0, or a station's soil values
// give its model no curve.
StepEnd PYGEN();

}  // namespace korvan

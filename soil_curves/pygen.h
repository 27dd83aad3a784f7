// The p-y generator: curves from the soil layers for both sides of the wall, written with the
// user curves to PY_CURVE_FILE.
#pragma once

namespace korvan {

// Reads SOIL_LAYERS, PY_USER_CURVES and PMULT_TABLE, replaces the excavation depth by the soil
// record's free height, writes its report sections and writes PY_CURVE_FILE.
void PYGEN();

}  // namespace korvan

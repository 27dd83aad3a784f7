// The report heading of a silt station.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The depth below the side's ground surface (in feet in English units), the width, the friction
// angle in degrees (with the model's pi), the mean unit weight, the modulus, A and B, the
// cohesion part pc and the friction part ps, with their column titles and units, and the titles
// of the Y and P columns.
void write_silt_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

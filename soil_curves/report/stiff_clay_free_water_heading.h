// The report heading of a station in stiff clay below free water.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The depth below the side's ground surface (in feet in English units), the width, the
// strength, the average strength, the mean unit weight, E50 and the subgrade modulus, with their
// column titles and units, and the titles of the Y and P columns.
void write_stiff_clay_free_water_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

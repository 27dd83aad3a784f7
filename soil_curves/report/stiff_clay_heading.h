// The report heading of a station in stiff clay without free water.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The depth below the side's ground surface (in feet in English units), the width, the
// strength, the average strength, the mean unit weight and E50, with their column titles and
// units, and the titles of the Y and P columns.
void write_stiff_clay_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

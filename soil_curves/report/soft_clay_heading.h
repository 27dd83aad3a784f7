// The report heading of a soft-clay station.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The depth below the side's ground surface (in feet in English units), the width, the
// strength, the mean unit weight and E50, with their column titles and units, and the titles of
// the Y and P columns.
void write_soft_clay_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

// The report heading of a station in rock, which names the side in its first line.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The side's depth title, the depth below the side's ground surface (in the length unit), the
// width and su, with their units, and the titles of the Y and P columns.
void write_rock_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

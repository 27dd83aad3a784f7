// The report heading of a station in weak rock.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// The depth (in feet in English units), the width, the strength, the rock mass modulus, the
// mean unit weight, the strain factor krm and RQD, with their column titles and units, and the
// titles of the Y and P columns.
void write_weak_rock_heading(int ch, const StationValues& v, CurveSide side);

}  // namespace korvan

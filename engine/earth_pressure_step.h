// The earth-pressure step of a problem: the pressure table of its earth-pressure option in the
// work arrays, echoed, plotted and placed on the stations as loads (or, with option 4, as
// soil-movement p-y curves above the excavation).
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// The step with the given pressure-table generator, which returns 0 once it has written
// PRESSURE_TABLE_FILE, or the status of a failed allocation; read_earth_pressure() is this step
// with EPGEN.
StepEnd read_earth_pressure_with(int (*generator)());

}  // namespace korvan

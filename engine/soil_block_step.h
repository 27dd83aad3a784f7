// The step that reads the soil block of a problem (records I14 to I18), for the earth-pressure
// options that generate a pressure table and for generated p-y curves.
#pragma once

#include "include/step_end.h"

namespace korvan {

// Reads the block into SOIL_LAYERS and SURCH_TABLE. More surcharge loads or soil layers than the
// tables hold end the run with a message in the report.
StepEnd take_soil_block();

}  // namespace korvan

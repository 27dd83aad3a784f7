// Readers of the records that open a problem: the control record (I2), the wall record (I3)
// and the specified deflections and slopes (I4).
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// Record I2: fifteen integers. Sets the unit switch and the "generate" echo flags.
void read_control_record();
// Sets the unit labels and writes the control echo.
void set_units_and_echo_control();
// Record I3: eleven values, with the echo and the derived values. A negative iteration limit
// ends the run; so does a wall with more stations than the station arrays hold.
StepEnd read_wall_record();
// Records I4, NSPEC times, with their echo and the condition codes of the station slots.
StepEnd read_specified_conditions();

}  // namespace korvan

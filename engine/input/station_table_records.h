// Table 4 as the input gives it: the wall-section rows, the load rows (record I9) and the
// stiffness rows followed by the tie-back and strut rows (record I10), each echoed and placed
// onto the stations as it comes.
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// The two rows of every wall section: EI from the top to the bottom of the section.
StepEnd place_wall_section_rows();
// Record I9: the load count and the load rows.
StepEnd read_load_rows();
// Record I10: the stiffness count, the stiffness rows, then the tie-back and strut rows.
StepEnd read_stiffness_and_anchor_rows();

}  // namespace korvan

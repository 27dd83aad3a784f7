// The anchor records: the tie-back and strut rows of record I10 and the wale records I11.
#pragma once

#include "engine/problem_steps.h"

namespace korvan {

// Record I10, one tie-back or strut row (is_strut) into ANCHOR_TABLE entry j, turned into its
// station, spring and load. An anchor whose station lies off the wall ends the run before the
// table takes it.
StepEnd read_anchor_row(int j, bool is_strut);

}  // namespace korvan

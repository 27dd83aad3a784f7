#pragma once

namespace korvan {

// Fills UNIT_LABELS: switch > 0 English, < 0 SI, 0 the generic labels. The fixed pieces are
// rewritten every time.
void SETUNITS(const int& label_switch);

}  // namespace korvan

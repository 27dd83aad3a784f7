// The reader of the run file "NAMES.dat": the version text and the names of the run's files.
#pragma once

#include "include/run_state.h"

namespace korvan {

// Reads the ten lines of "NAMES.dat" on channel 2. Lines 1 to 4 must be there; a missing name
// line keeps the name it held. False when a name line cannot be read: the reading stops there
// and the channel stays open; otherwise the channel is closed.
bool read_run_file(RunFiles& f);

}  // namespace korvan

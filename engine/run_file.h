// The run file "NAMES.dat": the version text and the names of the run's files.
#pragma once

namespace korvan {

// Reads the ten lines of "NAMES.dat" on channel 2 into RUN_FILES. Lines 1 to 4 must be there;
// a name line that cannot be read stops the reading with a notice on the standard error stream,
// a missing one keeps the name it held. The channel is closed when every line was read or was
// missing.
void read_run_file();

}  // namespace korvan

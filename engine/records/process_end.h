// The end of the host process, the one way out of a fatal error or a numbered stop.
#pragma once

namespace korvan {

// Ends the process with the status; the files are closed already. A program that runs the
// engine many times in one process (the fuzz target) links its own definition in place of
// process_end.cpp, one that ends the run instead.
[[noreturn]] void end_process(int status);

}  // namespace korvan

/*
 * Ends the process through the library's normal exit.
 */
#include "engine/records/process_end.h"

#include <cstdlib>

namespace korvan {

[[noreturn]] void end_process(int status) {
    // Static destructors run; callers' locals are not destroyed.
    std::exit(status);
}

}  // namespace korvan

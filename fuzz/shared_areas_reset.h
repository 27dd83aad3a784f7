// Every shared area of the engine back to its state at the start of a process (made by the
// build from the headers of include/).
#pragma once

namespace korvan {

void reset_shared_areas();

}  // namespace korvan

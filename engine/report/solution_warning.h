// The solution warning that replaces the result tables of a problem: the deflection above the
// allowable one, or no closure within the iteration limit.
#pragma once

namespace korvan {

// Writes the warning that applies, if any, to the report and then to the monitor file: nexceed
// stations above the allowable deflection, otherwise nchange stations still changing by more
// than the tolerance when the iteration stopped. Returns whether a warning was written. A single
// linear solve (maxit 0) is never warned about.
bool write_solution_warning(int maxit, int nexceed, int nchange);

}  // namespace korvan

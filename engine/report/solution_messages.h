// The messages of the solution: the error stops before it, when the wall cannot be solved as
// given, and the solution warning that replaces the result tables of a problem after it (the
// deflection above the allowable one, or no closure within the iteration limit).
#pragma once

namespace korvan {

// No wall section names a cross section whose stiffness the tables hold.
void write_no_usable_wall_section(int ch);
// A specified condition at the station whose rows the elimination cannot take.
void write_condition_not_specifiable(int ch, int station);
// Two specified conditions whose rows overlap at the station.
void write_conditions_overlap(int ch, int station);

// Writes the warning that applies, if any, to the report and then to the monitor file: nexceed
// stations above the allowable deflection, otherwise nchange stations still changing by more
// than the tolerance when the iteration stopped. Returns whether a warning was written. A single
// linear solve (maxit 0) is never warned about.
bool write_solution_warning(int maxit, int nexceed, int nchange);

}  // namespace korvan

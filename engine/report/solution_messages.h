// The messages of the solution: the error stops before it, when the wall cannot be solved as
// given, and the solution warning that replaces the result tables of a problem after it (the
// deflection above the allowable one, or no closure within the iteration limit).
#pragma once

#include "include/solution.h"

namespace korvan {

// No wall section names a cross section whose stiffness the tables hold.
void write_no_usable_wall_section(int ch);
// A problem without wall sections: it has no stiffness to solve, so no results.
void write_no_wall_section(int ch);
// A specified condition at the station whose rows the elimination cannot take.
void write_condition_not_specifiable(int ch, int station);
// Two specified conditions whose rows overlap at the station.
void write_conditions_overlap(int ch, int station);

// Cross section `section` whose moment-curvature set 1 (a copy of user set `user_set` for a
// section of user-defined EI, when user_set is not 0) has fewer than two points, and so defines
// no stiffness for a station that has none of its own.
void write_set_without_stiffness(int ch, int section, int user_set);

// A value that the solution cannot take, with the station (and the curve and point) where it is.
void write_non_finite_value(int ch, const NonFiniteValue& v);

// The warning (DeflectionExceeded: at nexceed stations, or NotClosed); nothing for None.
void write_solution_warning(int ch, SolutionWarning warning, int nexceed);

}  // namespace korvan

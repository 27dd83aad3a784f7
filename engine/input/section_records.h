// Readers of the wall sections (record I5) and of the cross sections (record group I6: C1 to C8
// for an elastic section, N0 to N13 for a nonlinear one). A count beyond the room of its table
// ends the run before anything is stored beyond it, and is not stored itself.
#pragma once

#include "engine/problem_steps.h"
#include "include/sections.h"

namespace korvan {

// Records I5, nsect of them, into rows 1..nsect of WALLSEC. The caller has checked nsect
// against the room.
void read_wall_section_rows(WallSections& ws, int nsect);

// The clearing before a problem's cross sections are read: the geometry and property columns,
// the nonlinear values 1..38, the bars, the strands and the first value list of sections 1..ncs.
void clear_cross_sections(SectionTables& t, int ncs);

// Record group I6 of cross section i, with the derived values of SECEI and of the bottom
// columns. Ends the run (text written to the report) for an elastic section beyond the rows of
// SECEI and for more bars, strands or listed values than a section has room for.
StepEnd read_cross_section(SectionTables& t, SectionEI& ei, int i, int iunits);

}  // namespace korvan

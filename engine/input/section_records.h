// Readers of the wall sections (record I5) and of the cross sections (record group I6: C1 to C8
// for an elastic section, N0 to N13 for a nonlinear one). A count beyond the room of its table
// stops the reading before anything is stored beyond it, and is not stored itself.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/sections.h"

namespace korvan {

// Records I5, nsect of them, into rows 1..nsect of WALLSEC. BeyondRoom, with nothing read, for
// more wall sections than the table holds.
Found read_wall_section_rows(WallSections& ws, int nsect);

// Record group I6 of cross section i, as entered. BeyondStiffnessRows for an elastic section
// beyond the rows of SECEI (read up to record C4), BeyondRoom for more bars, strands or listed
// values than a section has room for (read up to the record of the count).
Found read_cross_section(SectionTables& t, int i);

}  // namespace korvan

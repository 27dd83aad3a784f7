// The wall-section block "* WALL SECTIONS *", the summary "* CROSS SECTIONS PROPERTIES *" and
// the messages with which bad section numbers end the run.
#pragma once

#include "include/sections.h"

namespace korvan {

// The heading, the unit line and rows 1..nsect of WALLSEC.
void write_wall_sections(int ch, const WallSections& ws, int nsect);

// The elastic and nonlinear property tables of sections 1..ncs (the heading even when ncs is 0).
void write_section_properties(int ch, const SectionTables& t, int ncs);

// Cross section i is elastic but has no row of SECEI.
void write_section_beyond_stiffness_rows(int ch, int i);
// Wall section c names a cross section that the tables do not hold.
void write_wall_section_number_error(int ch, int c, int isec);
// Wall section c names a cross section that is elastic, or was never read, and has no row of
// SECEI.
void write_wall_section_without_stiffness_row(int ch, int c, int isec);

}  // namespace korvan

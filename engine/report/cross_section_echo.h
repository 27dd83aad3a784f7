// The block "* CROSS SECTIONS *": one sub-block per cross section that restates its kind, shape
// or type, dimensions and materials with their units, chosen by the section's codes.
#pragma once

#include "include/sections.h"

namespace korvan {

// The block heading (written even when there is no cross section).
void write_cross_sections_heading(int ch);
// The sub-block of cross section i.
void write_cross_section(int ch, const SectionTables& t, int i);

}  // namespace korvan

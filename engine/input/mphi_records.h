// Readers of the moment-curvature sets: the user-defined sets (record I7) and the sets of every
// cross section (record I8).
#pragma once

#include "engine/input/reader_findings.h"
#include "include/sections.h"

namespace korvan {

// Record I7: the user sets 1..nudei (nothing at all when nudei <= 0). BeyondRoom for more sets
// or points than the table holds; a count so refused is not stored.
Found read_user_sets(UserMomentCurvature& u, int nudei);

// Record I8: the sets of cross sections 1..ncs. BeyondRoom for more sets or points than a
// section has room for; a count so refused is not stored.
Found read_section_sets(SectionMomentCurvature& s, int ncs);

}  // namespace korvan

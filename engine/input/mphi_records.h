// Readers of the moment-curvature sets: the user-defined sets (record I7) and the sets of every
// cross section (record I8), and the hand-over of a user set to the sections of type 10.
#pragma once

#include "engine/problem_steps.h"
#include "include/sections.h"

namespace korvan {

// Record I7: the user sets 1..nudei (nothing at all when nudei <= 0). Ends the run for more
// sets or points than the table holds; a count so refused is not stored.
StepEnd read_user_sets(UserMomentCurvature& u, int nudei);

// Record I8: the sets of cross sections 1..ncs. Ends the run for more sets or points than a
// section has room for; a count so refused is not stored.
StepEnd read_section_sets(SectionMomentCurvature& s, int ncs);

// Set 1 of section i becomes user set k: its thrust, point count and points (points of set 1
// beyond the user set's count keep their values); the second set value is set to 0. A count
// beyond the room of a user set is taken as the room. Section i in 1..MAX_CROSS_SECTIONS and
// set k in 1..MAX_USER_SETS.
void copy_user_set(SectionMomentCurvature& s, int i, const UserMomentCurvature& u, int k);

// The copy for every cross section 1..ncs with IPROP = 1 of type 10, from the user set it
// names. Ends the run when a section names a set outside the table.
StepEnd hand_user_sets_to_sections(SectionMomentCurvature& s, const UserMomentCurvature& u,
                                   const SectionTables& t, int ncs);

}  // namespace korvan

// The hand-over of the user-defined moment-curvature sets to the cross sections of type 10, whose
// stiffness the solution then takes from set 1 like that of every other nonlinear section.
#pragma once

#include "include/sections.h"

namespace korvan {

// Set 1 of section i becomes user set k: its thrust, point count and points (points of set 1
// beyond the user set's count keep their values); the second set value is set to 0. A count
// beyond the room of a user set is taken as the room. Section i in 1..MAX_CROSS_SECTIONS and
// set k in 1..MAX_USER_SETS.
void copy_user_set(SectionMomentCurvature& s, int i, const UserMomentCurvature& u, int k);

// A cross section of type 10 that names a user set outside the table: the section (0 when every
// one names a set the table holds) and the set it names.
struct UserSetFault {
    int section = 0;
    int set = 0;
};

// The copy for every cross section 1..ncs with IPROP = 1 of type 10, from the user set it
// names, up to the first section that names a set outside the table.
UserSetFault hand_user_sets_to_sections(SectionMomentCurvature& s, const UserMomentCurvature& u,
                                        const SectionTables& t, int ncs);

}  // namespace korvan

// The echoes of the moment-curvature sets: "* USER DEFINED NONLINEAR EI *" and
// "* INTERNALLY GENERATED NONLINEAR EI *", each a list of set blocks.
#pragma once

#include <vector>

#include "include/sections.h"

namespace korvan {

// One point of a moment-curvature set.
struct SetPoint {
    double moment;
    double curvature;
};

// One set block: the set number, the axial thrust, the heading and one row per point with
// curvature, moment and, for a positive curvature, EI = M / curvature.
void write_set_block(int ch, int number, double thrust, const std::vector<SetPoint>& points);

// The user sets 1..nudei, when nudei > 0 and some cross section is nonlinear of type 10; then,
// whenever nudei > 0, a line holding one blank.
void write_user_sets(int ch, const UserMomentCurvature& u, int nudei, const SectionTables& t);

// Set 1 of every cross section 1..ncs with IPROP = 1 that is not of type 10, when some nonlinear
// section is not of type 10.
void write_section_sets(int ch, const SectionMomentCurvature& s, const SectionTables& t, int ncs);

// Cross section i of type 10 names a user set that the table does not hold.
void write_user_set_number_error(int ch, int i, int k);

}  // namespace korvan

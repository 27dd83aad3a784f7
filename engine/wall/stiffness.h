// The bending stiffness EI of the wall at stations 0 to N from its wall sections: elastic cross
// sections from their moments of inertia and moduli, tapered linearly between the top and the
// bottom of a section; nonlinear cross sections from moment-curvature set 1 at the curvature of
// the current deflections.
#pragma once

#include "include/problem.h"

namespace korvan {

enum class StiffnessPass {
    Initial,  // before the first iteration: the stiffness as the sections give it
    Update,   // after an iteration: scaled by the pressure width when asked, hinges applied
    // After a later iteration: as Update, the stations of elastic sections and of sets of fewer
    // than two points left as the first update made them (their stiffness does not depend on the
    // deflections).
    NonlinearUpdate,
};

// EI of a nonlinear section at the curvature phi from its npt moment-curvature points mom, cur
// (1-based, curvature ascending); ei_before when the set has fewer than two points.
double moment_curvature_ei(const double* mom, const double* cur, int npt, double phi,
                           double ei_before);

// The wall section that holds depth x (feet in English units): its row c, and whether x lies
// at or above the top of the wall's first section (top) or at or below the bottom of its last
// (bottom); otherwise EI is interpolated within row c.
struct SectionAt {
    int c = 0;
    bool top = false;
    bool bottom = false;
};
SectionAt section_at(double x, int nsect);

// Whether every wall section names a cross section that the tables hold, with a
// moment-curvature set 1 within its room when the section is nonlinear. False for a problem
// without wall sections.
bool sections_usable(int nsect);

// The first station whose nonlinear cross section has a moment-curvature set 1 of fewer than two
// points, which defines no stiffness (the stiffness pass keeps the EI the station held, from the
// station table), and whose EI is not positive: the wall has no stiffness there. The cross section
// and, for a section of user-defined EI (type 10), the user set that it copied into set 1 (0
// otherwise); station -1 when every station has a positive EI or a set that defines one.
struct SetWithoutStiffness {
    int station = -1;
    int section = 0;
    int user_set = 0;
};
SetWithoutStiffness first_set_without_stiffness(const Control& ctl, const Wall& wall);

// Writes EI at slots 4 to N+4 of STATION_DATA from WALLSEC, SECEI, SECTION_TABLES and
// MPHI_SECTION, with the curvature of nonlinear sections taken from the deflections W. The
// update pass then scales by WA/EQDIAM when the wall record asks for it and sets the hinges at
// the second and later tie-backs and struts.
void stiffness_pass(StiffnessPass pass, const Control& ctl, const Wall& wall, const double* W);

}  // namespace korvan

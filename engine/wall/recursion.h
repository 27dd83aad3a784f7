// The five-term recursion of the beam-column: the fourth-order equation of the wall in central
// differences, eliminated forward station by station into W(j) = A(j) + B(j) W(j+1) + C(j) W(j+2)
// and solved by one backward sweep. Linear in the stations, no matrix, no allocation.
#pragma once

#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

// Whether the elimination can take the specified conditions' rows: every coded slot must be a
// row of the elimination (slots 3 to n+5), and the two rows of a slope must pair up, the first
// two slots above the last with nothing of another condition's slope between them.
enum class ConditionFault { None, OutsideRows, Overlap };
struct ConditionCheck {
    ConditionFault fault = ConditionFault::None;
    int slot = 0;  // the first slot at fault
};
ConditionCheck check_condition_rows(int n, const SpecCond& sc);

// Forward elimination over slots 3 to n+5 (stations -1 to n+1) of a wall of n increments h,
// with F = EI, the rotational restraint R, the axial load P and the couple term T of the
// stations, the springs S' and loads Q' of the current iteration, and the specified conditions,
// which replace the rows of their slots by their codes. A and B and C of slots 1 and 2 are 0.
void forward_elimination(int n, double h, const StationData& sd, const WorkLoads& wl,
                         const SpecCond& sc, RecursionCoeffs& rc);

// What one backward sweep tells about the stations 0 to n.
struct SweepCount {
    int NEXCEED = 0;         // stations whose deflection exceeds the allowable deflection
    int NCHANGE = 0;         // stations whose deflection changed by more than the tolerance
    double MAXCHANGE = 0.0;  // the largest change of a station's deflection
};

// Back substitution from slot n+5 up to slot 3, with the two imaginary stations below the
// bottom (slots n+6 and n+7) held at zero. W holds the deflections of the previous solve on
// entry and the new ones on return; the counts compare the two at slots 4 to n+4.
SweepCount back_substitution(int n, const RecursionCoeffs& rc, double ymax, double tol, double* W);

}  // namespace korvan

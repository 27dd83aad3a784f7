/*
 * Turns solved deflections into anchor forces, then wale forces, in ANCHOR_TABLE, whose entries
 * must already hold their station, cosine, spring and load.
 */
#include "engine/wall/anchor_results.h"

#include <limits>

#include "engine/wall/anchor_springs.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/stations.h"

namespace korvan {

namespace {

// The deflection at a station; an anchor off the station arrays has none.
double deflection_at(const double* w, int station) {
    // Widened before the addition so a station near the int limit cannot overflow; station 20
    // gives slot 24, station -4 the refused slot 0.
    const long long j = static_cast<long long>(station) + 4;
    if (j < 1 || j > MAX_SLOTS) return std::numeric_limits<double>::quiet_NaN();
    return w[j];
}

}  // namespace

void compute_anchor_results(const double* w) {
    AnchorTable& a = ANCHOR_TABLE;
    const int iunits = CONTROL.IUNITS;
    const int last = tieback_count() + strut_count();
    for (int j = 1; j <= last; ++j) {
        const AnchorForces f = anchor_forces(iunits, a.LOAD[j], a.SPRING[j], a.COSA[j],
                                             deflection_at(w, a.STA[j]), a.ASPAC[j], WALL.WIDTH);
        a.HFORCE[j] = f.H;
        a.AXFORCE[j] = f.F;
        a.FORCE_EACH[j] = f.each;
    }
    // Without wales, the wale fields keep their former values.
    if (CONTROL.NWALES <= 0) return;
    for (int j = 1; j <= last; ++j) {
        // Uses the HFORCE stored above without its sign: -500 over 12 in at 10 ft spacing gives a
        // reaction of 5000.
        const WaleForces wf =
            wale_forces(iunits, CONTROL.IWALESUP, a.HFORCE[j], a.ASPAC[j], WALL.WIDTH);
        a.WALE_TYPE[j] = CONTROL.IWALESUP;
        a.WALE_REACT[j] = wf.reaction;
        a.WALE_LOAD[j] = wf.load;
        a.WALE_MOM[j] = wf.moment;
    }
}

}  // namespace korvan

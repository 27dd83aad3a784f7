#include "engine/wall/stiffness.h"

#include <cmath>

#include "include/anchors.h"
#include "include/sections.h"
#include "include/soil_layers.h"
#include "include/stations.h"

namespace korvan {

namespace {

// EI of an elastic section at depth x between the section's top xtop (EI eit) and its bottom
// xbot (EI eib).
double tapered_ei(double x, double xtop, double xbot, double eit, double eib) {
    // A section of no length has nothing to interpolate over.
    if (xbot == xtop) return eit;
    return eit + (x - xtop) * (eib - eit) / (xbot - xtop);
}

}  // namespace

double moment_curvature_ei(const double* mom, const double* cur, int npt, double phi,
                           double ei_before) {
    if (npt < 2) return ei_before;
    // Below this curvature the wall is taken as uncracked: the stiffness of the first segment.
    const double flat = static_cast<double>(1.0E-8f);
    if (phi <= flat) return mom[2] / cur[2];
    if (phi >= cur[npt]) return mom[npt] / phi;  // the moment is held at its last value
    int p = 2;
    while (p < npt && cur[p] < phi) ++p;
    const double m =
        mom[p - 1] + (phi - cur[p - 1]) * (mom[p] - mom[p - 1]) / (cur[p] - cur[p - 1]);
    return m / phi;
}

SectionAt section_at(double x, int nsect) {
    SectionAt at;
    if (x <= WALLSEC.XTOP[1]) {
        at.c = 1;
        at.top = true;
    } else if (x >= WALLSEC.XBOT[nsect]) {
        at.c = nsect;
        at.bottom = true;
    } else {
        at.c = nsect;
        for (int c = 1; c <= nsect; ++c) {
            if (WALLSEC.XBOT[c] >= x) {
                at.c = c;
                break;
            }
        }
    }
    return at;
}

bool sections_usable(int nsect) {
    if (nsect <= 0 || nsect > MAX_WALL_SECTIONS) return false;
    for (int c = 1; c <= nsect; ++c) {
        const int i = WALLSEC.ISEC[c];
        if (i < 1 || i > MAX_CROSS_SECTIONS) return false;
        const bool elastic = SECTION_TABLES.SECHDR[i][SECHDR_COL::IPROP] == 0;
        if (elastic && i > MAX_SECEI) return false;
        if (!elastic && MPHI_SECTION.NPT[i][1] > MAX_SET_POINTS) return false;
    }
    return true;
}

namespace {

bool section_is_elastic(const SectionAt& at) {
    return SECTION_TABLES.SECHDR[WALLSEC.ISEC[at.c]][SECHDR_COL::IPROP] == 0;
}

// A nonlinear section whose moment-curvature set 1 has fewer than two points: it defines no
// stiffness of its own, and the station keeps the EI it held.
bool set_keeps_stiffness(const SectionAt& at) {
    return !section_is_elastic(at) && MPHI_SECTION.NPT[WALLSEC.ISEC[at.c]][1] < 2;
}

// The depth from one station to the next in the unit of the section depths (feet in English
// units).
double section_depth_step(const Control& ctl, const Wall& wall) {
    return ctl.IUNITS == 1 ? wall.HINCR / 12.0 : wall.HINCR;
}

double section_ei(const SectionAt& at, double x, int k, double hsq, const double* W,
                  double ei_before) {
    const int i = WALLSEC.ISEC[at.c];
    if (SECTION_TABLES.SECHDR[i][SECHDR_COL::IPROP] == 0) {
        const double eit = SECEI.IT[i] * SECEI.ET[i];
        const double eib = SECEI.IB[i] * SECEI.EB[i];
        if (at.top) return eit;
        if (at.bottom) return eib;
        return tapered_ei(x, WALLSEC.XTOP[at.c], WALLSEC.XBOT[at.c], eit, eib);
    }
    // Curvature at station k from the deflections of stations k-1, k and k+1.
    const double phi = std::fabs(W[k + 3] - 2.0 * W[k + 4] + W[k + 5]) / hsq;
    return moment_curvature_ei(MPHI_SECTION.MOM[i][1], MPHI_SECTION.CUR[i][1],
                               MPHI_SECTION.NPT[i][1], phi, ei_before);
}

// Zero stiffness at the stations of anchors first+2 to first+count: every one of the group
// except its first.
void set_hinges(int first, int count, int n, double* EI) {
    for (int a = first + 2; a <= first + count && a <= MAX_ANCHORS; ++a) {
        const int j = ANCHOR_TABLE.STA[a] + 4;
        if (j >= 1 && j <= n + 7) EI[j] = 0.0;
    }
}

}  // namespace

SetWithoutStiffness first_set_without_stiffness(const Control& ctl, const Wall& wall) {
    SetWithoutStiffness found;
    const int nsect = ctl.NSECT;
    if (!sections_usable(nsect)) return found;
    const double dx = section_depth_step(ctl, wall);
    double x = 0.0;
    for (int k = 0; k <= wall.NINCR; ++k) {
        const SectionAt at = section_at(x, nsect);
        const int i = WALLSEC.ISEC[at.c];
        if (set_keeps_stiffness(at) && !(STATION_DATA.EI[k + 4] > 0.0)) {
            found.station = k;
            found.section = i;
            const int* ni = SECTION_TABLES.NLSECI[i];
            if (ni[NLSECI_COL::NLTYPE] == 10) found.user_set = ni[NLSECI_COL::UDEI_SET];
            return found;
        }
        x = x + dx;
    }
    return found;
}

void stiffness_pass(StiffnessPass pass, const Control& ctl, const Wall& wall, const double* W) {
    const int nsect = ctl.NSECT;
    if (!sections_usable(nsect)) return;
    double* EI = STATION_DATA.EI;
    const int n = wall.NINCR;
    const double h = wall.HINCR;
    const double dx = section_depth_step(ctl, wall);
    const double hsq = h * h;
    const bool update = pass != StiffnessPass::Initial;
    const bool scale = update && wall.IADJEI == 1;
    const bool keep_elastic = pass == StiffnessPass::NonlinearUpdate;

    double x = 0.0;
    for (int k = 0; k <= n; ++k) {
        const SectionAt at = section_at(x, nsect);
        // The stiffness of these stations does not depend on the deflections: the first update
        // scaled it, and scaling a kept EI again at every later update would compound the factor.
        if (keep_elastic && (section_is_elastic(at) || set_keeps_stiffness(at))) {
            x = x + dx;
            continue;
        }
        double ei = section_ei(at, x, k, hsq, W, EI[k + 4]);
        if (scale) {
            const int i = WALLSEC.ISEC[at.c];
            ei = ei * SOIL_LAYERS.WA / SECTION_TABLES.SECPROP[i][SECPROP_COL::EQDIAM];
            if (ctl.IUNITS == 2) ei = ei * 1000.0;  // section dimensions in millimetres
        }
        EI[k + 4] = ei;
        x = x + dx;
    }

    if (update && ctl.IHINGE == 1 && (ctl.NTIEB > 0 || ctl.NSTRUT > 0)) {
        set_hinges(0, ctl.NTIEB, n, EI);
        set_hinges(ctl.NTIEB, ctl.NSTRUT, n, EI);
    }
}

}  // namespace korvan

#include "earth_pressure/sublayers.h"

#include <climits>
#include <cmath>

#include "earth_pressure/constants.h"
#include "include/nearest.h"
#include "include/work_arrays.h"

namespace korvan {

CutList cut_depths(double h, double zwb, double first_top) {
    double sorted[2] = {h, zwb};
    if (zwb < h) {
        sorted[0] = zwb;
        sorted[1] = h;
    }
    const bool one = std::abs(sorted[1] - sorted[0]) < EP_TOLERANCE;
    CutList cuts;
    for (int k = 0; k < (one ? 1 : 2); ++k) {
        const double d = sorted[k];
        if (std::abs(d - first_top) < EP_TOLERANCE || d < first_top) continue;
        cuts.depth[cuts.count++] = d;
    }
    return cuts;
}

namespace {

// Sub-layer n takes the properties of input layer j.
void take_layer(Epcom& ep, int n, int j, double fmod) {
    const EpInputLayers& in = ep.INPUT_LAYERS;
    ep.C[n] = in.C[j];
    ep.PHI[n] = in.PHI[j];
    ep.GAM[n] = in.GAM[j];
    ep.KOPT[n] = in.KOPT[j];
    ep.DRAINED[n] = in.DRAINED[j];
    ep.LTYPE[n] = in.LTYPE[j];
    ep.FMOD[n] = fmod;
}

// Sub-layer n + 1 continues sub-layer n below a cut.
void continue_sublayer(Epcom& ep, int n) {
    ep.C[n + 1] = ep.C[n];
    ep.PHI[n + 1] = ep.PHI[n];
    ep.GAM[n + 1] = ep.GAM[n];
    ep.KOPT[n + 1] = ep.KOPT[n];
    ep.DRAINED[n + 1] = ep.DRAINED[n];
    ep.LTYPE[n + 1] = ep.LTYPE[n];
    ep.FMOD[n + 1] = ep.FMOD[n];
}

}  // namespace

void split_sublayers(Epcom& ep, double first_top, double fmod) {
    const CutList cuts = cut_depths(ep.H, ep.ZWB, first_top);
    const EpInputLayers& in = ep.INPUT_LAYERS;
    ep.SPLIT_OVERFLOW = false;
    ep.ZTOP[1] = first_top;
    int n = 1;
    int k = 0;  // the next cut depth
    // The working copy ends with a thickness of -1.0 after its last layer; a layer whose bottom
    // lies above its top ends the profile there too. A layer of no thickness holds no soil: the
    // layers below it stack on as if it were not there.
    for (int j = 1; !(in.THICK[j] < 0.0); ++j) {
        if (in.THICK[j] == 0.0) continue;
        take_layer(ep, n, j, fmod);
        double top = ep.ZTOP[n];
        double t = in.THICK[j];
        const double bottom = top + t;
        while (k < cuts.count) {
            const double d = cuts.depth[k];
            if (std::abs(bottom - d) < EP_TOLERANCE) {
                ++k;  // on the layer's bottom: nothing to cut
            } else if (bottom > d) {
                ep.THICK[n] = d - top;
                if (n == SUBLAYER_SLOTS) {
                    ep.SPLIT_OVERFLOW = true;
                    ep.NL = SUBLAYER_SLOTS;
                    return;
                }
                continue_sublayer(ep, n);
                ep.ZTOP[n + 1] = d;
                top = d;
                t = bottom - d;
                ++n;
                ++k;
            } else {
                break;  // deeper: it cuts a later layer
            }
        }
        ep.THICK[n] = t;
        if (n == SUBLAYER_SLOTS) {
            ep.SPLIT_OVERFLOW = true;
            ep.NL = SUBLAYER_SLOTS;
            return;
        }
        ep.ZTOP[n + 1] = bottom;
        ++n;
    }
    ep.NL = n - 1;
}

void locate_excavation_and_water(Epcom& ep) {
    ep.LEXC = 0;
    int lwt = 0;
    for (int i = 1; i <= ep.NL; ++i) {
        if (std::abs(ep.ZTOP[i] - ep.H) <= EP_TOLERANCE) ep.LEXC = i;
        if (std::abs(ep.ZTOP[i] - ep.ZWB) <= EP_TOLERANCE) lwt = i;
    }
    if (lwt == 0) {
        lwt = ep.NL + 1;
        for (int i = ep.NL; i >= 1; --i) {
            if (ep.ZTOP[i] > ep.ZWB) lwt = i;
        }
    }
    ep.LWT = lwt;
}

int work_array_length(const Epcom& ep, int iunits) {
    const double steps_per_unit = iunits == 1 ? 1.0 : 20.0;
    long long rows = 0;
    for (int i = 1; i <= ep.NL; ++i) {
        const double x = steps_per_unit * ep.THICK[i];
        // A step count beyond the integer range asks for more rows than can be had; a thickness
        // that is not a number gives no rows.
        if (!(x < INT_MAX)) {
            rows += x > 0.0 ? INT_MAX : 0;
        } else {
            rows += nearest(x);
        }
    }
    rows += 10;
    if (rows <= MIN_WORK_ROWS) return MIN_WORK_ROWS;
    return rows > INT_MAX ? INT_MAX : static_cast<int>(rows);
}

void clear_layer_forces(Epcom& ep) {
    for (int i = 1; i <= ep.NL; ++i) {
        ep.PA1[i] = 0.0;
        ep.PA2[i] = 0.0;
        ep.PA3[i] = 0.0;
        ep.PA4[i] = 0.0;
        ep.PW1[i] = 0.0;
        ep.PW2[i] = 0.0;
        ep.Z1[i] = NO_FORCE_DEPTH;
        ep.Z2[i] = NO_FORCE_DEPTH;
        ep.Z3[i] = NO_CRACK_DEPTH;
    }
}

void set_wet_flags_and_stresses(Epcom& ep) {
    const int nl = ep.NL;
    for (int i = 1; i <= nl; ++i) {
        ep.WET[i] = std::abs(ep.ZTOP[i] - ep.ZWB) < EP_TOLERANCE || ep.ZTOP[i] > ep.ZWB;
    }
    ep.SIGV[1] = ep.QU;
    for (int i = 1; i <= nl - 1; ++i) ep.SIGV[i + 1] = ep.SIGV[i] + ep.THICK[i] * ep.GAM[i];
    for (int i = 1; i <= nl; ++i) {
        if (ep.WET[i]) ep.SIGV[i] = ep.SIGV[i] - (ep.ZTOP[i] - ep.ZWB) * ep.GAMW;
    }
    if (nl >= 1 && nl < SUBLAYER_SLOTS) ep.ZTOP[nl + 1] = ep.ZTOP[nl] + ep.THICK[nl];
}

}  // namespace korvan

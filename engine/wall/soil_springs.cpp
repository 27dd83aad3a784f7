#include "engine/wall/soil_springs.h"

namespace korvan {

SpringLine linearise_curve(const double* Y, const double* P, int npt, double y) {
    SpringLine line;
    if (npt < 2) return line;
    int k = npt;
    if (npt > 2) {
        for (int i = 2; i <= npt; ++i) {
            if (y <= Y[i]) {
                k = i;
                break;
            }
        }
    }
    if (Y[k] == Y[k - 1]) return line;
    line.s = -(P[k] - P[k - 1]) / (Y[k] - Y[k - 1]);
    line.icpt = P[k - 1] + line.s * Y[k - 1];
    line.p = P[k - 1] - line.s * (y - Y[k - 1]);
    return line;
}

namespace {

// Adds one spring line with weight f to slot j.
inline void add_spring(WorkLoads& wl, int j, double f, const SpringLine& line, double h) {
    wl.QP[j] += f * line.icpt;
    wl.SP[j] += f * line.s;
    wl.PR[j] += f * line.p / h;
}

// The end weight of slot j in a range first..last: 1 inside, 0.5 at either end, so that a slot
// shared by two adjacent ranges carries 1.
inline double range_weight(int j, int first, int last) {
    double f = 1.0;
    if (j == first) f -= 0.5;
    if (j == last) f -= 0.5;
    return f;
}

}  // namespace

bool apply_soil_springs(int n, double h, int nc, const PyCurveTable& curves, const StationData& sd,
                        const double* W, WorkLoads& wl) {
    for (int j = 3; j <= n + 5; ++j) {
        wl.QP[j] = sd.Q[j];
        wl.SP[j] = sd.S[j];
        wl.PR[j] = 0.0;
    }
    const int bottom = n + 4;  // slot of station n: no spring acts below it
    if (nc > MAX_PY_CURVES) nc = MAX_PY_CURVES;

    int i = 1;
    while (i <= nc) {
        if (curves.CONTD[i] == 0) {
            // A single curve acts at its own slot alone.
            const int j = curves.FROM[i];
            if (j >= 3 && j <= bottom) {
                const SpringLine line =
                    linearise_curve(curves.Y[i], curves.P[i], curves.NPT[i], W[j]);
                add_spring(wl, j, 1.0, line, h);
            }
            ++i;
            continue;
        }
        // A pair of consecutive curves; one whose range has no length reaches on to the next.
        int i2 = i + 1;
        while (i2 <= nc && curves.TO[i2] == curves.FROM[i]) ++i2;
        if (i2 > nc) break;
        const int first = curves.FROM[i];
        const int last = curves.TO[i2];
        if (last < first) return false;
        if (first < bottom) {
            const int end = last < bottom ? last : bottom;
            const double span = static_cast<double>(last - first);
            const int start = first < 3 ? 3 : first;
            for (int j = start; j <= end; ++j) {
                const double t = static_cast<double>(j - first) / span;
                const double u = 1.0 - t;
                const double y = W[j];
                const SpringLine l1 = linearise_curve(curves.Y[i], curves.P[i], curves.NPT[i], y);
                const SpringLine l2 =
                    linearise_curve(curves.Y[i2], curves.P[i2], curves.NPT[i2], y);
                SpringLine mix;
                mix.s = u * l1.s + t * l2.s;
                mix.icpt = u * l1.icpt + t * l2.icpt;
                mix.p = u * l1.p + t * l2.p;
                add_spring(wl, j, range_weight(j, first, end), mix, h);
            }
        }
        i = curves.CONTD[i2] == 1 ? i2 : i2 + 1;
    }
    return true;
}

}  // namespace korvan

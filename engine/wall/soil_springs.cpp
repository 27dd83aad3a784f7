#include "engine/wall/soil_springs.h"

namespace korvan {

namespace {

// The line through segment (k-1, k) at y.
[[gnu::always_inline]] inline SpringLine line_on_segment(const double* Y, const double* P, int k,
                                                         double y) {
    SpringLine line;
    if (Y[k] == Y[k - 1]) return line;
    line.s = -(P[k] - P[k - 1]) / (Y[k] - Y[k - 1]);
    line.icpt = P[k - 1] + line.s * Y[k - 1];
    line.p = P[k - 1] - line.s * (y - Y[k - 1]);
    return line;
}

// The segment of a curve whose deflections never decrease from point 2 on, stepping from the
// segment k of the slot before: the first point from 2 upward with y <= Y(k), or the last.
[[gnu::always_inline]] inline int step_segment(const double* Y, int npt, double y, int k) {
    if (y <= Y[k]) {
        while (k > 2 && y <= Y[k - 1]) --k;
    } else {
        while (k < npt && !(y <= Y[k])) ++k;
    }
    return k;
}

// The spring of curve c at y; k is the segment of the curve's last slot (0 before the first)
// and becomes the segment of this one.
[[gnu::always_inline]] inline SpringLine curve_spring(const PyCurveTable& curves,
                                                      const CurveLines& lines, int c, double y,
                                                      int& k) {
    // No more points than the table holds, as the segment lines were prepared.
    const int npt = curves.NPT[c] < MAX_PY_POINTS ? curves.NPT[c] : MAX_PY_POINTS;
    if (npt < 2) return SpringLine{};
    const double* Y = curves.Y[c];
    const double* P = curves.P[c];
    if (npt > 2 && !lines.ascending[c]) return linearise_curve(Y, P, npt, y);
    k = npt == 2 ? 2 : step_segment(Y, npt, y, k >= 2 && k <= npt ? k : (npt + 2) / 2);
    SpringLine line;
    if (Y[k] == Y[k - 1]) return line;
    line.s = lines.S[c][k];
    line.icpt = lines.ICPT[c][k];
    line.p = P[k - 1] - line.s * (y - Y[k - 1]);
    return line;
}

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

SpringLine linearise_curve(const double* Y, const double* P, int npt, double y) {
    if (npt < 2) return SpringLine{};
    int k = npt;
    if (npt > 2) {
        for (int i = 2; i <= npt; ++i) {
            if (y <= Y[i]) {
                k = i;
                break;
            }
        }
    }
    return line_on_segment(Y, P, k, y);
}

void prepare_curve_lines(int nc, const PyCurveTable& curves, CurveLines& lines) {
    for (auto& last : lines.LAST_SEGMENT) last[0] = last[1] = 0;
    if (nc > MAX_PY_CURVES) nc = MAX_PY_CURVES;
    for (int c = 1; c <= nc; ++c) {
        const double* Y = curves.Y[c];
        const double* P = curves.P[c];
        const int npt = curves.NPT[c] < MAX_PY_POINTS ? curves.NPT[c] : MAX_PY_POINTS;
        bool up = true;
        for (int k = 2; k < npt && up; ++k) up = Y[k] <= Y[k + 1];
        lines.ascending[c] = up;
        for (int k = 2; k <= npt; ++k) {
            const SpringLine line = line_on_segment(Y, P, k, 0.0);
            lines.S[c][k] = line.s;
            lines.ICPT[c][k] = line.icpt;
        }
    }
}

bool apply_soil_springs(int n, double h, int nc, const PyCurveTable& curves, CurveLines& lines,
                        const StationData& sd, const double* W, WorkLoads& wl) {
    for (int j = 3; j <= n + 5; ++j) {
        wl.QP[j] = sd.Q[j];
        wl.SP[j] = sd.S[j];
        wl.PR[j] = 0.0;
    }
    const int bottom = n + 4;  // slot of station n: no spring acts below it
    if (nc > MAX_PY_CURVES) nc = MAX_PY_CURVES;

    // The segments of the first and the second curve of the pair at the last slot: a pair that
    // starts at the second curve of the one before starts with its segment, unless the last
    // iteration left a segment for the slot. Visits of slots by curves are counted in the order
    // the groups take them, which is the same in every iteration.
    int k1 = 0;
    int k2 = 0;
    int visit = 0;
    auto recall = [&lines, &visit, &k1, &k2] {
        if (visit >= MAX_SPRING_VISITS) return;
        const int* last = lines.LAST_SEGMENT[visit];
        if (last[0] != 0) k1 = last[0];
        if (last[1] != 0) k2 = last[1];
    };
    auto keep = [&lines, &visit, &k1, &k2] {
        if (visit < MAX_SPRING_VISITS) {
            lines.LAST_SEGMENT[visit][0] = k1;
            lines.LAST_SEGMENT[visit][1] = k2;
        }
        ++visit;
    };
    int i = 1;
    while (i <= nc) {
        if (curves.CONTD[i] == 0) {
            // A single curve acts at its own slot alone.
            const int j = curves.FROM[i];
            if (j >= 3 && j <= bottom) {
                recall();
                add_spring(wl, j, 1.0, curve_spring(curves, lines, i, W[j], k2), h);
                keep();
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
            k1 = k2;
            for (int j = start; j <= end; ++j) {
                // (j - first) / span, which is exactly 0 and 1 at the ends.
                const double t = j == first  ? 0.0
                                 : j == last ? 1.0
                                             : static_cast<double>(j - first) / span;
                const double u = 1.0 - t;
                const double y = W[j];
                recall();
                const SpringLine l1 = curve_spring(curves, lines, i, y, k1);
                const SpringLine l2 = curve_spring(curves, lines, i2, y, k2);
                SpringLine mix;
                mix.s = u * l1.s + t * l2.s;
                mix.icpt = u * l1.icpt + t * l2.icpt;
                mix.p = u * l1.p + t * l2.p;
                add_spring(wl, j, range_weight(j, first, end), mix, h);
                keep();
            }
        }
        i = curves.CONTD[i2] == 1 ? i2 : i2 + 1;
    }
    return true;
}

}  // namespace korvan

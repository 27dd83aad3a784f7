#include "engine/wall/soil_springs.h"

#include <cmath>
#include <cstring>
#include <limits>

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

// A held end of a curve: no stiffness, the end point's resistance as load and as resistance.
inline SpringLine held_line(double p) {
    SpringLine line;
    line.icpt = p;
    line.p = p;
    return line;
}

// The segment of a curve whose deflections never decrease from point 2 on at y, stepping from
// segment g among the segments low..high (the first's lower and the last's upper bound stand open):
// the first point from 2 upward with y <= Y(k), or the last, or one of the held ends. The segment
// of a visit is mostly the one of the last iteration.
const CurveSegment* step(const CurveSegment* g, const CurveSegment* low, const CurveSegment* high,
                         double y) {
    while (g > low && y <= g->ylo) --g;
    while (g < high && !(y <= g->yhi)) ++g;
    return g;
}

// The first and the last segment of a stepped curve c: 2 and npt, or the held ends below and
// above them.
inline int first_segment(const CurveLines& lines, int c) {
    return lines.ends[c] == CurveEnds::Held ? 1 : 2;
}
inline int last_segment(const CurveLines& lines, int c) {
    return lines.ends[c] == CurveEnds::Held ? lines.npt[c] + 1 : lines.npt[c];
}

// The spring of curve c at y, with its resistance p; k is the segment the curve took last and
// becomes the one it takes now.
SpringLine curve_spring(const PyCurveTable& curves, const CurveLines& lines, int c, double y,
                        int& k) {
    const int npt = lines.npt[c];
    switch (lines.search[c]) {
        case CurveSearch::None:
            return SpringLine{};
        case CurveSearch::Search:
            return linearise_curve(curves.Y[c], curves.P[c], npt, y, lines.ends[c]);
        case CurveSearch::Step:
            break;
    }
    const CurveSegment* const base = lines.segments[c];
    k = static_cast<int>(
        step(base + k, base + first_segment(lines, c), base + last_segment(lines, c), y) - base);
    if (k < 2 || k > npt) return held_line(base[k].icpt);
    const double* Y = curves.Y[c];
    if (Y[k] == Y[k - 1]) return SpringLine{};
    SpringLine line;
    line.s = lines.segments[c][k].s;
    line.icpt = lines.segments[c][k].icpt;
    line.p = curves.P[c][k - 1] - line.s * (y - Y[k - 1]);
    return line;
}

// The spring of a visit, with its resistance p: its curve's, or the blend of its pair's.
SpringLine visit_spring(const PyCurveTable& curves, const CurveLines& lines, SpringVisit& v,
                        double y) {
    // The segments of a stepped visit stand at its places.
    if (v.stepped) {
        v.k1 = v.seg1 - v.curve1 * SEGMENT_ROW;
        if (v.curve2 != 0) v.k2 = v.seg2 - v.curve2 * SEGMENT_ROW;
    }
    const SpringLine l1 = curve_spring(curves, lines, v.curve1, y, v.k1);
    if (v.curve2 == 0) return l1;
    const SpringLine l2 = curve_spring(curves, lines, v.curve2, y, v.k2);
    SpringLine mix;
    mix.s = v.u * l1.s + v.t * l2.s;
    mix.icpt = v.u * l1.icpt + v.t * l2.icpt;
    mix.p = v.u * l1.p + v.t * l2.p;
    return mix;
}

// The end weight of slot j in a range first..last: 1 inside, 0.5 at either end, so that a slot
// shared by two adjacent ranges carries 1.
inline double range_weight(int j, int first, int last) {
    double f = 1.0;
    if (j == first) f -= 0.5;
    if (j == last) f -= 0.5;
    return f;
}

// Two bounds, and two comparisons of them, side by side.
typedef double Bounds __attribute__((vector_size(16)));
typedef long long Mask __attribute__((vector_size(16)));

// The places of the segments that hold every deflection and none.
constexpr int EVERY_DEFLECTION = 0;
constexpr int NO_DEFLECTION = 1;

// The segment a curve steps from at the first iteration: the middle one.
int middle_segment(const CurveLines& lines, int c) {
    return lines.search[c] == CurveSearch::Step ? (lines.npt[c] + 2) / 2 : 2;
}

// The bounds of a visit's segments, where its next iteration compares them.
void take_bounds(const CurveLines& lines, SpringVisit& v) {
    const CurveSegment* const all = &lines.segments[0][0];
    v.lower[0] = all[v.seg1].ylo;
    v.lower[1] = all[v.seg2].ylo;
    v.upper[0] = all[v.seg1].yhi;
    v.upper[1] = all[v.seg2].yhi;
}

// The visits of the slots of a wall of n increments by the nc curves, in the order the springs
// are added; a pair that runs backwards ends them.
void find_visits(int n, int nc, const PyCurveTable& curves, CurveLines& lines) {
    lines.visits.clear();
    // Room for a visit of every slot and two more per curve, what curves in station order take,
    // so that the list is not moved as it grows (each move takes new pages).
    lines.visits.reserve(static_cast<std::size_t>(n + 8 + 2 * nc));
    lines.runs_back = false;
    lines.loads_formed = false;
    const int bottom = n + 4;  // slot of station n: no spring acts below it
    int last_visit[SLOT_ROOM];
    for (int j = 0; j < SLOT_ROOM; ++j) lines.first_visit[j] = last_visit[j] = -1;
    auto visit = [&lines, &last_visit](int j, int c1, int c2, double t, double f) {
        SpringVisit v;
        v.slot = j;
        v.curve1 = c1;
        v.curve2 = c2;
        v.k1 = middle_segment(lines, c1);
        v.k2 = c2 != 0 ? middle_segment(lines, c2) : 2;
        v.stepped = lines.search[c1] == CurveSearch::Step &&
                    (c2 == 0 || lines.search[c2] == CurveSearch::Step);
        v.seg1 = v.stepped ? c1 * SEGMENT_ROW + v.k1 : NO_DEFLECTION;
        v.seg2 = !v.stepped ? NO_DEFLECTION : c2 != 0 ? c2 * SEGMENT_ROW + v.k2 : EVERY_DEFLECTION;
        take_bounds(lines, v);
        const int at = static_cast<int>(lines.visits.size());
        if (last_visit[j] < 0) {
            lines.first_visit[j] = at;
        } else {
            lines.visits[static_cast<std::size_t>(last_visit[j])].next_visit = at;
        }
        last_visit[j] = at;
        v.t = t;
        v.u = 1.0 - t;
        v.weight = f;
        lines.visits.push_back(v);
    };
    int i = 1;
    while (i <= nc) {
        if (curves.CONTD[i] == 0) {
            // A single curve acts at its own slot alone.
            const int j = curves.FROM[i];
            if (j >= 3 && j <= bottom) visit(j, i, 0, 0.0, 1.0);
            ++i;
            continue;
        }
        // A pair of consecutive curves; one whose range has no length reaches on to the next.
        int i2 = i + 1;
        while (i2 <= nc && curves.TO[i2] == curves.FROM[i]) ++i2;
        if (i2 > nc) break;
        const int first = curves.FROM[i];
        const int last = curves.TO[i2];
        if (last < first) {
            lines.runs_back = true;
            return;
        }
        if (first < bottom) {
            const int end = last < bottom ? last : bottom;
            const double span = static_cast<double>(last - first);
            const int start = first < 3 ? 3 : first;
            for (int j = start; j <= end; ++j) {
                // (j - first) / span, which is exactly 0 and 1 at the ends.
                const double t = j == first  ? 0.0
                                 : j == last ? 1.0
                                             : static_cast<double>(j - first) / span;
                visit(j, i, i2, t, range_weight(j, first, end));
            }
        }
        i = curves.CONTD[i2] == 1 ? i2 : i2 + 1;
    }
}

// The segment of stepped curve c at y from the visit's segment, at place seg: whether it is
// another.
bool restep(const CurveLines& lines, int c, double y, int& seg) {
    const CurveSegment* const all = &lines.segments[0][0];
    const CurveSegment* const base = lines.segments[c];
    const int now = static_cast<int>(
        step(all + seg, base + first_segment(lines, c), base + last_segment(lines, c), y) - all);
    if (now == seg) return false;
    seg = now;
    return true;
}

// Adds the spring of a visit to its slot's load and stiffness.
[[gnu::always_inline]] inline void add_visit(const PyCurveTable& curves, const CurveLines& lines,
                                             SpringVisit& v, const double* W, WorkLoads& wl) {
    const int j = v.slot;
    if (!v.stepped) {
        // A curve searched from its start, or one without points: its spring as a whole.
        const SpringLine line = visit_spring(curves, lines, v, W[j]);
        wl.QP[j] += v.weight * line.icpt;
        wl.SP[j] += v.weight * line.s;
        return;
    }
    // Stepped curves: the lines of their segments as they stand (a segment of no width holds
    // zeros).
    const CurveSegment* const all = &lines.segments[0][0];
    const CurveSegment& g1 = all[v.seg1];
    if (v.curve2 == 0) {
        wl.QP[j] += v.weight * g1.icpt;
        wl.SP[j] += v.weight * g1.s;
        return;
    }
    const CurveSegment& g2 = all[v.seg2];
    const double s = v.u * g1.s + v.t * g2.s;
    const double icpt = v.u * g1.icpt + v.t * g2.icpt;
    wl.QP[j] += v.weight * icpt;
    wl.SP[j] += v.weight * s;
}

}  // namespace

SpringLine linearise_curve(const double* Y, const double* P, int npt, double y, CurveEnds ends) {
    if (npt < 2) return SpringLine{};
    int k = 0;  // none: y lies above every point from 2 on
    for (int i = 2; i <= npt; ++i) {
        if (y <= Y[i]) {
            k = i;
            break;
        }
    }
    if (ends == CurveEnds::Held) {
        if (k == 0) return held_line(P[npt]);
        if (k == 2 && y < Y[1]) return held_line(P[1]);
    }
    return line_on_segment(Y, P, k == 0 ? npt : k, y);
}

void prepare_curve_lines(int n, int nc, const PyCurveTable& curves, CurveLines& lines) {
    constexpr double INF = std::numeric_limits<double>::infinity();
    lines.segments[0][EVERY_DEFLECTION] = {-INF, INF, 0.0, 0.0};
    lines.segments[0][NO_DEFLECTION] = {INF, -INF, 0.0, 0.0};
    if (nc > MAX_PY_CURVES) nc = MAX_PY_CURVES;
    if (nc < 0) nc = 0;
    for (int c = 1; c <= nc; ++c) {
        const double* Y = curves.Y[c];
        const double* P = curves.P[c];
        // No more points than the table holds.
        const int npt = curves.NPT[c] < MAX_PY_POINTS ? curves.NPT[c] : MAX_PY_POINTS;
        const CurveEnds ends = curve_ends(curves, c);
        const bool held = ends == CurveEnds::Held;
        bool up = true;
        for (int k = held ? 1 : 2; k < npt && up; ++k) up = Y[k] <= Y[k + 1];
        lines.npt[c] = npt;
        lines.ends[c] = ends;
        lines.search[c] = npt < 2 ? CurveSearch::None
                          : up    ? CurveSearch::Step
                                  : CurveSearch::Search;
        if (lines.search[c] != CurveSearch::Step) continue;  // no segments: searched or none
        // Extended ends: the first and the last segment reach on beyond the curve's ends. Held
        // ends: the segments below the first point and above the last hold their values; a
        // deflection y lies below the first point, y < Y(1), when y <= below.
        const double below = held ? std::nextafter(Y[1], -INF) : -INF;
        const double above = held ? Y[npt] : INF;
        for (int k = 2; k <= npt; ++k) {
            const SpringLine line = line_on_segment(Y, P, k, 0.0);
            const double ylo = k == 2 ? below : Y[k - 1];
            const double yhi = k == npt ? above : Y[k];
            lines.segments[c][k] = {ylo, yhi, line.s, line.icpt};
        }
        if (held) {
            lines.segments[c][1] = {-INF, below, 0.0, P[1]};
            lines.segments[c][npt + 1] = {above, INF, 0.0, P[npt]};
        }
    }
    find_visits(n, nc, curves, lines);
}

bool apply_soil_springs(int n, const PyCurveTable& curves, CurveLines& lines, const StationData& sd,
                        const double* W, WorkLoads& wl) {
    if (lines.runs_back) {
        for (int j = 3; j <= n + 5; ++j) {
            wl.QP[j] = sd.Q[j];
            wl.SP[j] = sd.S[j];
        }
        return false;
    }
    // The segments at the new deflections; a slot one of whose visits takes another segment
    // (or a curve that is searched) changes. Mostly each segment still holds its deflection:
    // two comparisons a curve.
    int changes = 0;
    for (SpringVisit& v : lines.visits) {
        const double y = W[v.slot];
        // Both comparisons of both curves at once, two by two: they are mostly all true.
        Bounds lower;
        Bounds upper;
        std::memcpy(&lower, v.lower, sizeof lower);
        std::memcpy(&upper, v.upper, sizeof upper);
        const Bounds at = {y, y};
        const Mask held = ~(at <= lower) & (at <= upper);
        if ((held[0] & held[1]) != 0) continue;
        if (v.stepped) {
            bool other = restep(lines, v.curve1, y, v.seg1);
            if (v.curve2 != 0) other = restep(lines, v.curve2, y, v.seg2) || other;
            take_bounds(lines, v);
            if (!other) continue;
        }
        if (!lines.changed[v.slot]) {
            lines.changed[v.slot] = true;
            lines.changed_slots[changes++] = v.slot;
        }
    }
    if (!lines.loads_formed) {
        for (int j = 3; j <= n + 5; ++j) {
            wl.QP[j] = sd.Q[j];
            wl.SP[j] = sd.S[j];
        }
        for (SpringVisit& v : lines.visits) add_visit(curves, lines, v, W, wl);
        lines.loads_formed = true;
    } else {
        // The changed slots formed anew from all their visits, in order.
        for (int c = 0; c < changes; ++c) {
            const int j = lines.changed_slots[c];
            wl.QP[j] = sd.Q[j];
            wl.SP[j] = sd.S[j];
            for (int i = lines.first_visit[j]; i >= 0;) {
                SpringVisit& v = lines.visits[static_cast<std::size_t>(i)];
                add_visit(curves, lines, v, W, wl);
                i = v.next_visit;
            }
        }
    }
    for (int c = 0; c < changes; ++c) lines.changed[lines.changed_slots[c]] = false;
    return true;
}

void soil_reaction(int n, double h, const PyCurveTable& curves, CurveLines& lines, const double* W,
                   WorkLoads& wl) {
    for (int j = 3; j <= n + 5; ++j) wl.PR[j] = 0.0;
    if (lines.runs_back) return;
    for (SpringVisit& v : lines.visits) {
        const int j = v.slot;
        wl.PR[j] += v.weight * visit_spring(curves, lines, v, W[j]).p / h;
    }
}

}  // namespace korvan

// The soil springs of one iteration: every p-y curve replaced by the straight line through the
// segment that holds the current deflection, single curves at their own slot and pairs of
// consecutive curves blended linearly over the slots between them.
#pragma once

#include "include/py_curves.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

// The straight line of one curve at a deflection y: the soil force is icpt - s*y, so s is a
// spring stiffness and icpt a load; p is the resistance on the curve at y.
struct SpringLine {
    double s = 0.0;
    double icpt = 0.0;
    double p = 0.0;
};

// Linearises the npt points Y[1..npt], P[1..npt] at y on the segment (k-1, k) with k the first
// point from 2 upward with y <= Y(k), or the last point: the first and the last segment extend
// beyond the curve. A segment of zero width, or a curve of fewer than two points, gives no
// spring.
SpringLine linearise_curve(const double* Y, const double* P, int npt, double y);

// What the solution keeps about its curves: which have deflections that never decrease from
// their second point on (as the curves of the input and of the generator have), whose segment
// at a deflection is then found by stepping from a segment near it; the stiffness and the load
// of every segment, which do not depend on the deflection (both found once per solution); and
// the segment that every curve took at every slot in the last iteration, from which the next
// iteration steps, since the deflections change little from one iteration to the next.
constexpr int MAX_SPRING_VISITS = 2 * SLOT_ROOM + 2 * MAX_PY_CURVES;
struct CurveLines {
    bool ascending[MAX_PY_CURVES + 1] = {};
    double S[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
    double ICPT[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
    int LAST_SEGMENT[MAX_SPRING_VISITS][2] = {};  // 0: none yet
};
void prepare_curve_lines(int nc, const PyCurveTable& curves, CurveLines& lines);

// Q' = Q and S' = S at slots 3 to n+5, p = 0, then the springs of the nc curves at the
// deflections W of the previous solve, for a wall of n increments h. False when a pair of
// curves runs backwards (its last slot above its first): the run cannot go on.
bool apply_soil_springs(int n, double h, int nc, const PyCurveTable& curves, CurveLines& lines,
                        const StationData& sd, const double* W, WorkLoads& wl);

}  // namespace korvan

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

// What the solution finds once about its curves: which have deflections that never decrease
// from their second point on (as the curves of the input and of the generator have), for which
// the segment of a slot is found by stepping from the segment of the slot before; and the
// stiffness and the load of every segment, which do not depend on the deflection.
struct CurveLines {
    bool ascending[MAX_PY_CURVES + 1] = {};
    double S[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
    double ICPT[MAX_PY_CURVES + 1][MAX_PY_POINTS + 1] = {};
};
void prepare_curve_lines(int nc, const PyCurveTable& curves, CurveLines& lines);

// Q' = Q and S' = S at slots 3 to n+5, p = 0, then the springs of the nc curves at the
// deflections W of the previous solve, for a wall of n increments h. False when a pair of
// curves runs backwards (its last slot above its first): the run cannot go on.
bool apply_soil_springs(int n, double h, int nc, const PyCurveTable& curves,
                        const CurveLines& lines, const StationData& sd, const double* W,
                        WorkLoads& wl);

}  // namespace korvan

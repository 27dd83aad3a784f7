// The soil springs of one iteration: every p-y curve replaced by the straight line through the
// segment that holds the current deflection, single curves at their own slot and pairs of
// consecutive curves blended linearly over the slots between them.
#pragma once

#include "include/curve_lines.h"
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

// The ends of curve c of a table.
inline CurveEnds curve_ends(const PyCurveTable& t, int c) {
    return t.GENERATED[c] == 1 ? CurveEnds::Held : CurveEnds::Extended;
}

// Linearises the npt points Y[1..npt], P[1..npt] at y on the segment (k-1, k) with k the first
// point from 2 upward with y <= Y(k), or the last point when there is none. With extended ends
// the first and the last segment so go on beyond the curve; with held ends a deflection below
// Y(1) (k = 2 and y < Y(1)), or above every point (no such k), takes the value of the first or
// the last point with no stiffness. A segment of zero width, or a curve of fewer than two
// points, gives no spring.
SpringLine linearise_curve(const double* Y, const double* P, int npt, double y, CurveEnds ends);

// The lines of the nc curves and their visits of the slots of a wall of n increments.
void prepare_curve_lines(int n, int nc, const PyCurveTable& curves, CurveLines& lines);

// Q' = Q and S' = S at slots 3 to n+5, then the springs of the curves that the lines were
// prepared for at the deflections W of the previous solve. From one call to the next with the
// same lines, Q and S and the work loads are those of one solution: only the slots whose springs
// change are formed anew. False when a pair of curves runs backwards (its last slot above its
// first): the run cannot go on.
bool apply_soil_springs(int n, const PyCurveTable& curves, CurveLines& lines, const StationData& sd,
                        const double* W, WorkLoads& wl);

// The soil reaction p per unit length (over the increment h) at slots 3 to n+5 from the same
// springs at the same deflections W: the results need it of the last iteration only.
void soil_reaction(int n, double h, const PyCurveTable& curves, CurveLines& lines, const double* W,
                   WorkLoads& wl);

}  // namespace korvan

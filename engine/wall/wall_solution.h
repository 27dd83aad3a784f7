// The beam-column solution of a problem: the wall on its soil springs, iterated from zero
// deflection until no station changes by more than the tolerance, a station deflects more than
// allowed, or the iteration limit is reached.
#pragma once

#include "engine/wall/recursion.h"
#include "engine/wall/stiffness.h"
#include "include/solution.h"

namespace korvan {

// The factor by which the damping of a two-cycle oscillation keeps the newer of the two states,
// after count earlier dampings in the problem: 0.5, then 0.25, 0.75, 0.125, 0.375, ... the odd
// multiples of 1/(2d) within each bracket of d = 2, 4, 8, ...
double damping_factor(int count);

// Whether a deflection closure tolerance can close the iteration: a finite number not below 0. A
// NaN never compares as met, and a negative one is never met, so that such a tolerance would
// iterate to the iteration limit, however large; 0 asks for deflections that no longer change at
// all, which a linear wall meets (MAXIT bounds a wall that does not).
bool closure_tolerance_fits(double tol);

// How the iteration ended.
struct SolveResult {
    bool order_error = false;   // a pair of p-y curves runs backwards: the run cannot go on
    NonFiniteValue non_finite;  // a value that the solution cannot take: the run cannot go on
    // A station that the initial stiffness pass leaves without a positive stiffness, because its
    // nonlinear section's set defines none: the run cannot go on.
    SetWithoutStiffness no_stiffness;
    int NITER = 0;    // the iteration count handed to the results
    SweepCount last;  // the counts of the last solve
};

// The warning that applies to an outcome: nexceed stations above the allowable deflection,
// otherwise nchange stations still changing by more than the tolerance when the iteration
// stopped. A single linear solve (maxit 0) is never warned about.
SolutionWarning solution_warning(int maxit, int nexceed, int nchange);

// The whole solution on the shared areas: the initial stiffness pass, the deflections cleared,
// then one solve when MAXIT is 0, or the iterations, each of which hands its monitoring row to
// the monitor (a single solve has none). After the initial pass a station left without a positive
// stiffness by a set of fewer than two points ends the solution (no_stiffness). Before the first
// solve every station value and curve point, and after every later stiffness pass the station
// values, are tested for being finite numbers; the first that is not ends the solution there
// (non_finite).
SolveResult solve_problem(MonitorSink& monitor);

}  // namespace korvan

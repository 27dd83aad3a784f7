#include "engine/wall/wall_solution.h"

#include <cmath>

#include "engine/wall/finite_values.h"
#include "engine/wall/soil_springs.h"
#include "engine/wall/stiffness.h"
#include "include/curve_lines.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "include/solution.h"

namespace korvan {

double damping_factor(int count) {
    if (count <= 0) return 0.5;
    // The bracket d with d - 1 <= count < 2d - 1; beyond 126 dampings the brackets go on
    // doubling, so that the factor stays within (0, 1).
    int d = 2;
    while (count >= 2 * d - 1 && d < (1 << 29)) d *= 2;
    const float f =
        (static_cast<float>(count) - static_cast<float>(d) + 1.5f) / static_cast<float>(d);
    return static_cast<double>(f);
}

bool closure_tolerance_fits(double tol) {
    return std::isfinite(tol) && tol >= 0.0;
}

SolutionWarning solution_warning(int maxit, int nexceed, int nchange) {
    if (maxit == 0) return SolutionWarning::None;
    if (nexceed > 0) return SolutionWarning::DeflectionExceeded;
    if (nchange > 0) return SolutionWarning::NotClosed;
    return SolutionWarning::None;
}

namespace {

// Whether the deflections alternate between two states at slots 4 to n+4.
bool two_cycle(int n, double tol, const DeflHistory& d) {
    for (int j = 4; j <= n + 4; ++j) {
        if (!(std::fabs(d.W[j] - d.W2[j]) <= tol)) return false;
        if (!(std::fabs(d.W1[j] - d.W3[j]) <= tol)) return false;
    }
    return true;
}

void damp(int n, double f, DeflHistory& d) {
    const double g = 1.0 - f;
    for (int j = 4; j <= n + 4; ++j) d.W[j] = f * d.W[j] + g * d.W1[j];
}

void shift_history(int n, int iter, DeflHistory& d) {
    for (int j = 4; j <= n + 4; ++j) {
        if (iter >= 4) d.W3[j] = d.W2[j];
        if (iter >= 3) d.W2[j] = d.W1[j];
        d.W1[j] = d.W[j];
    }
}

// The monitoring row of an iteration; W is indexed by slot, station 0 at slot 4.
MonitorRow monitor_row(int iter, const SweepCount& count, const double* W) {
    MonitorRow row;
    row.ITER = iter;
    row.NCHANGE = count.NCHANGE;
    row.MAXCHANGE = count.MAXCHANGE;
    for (int s = 0; s <= 3; ++s) row.DEFL[s] = W[slot_of(s)];
    return row;
}

// Springs, elimination and back substitution at the deflections of the previous solve.
bool solve_once(const Wall& wall, CurveLines& lines, SweepCount& count) {
    const int n = wall.NINCR;
    const double h = wall.HINCR;
    double* W = DEFL_HISTORY.W;
    if (!apply_soil_springs(n, PY_CURVE_TABLE, lines, STATION_DATA, W, WORK_LOADS)) return false;
    for (int j = 1; j <= n + 7; ++j) SPRING_DEFLECTIONS.W[j] = W[j];
    forward_elimination(n, h, STATION_DATA, WORK_LOADS, SPEC_COND, RECURSION_COEFFS);
    count = back_substitution(n, RECURSION_COEFFS, wall.YMAX, wall.TOL, W);
    return true;
}

// The soil reaction of the last solve's springs, once the iteration has ended.
void take_soil_reaction(const Wall& wall, CurveLines& lines) {
    soil_reaction(wall.NINCR, wall.HINCR, PY_CURVE_TABLE, lines, SPRING_DEFLECTIONS.W, WORK_LOADS);
}

}  // namespace

SolveResult solve_problem(MonitorSink& monitor) {
    const Control& ctl = CONTROL;
    const Wall& wall = WALL;
    const int n = wall.NINCR;
    DeflHistory& d = DEFL_HISTORY;
    SolveResult result;
    CurveLines& lines = CURVE_LINES;
    prepare_curve_lines(n, RUN_STATE.NCURVES, PY_CURVE_TABLE, lines);

    // The curvature of nonlinear sections starts from the deflections the last solve left.
    stiffness_pass(StiffnessPass::Initial, ctl, wall, d.W);
    result.no_stiffness = first_set_without_stiffness(ctl, wall);
    if (result.no_stiffness.station >= 0) return result;
    result.non_finite = first_non_finite_station_value(n, wall.HINCR, STATION_DATA);
    if (result.non_finite.kind == NonFiniteKind::None) {
        result.non_finite = first_non_finite_curve_point(RUN_STATE.NCURVES, PY_CURVE_TABLE);
    }
    if (result.non_finite.kind != NonFiniteKind::None) return result;
    for (int j = 1; j <= n + 7; ++j) d.W[j] = 0.0;

    if (wall.MAXIT == 0) {
        result.order_error = !solve_once(wall, lines, result.last);
        result.NITER = 1;
        if (!result.order_error) take_soil_reaction(wall, lines);
        return result;
    }

    for (int j = 1; j <= n + 7; ++j) d.W1[j] = d.W[j];
    int dampings = 0;
    int iter = 1;
    for (;;) {
        if (!solve_once(wall, lines, result.last)) {
            result.order_error = true;
            result.NITER = iter;
            return result;
        }
        monitor.take(monitor_row(iter, result.last, d.W));
        if (result.last.NEXCEED > 0 || (iter > 2 && result.last.NCHANGE == 0)) {
            result.NITER = iter;
            take_soil_reaction(wall, lines);
            return result;
        }
        if (iter > 40 && two_cycle(n, wall.TOL, d)) {
            damp(n, damping_factor(dampings), d);
            ++dampings;
        }
        shift_history(n, iter, d);
        // The stiffness of an elastic section does not depend on the deflections: after the
        // first update it stays as it is.
        stiffness_pass(iter == 1 ? StiffnessPass::Update : StiffnessPass::NonlinearUpdate, ctl,
                       wall, d.W);
        // The update scales the stiffness by the pressure width over the section's diameter,
        // which can leave a value the next solve cannot take.
        result.non_finite = first_non_finite_station_value(n, wall.HINCR, STATION_DATA);
        if (result.non_finite.kind != NonFiniteKind::None) {
            result.NITER = iter;
            return result;
        }
        ++iter;
        if (iter > wall.MAXIT) {
            result.NITER = wall.MAXIT;
            take_soil_reaction(wall, lines);
            return result;
        }
    }
}

}  // namespace korvan

#include "engine/wall/wall_solution.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/wall/recursion.h"
#include "engine/wall/wall_setup_test_support.h"

namespace korvan {
namespace {

using testing::MonitorRows;
using testing::set_elastic_wall;
using testing::specify;
using testing::straight_curve;

// A free-standing cantilever of n = 20 increments of h = 0.5 (L = 10), EI = 1000, loaded at its
// top by P = 3 and fixed at its toe. Hand calculation of the difference scheme: the rows of
// stations -1 to n-2 give M = 0 at the top and M(k) = k h P below it, exactly. The toe's slope
// is fixed through stations n-1 and n+1, whose equilibrium rows are added into one: with no
// stiffness below the toe (M(n+1) = 0) that row reads M(n-2) - 2 M(n-1) + 2 M(n) = 0, so the
// toe carries M(n) = P L / 2, the fixing couple straddling the toe. The deflection is then the
// exact cubic y = P/(6EI) (2L^3 - 3L^2 x + x^3) turned about the toe by a (x - L), where the
// central slope (y(L+h) - y(L-h))/2h = 0 and the toe's curvature give
// a = P h L/(4EI) - P h^2/(6EI): the top deflects P L^3/(3EI) - P h L^2/(4EI) + P h^2 L/(6EI),
// P L^3/(3EI) to first order in h/L.
constexpr int kN = 20;
constexpr double kH = 0.5;
constexpr double kL = kN * kH;
constexpr double kEI = 1000.0;
constexpr double kP = 3.0;
const double kTopExact = kP * kL * kL * kL / (3.0 * kEI);
const double kTurn = kP * kH * kL / (4.0 * kEI) - kP * kH * kH / (6.0 * kEI);
const double kTopScheme = kTopExact - kTurn * kL;

void set_cantilever(int maxit) {
    set_elastic_wall(kN, kH, kEI, maxit);
    STATION_DATA.Q[slot_of(0)] = kP;
    specify(1, 3, kN, 0.0, 0.0);  // deflection and slope at the toe
}

TEST(Solution, CantileverTopDeflectionIsPL3Over3EI) {
    MonitorRows rows;
    for (int maxit : {0, 10}) {
        SCOPED_TRACE(maxit);
        set_cantilever(maxit);
        const SolveResult r = solve_problem(rows);
        ASSERT_FALSE(r.order_error);
        const double top = DEFL_HISTORY.W[slot_of(0)];
        EXPECT_NEAR(top, kTopScheme, 1e-12 * kTopExact);
        EXPECT_NEAR(top, kTopExact, kTopExact * kH / kL);
        EXPECT_EQ(DEFL_HISTORY.W[slot_of(kN)], 0.0);
        for (int s = -1; s <= kN; ++s) {
            const double x = s * kH;
            const double cubic =
                kP / (6.0 * kEI) * (2.0 * kL * kL * kL - 3.0 * kL * kL * x + x * x * x);
            EXPECT_NEAR(DEFL_HISTORY.W[slot_of(s)], cubic + kTurn * (x - kL), 1e-12 * kTopExact)
                << s;
        }
    }
}

TEST(Solution, DeflectionAndSlopeAsTwoConditionsFixTheToeAsOne) {
    MonitorRows rows;
    set_elastic_wall(kN, kH, kEI, 10);
    STATION_DATA.Q[slot_of(0)] = kP;
    specify(1, 1, kN, 0.0, 0.0);  // deflection: code 2 at the toe's slot
    specify(2, 2, kN, 0.0, 0.0);  // slope: codes 3 and 5 around it
    ASSERT_EQ(SPEC_COND.K[slot_of(kN) - 1], 3);
    ASSERT_EQ(SPEC_COND.K[slot_of(kN)], 2);
    ASSERT_EQ(SPEC_COND.K[slot_of(kN) + 1], 5);
    solve_problem(rows);
    EXPECT_NEAR(DEFL_HISTORY.W[slot_of(0)], kTopScheme, 1e-12 * kTopExact);
}

// A deflection and a slope given as two records at one station hold the wall as one record of
// both does, whichever comes first: an unloaded wall turns rigidly about its fixed toe.
TEST(Solution, DeflectionAndSlopeRecordsAtOneStationTakeTheirOwnValues) {
    MonitorRows rows;
    const double slope = 0.01;
    for (bool deflection_first : {true, false}) {
        SCOPED_TRACE(deflection_first);
        set_elastic_wall(kN, kH, kEI, 0);
        if (deflection_first) {
            specify(1, 1, kN, 0.0, 0.0);
            specify(2, 2, kN, 0.0, slope);
        } else {
            specify(1, 2, kN, 0.0, slope);
            specify(2, 1, kN, 0.0, 0.0);
        }
        solve_problem(rows);
        for (int s = -1; s <= kN + 1; ++s) {
            EXPECT_NEAR(DEFL_HISTORY.W[slot_of(s)], slope * (s * kH - kL), 1e-12) << s;
        }
    }
}

// A solve that breaks down into numbers that are not numbers is no closure: every such station
// counts as exceeding the allowable deflection and as changed.
TEST(Solution, DeflectionsThatAreNotNumbersCountAsExceedingAndChanged) {
    RecursionCoeffs rc;
    const int n = 3;
    for (int j = 1; j <= n + 7; ++j) rc.A[j] = std::nan("");
    double W[SLOT_ROOM] = {};
    const SweepCount count = back_substitution(n, rc, 1.0, 1.0e-6, W);
    EXPECT_EQ(count.NEXCEED, n + 1);
    EXPECT_EQ(count.NCHANGE, n + 1);
}

// A wall held only by a slope at its top and a deflection at its toe, with no load, stays
// straight: y = slope (x - L), which the difference scheme reproduces exactly.
TEST(Solution, SlopeConditionTurnsAnUnloadedWallRigidly) {
    MonitorRows rows;
    set_elastic_wall(kN, kH, kEI, 0);
    const double slope = 0.002;
    specify(1, 2, 0, 0.0, slope);
    specify(2, 1, kN, -0.01, 0.0);
    solve_problem(rows);
    for (int s = -1; s <= kN + 1; ++s) {
        EXPECT_NEAR(DEFL_HISTORY.W[slot_of(s)], -0.01 + slope * (s * kH - kL), 1e-12) << s;
    }
}

// A cantilever of 4 increments of 1 with EI = 1, a load of 6 at its top and its toe fixed by
// deflection and slope. By hand (the toe's fixing couple straddles it, so M = 0, 6, 12, 18 and 12
// at the toe), the curvatures y(k-1) - 2 y(k) + y(k+1) = M(k) with y(4) = 0 and y(5) = y(3) give
// y(3) = 6, y(2) = 30, y(1) = 66, y(0) = 108. The problem is linear: iteration 1 moves stations
// 0 to 3 from zero (the largest change is the top's 108), iteration 2 repeats it exactly and
// iteration 3 closes. The rows reach the caller's sink alone: no file is open, and none is needed.
TEST(Solution, MonitoringRowsGoToTheCallersSink) {
    set_elastic_wall(4, 1.0, 1.0, 10);
    STATION_DATA.Q[slot_of(0)] = 6.0;
    specify(1, 3, 4, 0.0, 0.0);
    MonitorRows rows;
    const SolveResult r = solve_problem(rows);
    EXPECT_EQ(r.NITER, 3);
    ASSERT_EQ(rows.rows.size(), 3u);
    const double y[] = {108.0, 66.0, 30.0, 6.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const MonitorRow& row = rows.rows[i];
        EXPECT_EQ(row.ITER, i + 1);
        EXPECT_EQ(row.NCHANGE, i == 0 ? 4 : 0);
        EXPECT_NEAR(row.MAXCHANGE, i == 0 ? 108.0 : 0.0, 1e-9);
        for (int s = 0; s <= 3; ++s) EXPECT_NEAR(row.DEFL[s], y[s], 1e-9) << s;
    }
}

TEST(Solution, MaxitZeroSolvesOnceWithTheUnscaledStiffness) {
    MonitorRows rows;
    set_cantilever(0);
    WALL.IADJEI = 1;
    SOIL_LAYERS.WA = 0.002;  // would double EI (x 1000 in SI units) in an update pass
    WALL.YMAX = 0.0;         // every station but the toe deflects more than this
    const SolveResult r = solve_problem(rows);
    EXPECT_EQ(r.NITER, 1);
    EXPECT_TRUE(rows.rows.empty());  // a single solve is not monitored
    EXPECT_EQ(r.last.NEXCEED, kN);
    EXPECT_NEAR(DEFL_HISTORY.W[slot_of(0)], kTopScheme, 1e-12 * kTopExact);
}

TEST(Solution, StiffnessScalingActsFromTheSecondIteration) {
    MonitorRows rows;
    set_cantilever(10);
    WALL.IADJEI = 1;
    SOIL_LAYERS.WA = 0.002;  // EI x 0.002 / 1 x 1000 = 2 EI
    const SolveResult r = solve_problem(rows);
    // Iteration 1 with EI, 2 with 2 EI, 3 again with 2 EI and no change: closed.
    EXPECT_EQ(r.NITER, 3);
    EXPECT_EQ(r.last.NCHANGE, 0);
    EXPECT_NEAR(DEFL_HISTORY.W[slot_of(0)], kTopScheme / 2.0, 1e-12 * kTopExact);
}

TEST(Solution, DeflectionAboveTheAllowableStopsAtIterationOne) {
    MonitorRows rows;
    set_cantilever(10);
    WALL.YMAX = 0.0;
    const SolveResult r = solve_problem(rows);
    EXPECT_EQ(r.NITER, 1);
    EXPECT_EQ(r.last.NEXCEED, kN);  // stations 0 to n-1; the toe is held at 0
}

TEST(Solution, IterationLimitIsTheCountHandedOn) {
    MonitorRows rows;
    set_cantilever(2);
    const SolveResult r = solve_problem(rows);
    // A linear problem is never tested for closure before iteration 3.
    EXPECT_EQ(r.NITER, 2);
    EXPECT_EQ(r.last.NCHANGE, 0);
}

// A long wall on straight p-y springs of modulus k with a load P at its free head: the beam on
// elastic foundation, y(0) = 2 P beta / k and y'(0) = -2 P beta^2 / k with
// beta = (k / (4 EI))^(1/4). The scheme's error is of the order of (beta h)^2.
TEST(Solution, LongWallOnStraightSpringsIsTheBeamOnElasticFoundation) {
    MonitorRows rows;
    const int n = 200;
    const double h = 0.5;
    const double ei = 1.0e5;
    const double k = 100.0;
    const double p = 50.0;
    set_elastic_wall(n, h, ei, 50);
    STATION_DATA.Q[slot_of(0)] = p;
    int c = 0;
    for (int s = 0; s <= n; s += 2) straight_curve(++c, s, k, h);
    RUN_STATE.NCURVES = c;
    ASSERT_EQ(c, 101);

    const SolveResult r = solve_problem(rows);
    ASSERT_FALSE(r.order_error);
    EXPECT_EQ(r.NITER, 3);  // straight curves: nothing changes after iteration 1
    const double beta = std::pow(k / (4.0 * ei), 0.25);
    const double bh2 = (beta * h) * (beta * h);
    const double* W = DEFL_HISTORY.W;
    const double y0 = 2.0 * p * beta / k;
    EXPECT_NEAR(W[slot_of(0)], y0, bh2 * y0);
    const double slope0 = (W[slot_of(1)] - W[slot_of(-1)]) / (2.0 * h);
    EXPECT_NEAR(slope0, -2.0 * p * beta * beta / k, 2.0 * bh2 * 2.0 * p * beta * beta / k);
    // Far down the wall the deflection has died away: e^(-beta x) at x = L is below 1e-5.
    EXPECT_LT(std::fabs(W[slot_of(n)]), 1e-5 * y0);
}

// A station held by its soil alone (no bending stiffness, so that every slot is a spring of its
// own) under a load of 2.5, on a curve through (0, 0), (1, -1), (2, -3), (3, -3.25): its first
// segment sends the deflection from 0 to 2.5, its last from 2.5 back to 0, and the iteration
// alternates between the two. After iteration 40 the damping with 0.5 gives 1.25, on the middle
// segment, whose line holds the equilibrium 2.5 = 1 + 2 (y - 1), y = 1.75: iteration 42 finds it
// and iteration 43 closes.
TEST(Solution, TwoCycleOscillationIsDampedAfterIteration40) {
    MonitorRows rows;
    set_elastic_wall(2, 1.0, 0.0, 100);
    STATION_DATA.Q[slot_of(0)] = 2.5;
    PyCurveTable& t = PY_CURVE_TABLE;
    t.NPT[1] = 4;
    t.CONTD[1] = 0;
    t.FROM[1] = slot_of(0);
    t.TO[1] = slot_of(0);
    const double Y[] = {0.0, 0.0, 1.0, 2.0, 3.0};
    const double P[] = {0.0, 0.0, -1.0, -3.0, -3.25};
    for (int k = 1; k <= 4; ++k) {
        t.Y[1][k] = Y[k];
        t.P[1][k] = P[k];
    }
    RUN_STATE.NCURVES = 1;
    const SolveResult r = solve_problem(rows);
    EXPECT_EQ(r.NITER, 43);
    EXPECT_EQ(r.last.NCHANGE, 0);
    EXPECT_EQ(DEFL_HISTORY.W[slot_of(0)], 1.75);
}

TEST(Solution, DampingFactorsOfSuccessiveOscillations) {
    const double first[] = {0.5, 0.25, 0.75, 0.125, 0.375, 0.625, 0.875, 0.0625, 0.1875};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(damping_factor(c), first[c]) << c;
    EXPECT_EQ(damping_factor(126), 63.5 / 64.0);
    // Beyond 126 dampings the brackets go on doubling: the factor stays below 1.
    EXPECT_EQ(damping_factor(127), 0.5 / 128.0);
    EXPECT_EQ(damping_factor(254), 127.5 / 128.0);
    EXPECT_EQ(damping_factor(255), 0.5 / 256.0);
    for (int c = 0; c < 5000; ++c) {
        EXPECT_GT(damping_factor(c), 0.0);
        EXPECT_LT(damping_factor(c), 1.0);
    }
}

// The iteration can close on a finite tolerance not below 0: 0 itself asks for deflections that
// no longer change, which a linear wall meets.
TEST(Solution, ClosureToleranceMustBeFiniteAndNotNegative) {
    EXPECT_TRUE(closure_tolerance_fits(1.0E-9));
    EXPECT_TRUE(closure_tolerance_fits(std::numeric_limits<double>::denorm_min()));
    EXPECT_TRUE(closure_tolerance_fits(0.0));
    EXPECT_TRUE(closure_tolerance_fits(-0.0));
    EXPECT_FALSE(closure_tolerance_fits(-std::numeric_limits<double>::denorm_min()));
    EXPECT_FALSE(closure_tolerance_fits(-1.0E-9));
    EXPECT_FALSE(closure_tolerance_fits(-std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(closure_tolerance_fits(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(closure_tolerance_fits(std::numeric_limits<double>::infinity()));
}

}  // namespace
}  // namespace korvan

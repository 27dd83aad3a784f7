#include "engine/wall/soil_springs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace korvan {
namespace {

TEST(SoilSprings, LinearisationTakesTheSegmentThatHoldsTheDeflection) {
    // Y -1, 0, 2 with P 2, 0, -6: stiffness 2 on the first segment, 3 on the second.
    const double Y[] = {0.0, -1.0, 0.0, 2.0};
    const double P[] = {0.0, 2.0, 0.0, -6.0};
    struct Case {
        double y, s, icpt, p;
    } cases[] = {
        {-3.0, 2.0, 0.0, 6.0},  // below the first point: the first segment goes on
        {0.0, 2.0, 0.0, 0.0},   // on a point: the segment that ends there
        {1.0, 3.0, 0.0, -3.0},
        {5.0, 3.0, 0.0, -15.0},  // above the last point: the last segment goes on
    };
    for (const Case& c : cases) {
        const SpringLine l = linearise_curve(Y, P, 3, c.y, CurveEnds::Extended);
        EXPECT_EQ(l.s, c.s) << c.y;
        EXPECT_EQ(l.icpt, c.icpt) << c.y;
        EXPECT_EQ(l.p, c.p) << c.y;
    }
}

// Beyond its ends a curve of the input goes on along its first or last segment, a generated curve
// holds the resistance of its end point with no stiffness (soil force icpt - s y = P(end)). The
// curve of the case above, Y -1, 0, 2 with P 2, 0, -6.
TEST(SoilSprings, LinearisationBeyondTheEndsOfUserAndGeneratedCurves) {
    const double Y[] = {0.0, -1.0, 0.0, 2.0};
    const double P[] = {0.0, 2.0, 0.0, -6.0};
    struct Case {
        CurveEnds ends;
        double y, s, icpt, p;
    } cases[] = {
        // Below the first point: the user curve's first segment goes on (2 * 3 = 6 at -3), the
        // generated one keeps P(1) = 2.
        {CurveEnds::Extended, -3.0, 2.0, 0.0, 6.0},
        {CurveEnds::Held, -3.0, 0.0, 2.0, 2.0},
        // On the first and the last point both take the segment that holds the point.
        {CurveEnds::Held, -1.0, 2.0, 0.0, 2.0},
        {CurveEnds::Held, 2.0, 3.0, 0.0, -6.0},
        // Within the curve they agree.
        {CurveEnds::Held, 1.0, 3.0, 0.0, -3.0},
        // Above the last point: -3 * 5 = -15 on the user curve, P(3) = -6 on the generated one.
        {CurveEnds::Extended, 5.0, 3.0, 0.0, -15.0},
        {CurveEnds::Held, 5.0, 0.0, -6.0, -6.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        const SpringLine l = linearise_curve(Y, P, 3, c.y, c.ends);
        EXPECT_EQ(l.s, c.s);
        EXPECT_EQ(l.icpt, c.icpt);
        EXPECT_EQ(l.p, c.p);
    }
    // A two-point generated curve (0, 1) to (1, -3) holds 1 below 0 and -3 above 1.
    const double Y2[] = {0.0, 0.0, 1.0};
    const double P2[] = {0.0, 1.0, -3.0};
    EXPECT_EQ(linearise_curve(Y2, P2, 2, -0.5, CurveEnds::Held).icpt, 1.0);
    EXPECT_EQ(linearise_curve(Y2, P2, 2, 1.5, CurveEnds::Held).icpt, -3.0);
    EXPECT_EQ(linearise_curve(Y2, P2, 2, 1.5, CurveEnds::Held).s, 0.0);
}

TEST(SoilSprings, LinearisationOfAnOffsetLineAndOfDegenerateCurves) {
    // Two points (0, -1) and (1, -3): the soil force icpt - s y = -1 - 2 y.
    const double Y[] = {0.0, 0.0, 1.0};
    const double P[] = {0.0, -1.0, -3.0};
    const SpringLine l = linearise_curve(Y, P, 2, 2.0, CurveEnds::Extended);
    EXPECT_EQ(l.s, 2.0);
    EXPECT_EQ(l.icpt, -1.0);
    EXPECT_EQ(l.p, -5.0);
    // A segment of no width and a curve of one point give no spring.
    const double Yflat[] = {0.0, 1.0, 1.0};
    const SpringLine flat = linearise_curve(Yflat, P, 2, 1.0, CurveEnds::Extended);
    EXPECT_EQ(flat.s, 0.0);
    EXPECT_EQ(flat.icpt, 0.0);
    EXPECT_EQ(flat.p, 0.0);
    const SpringLine one = linearise_curve(Y, P, 1, 1.0, CurveEnds::Extended);
    EXPECT_EQ(one.s, 0.0);
    EXPECT_EQ(one.p, 0.0);
}

// Springs on a wall of 40 increments of h = 2 at the deflection y everywhere.
struct Springs {
    static constexpr int N = 40;
    static constexpr double H = 2.0;
    std::unique_ptr<PyCurveTable> curves = std::make_unique<PyCurveTable>();
    std::unique_ptr<StationData> sd = std::make_unique<StationData>();
    std::unique_ptr<WorkLoads> wl = std::make_unique<WorkLoads>();
    double W[SLOT_ROOM] = {};
    int nc = 0;

    // A straight curve through the origin of stiffness s per station at a slot.
    void add(int slot, double s, int contd) {
        ++nc;
        curves->NPT[nc] = 2;
        curves->CONTD[nc] = contd;
        curves->FROM[nc] = slot;
        curves->TO[nc] = slot;
        curves->Y[nc][1] = -1.0;
        curves->P[nc][1] = s;
        curves->Y[nc][2] = 1.0;
        curves->P[nc][2] = -s;
    }
    bool apply(double y) {
        for (double& w : W) w = y;
        auto lines = std::make_unique<CurveLines>();
        prepare_curve_lines(N, nc, *curves, *lines);
        if (!apply_soil_springs(N, *curves, *lines, *sd, W, *wl)) return false;
        soil_reaction(N, H, *curves, *lines, W, *wl);
        return true;
    }
};

TEST(SoilSprings, PairBlendsItsCurvesAndHalvesItsEndSlots) {
    Springs sp;
    sp.add(10, 2.0, 1);
    sp.add(20, 4.0, 1);
    sp.sd->S[15] = 7.0;  // a spring of the station table stays under the soil's
    ASSERT_TRUE(sp.apply(0.5));
    const WorkLoads& wl = *sp.wl;
    for (int j = 3; j <= Springs::N + 5; ++j) {
        SCOPED_TRACE(j);
        double s = 0.0;
        if (j >= 10 && j <= 20) {
            const double t = (j - 10) / 10.0;
            s = (1.0 - t) * 2.0 + t * 4.0;
            if (j == 10 || j == 20) s *= 0.5;
        }
        EXPECT_DOUBLE_EQ(wl.SP[j], s + (j == 15 ? 7.0 : 0.0));
        EXPECT_EQ(wl.QP[j], 0.0);
        // p per unit length: the resistance -s y over the increment.
        EXPECT_DOUBLE_EQ(wl.PR[j], -s * 0.5 / Springs::H);
    }
    // A second pair from slot 20 on brings slot 20 to the full value of its curve.
    sp.add(30, 6.0, 1);
    ASSERT_TRUE(sp.apply(0.0));
    EXPECT_DOUBLE_EQ(wl.SP[20], 4.0);
    EXPECT_DOUBLE_EQ(wl.SP[25], 5.0);
    EXPECT_DOUBLE_EQ(wl.SP[30], 3.0);
    EXPECT_EQ(wl.SP[31], 0.0);
}

// The springs of a generated curve beyond its ends: stiffness 0 and the end point's resistance as
// load, at the slot of a single curve; the user curve beside it goes on along its end segments.
TEST(SoilSprings, GeneratedCurveHoldsItsEndsInTheSprings) {
    for (double y : {-3.0, 3.0}) {
        SCOPED_TRACE(y);
        Springs sp;
        sp.add(10, 2.0, 0);  // (-1, 2) to (1, -2) per station, as entered
        sp.add(20, 2.0, 0);
        sp.curves->GENERATED[2] = 1;
        ASSERT_TRUE(sp.apply(y));
        const WorkLoads& wl = *sp.wl;
        EXPECT_EQ(wl.SP[10], 2.0);
        EXPECT_EQ(wl.QP[10], 0.0);
        EXPECT_EQ(wl.PR[10], -2.0 * y / Springs::H);
        // Held: -2 above the last point, 2 below the first, per station.
        const double end = y > 0.0 ? -2.0 : 2.0;
        EXPECT_EQ(wl.SP[20], 0.0);
        EXPECT_EQ(wl.QP[20], end);
        EXPECT_EQ(wl.PR[20], end / Springs::H);
    }
}

TEST(SoilSprings, SingleCurvesAndALastCurveWithoutPartner) {
    Springs sp;
    sp.add(10, 2.0, 0);  // acts at slot 10 alone, in full
    sp.add(15, 4.0, 1);  // would open a pair but has no next curve: no spring
    ASSERT_TRUE(sp.apply(0.0));
    for (int j = 3; j <= Springs::N + 5; ++j) EXPECT_EQ(sp.wl->SP[j], j == 10 ? 2.0 : 0.0) << j;
}

TEST(SoilSprings, PairWithoutLengthReachesOnToTheNextCurve) {
    Springs sp;
    sp.add(10, 2.0, 1);
    sp.add(10, 100.0, 1);  // at the same slot: passed over
    sp.add(20, 4.0, 1);
    ASSERT_TRUE(sp.apply(0.0));
    EXPECT_DOUBLE_EQ(sp.wl->SP[10], 1.0);
    EXPECT_DOUBLE_EQ(sp.wl->SP[15], 3.0);
    EXPECT_DOUBLE_EQ(sp.wl->SP[20], 2.0);
}

TEST(SoilSprings, RangesStopAtTheBottomStation) {
    const int bottom = Springs::N + 4;
    Springs sp;
    sp.add(bottom - 2, 2.0, 1);
    sp.add(bottom + 2, 6.0, 1);  // the range is cut at the bottom, whose slot takes the half
    ASSERT_TRUE(sp.apply(0.0));
    EXPECT_DOUBLE_EQ(sp.wl->SP[bottom - 2], 1.0);
    EXPECT_DOUBLE_EQ(sp.wl->SP[bottom - 1], 3.0);
    EXPECT_DOUBLE_EQ(sp.wl->SP[bottom], 0.5 * 4.0);
    EXPECT_EQ(sp.wl->SP[bottom + 1], 0.0);

    Springs below;
    below.add(bottom, 2.0, 1);  // a range that starts at the bottom is skipped
    below.add(bottom + 1, 2.0, 1);
    below.add(bottom + 1, 2.0, 0);  // so is a single curve below it
    ASSERT_TRUE(below.apply(0.0));
    for (int j = 3; j <= Springs::N + 5; ++j) EXPECT_EQ(below.wl->SP[j], 0.0) << j;
}

// A count of curves below zero (an input may give one) is no curve: only the station table's
// springs act.
TEST(SoilSprings, CountBelowZeroIsNoCurve) {
    Springs sp;
    sp.add(10, 2.0, 1);
    sp.nc = -100;
    sp.sd->S[15] = 7.0;
    ASSERT_TRUE(sp.apply(0.5));
    for (int j = 3; j <= Springs::N + 5; ++j) EXPECT_EQ(sp.wl->SP[j], j == 15 ? 7.0 : 0.0) << j;
}

TEST(SoilSprings, PairRunningBackwardsCannotBeApplied) {
    Springs sp;
    sp.add(20, 2.0, 1);
    sp.add(10, 4.0, 1);
    EXPECT_FALSE(sp.apply(0.0));
}

// The segment a slot takes is found by stepping from the segment of the last iteration or of the
// slot before, and the lines of the segments once per solution; both must give what the
// linearisation of the curve gives at the slot's own deflection, on curves with equal deflections
// and beyond their ends, user curves and generated ones.
TEST(SoilSprings, PairOfSlotsGivesTheLinearisationOfEachCurve) {
    std::mt19937 gen(20240611);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Springs sp;
    sp.add(10, 0.0, 1);
    sp.add(12, 0.0, 1);
    PyCurveTable& t = *sp.curves;
    for (int trial = 0; trial < 500; ++trial) {
        for (int c = 1; c <= 2; ++c) {
            t.NPT[c] = 3 + trial % 32;
            t.GENERATED[c] = (trial + c) % 3 == 0 ? 1 : 0;
            double y = -1.0;
            for (int k = 1; k <= t.NPT[c]; ++k) {
                if (trial % 5 != 0 || k % 4 != 0) y += 0.1 + std::fabs(unit(gen));
                t.Y[c][k] = y;
                t.P[c][k] = -10.0 * y + unit(gen);
            }
        }
        // A first iteration leaves its segments for the second, at other deflections.
        auto lines = std::make_unique<CurveLines>();
        prepare_curve_lines(Springs::N, 2, t, *lines);
        for (double& w : sp.W) w = 5.0 * unit(gen);
        ASSERT_TRUE(apply_soil_springs(Springs::N, t, *lines, *sp.sd, sp.W, *sp.wl));
        for (double& w : sp.W) w = 5.0 * unit(gen) + (trial % 7 == 0 ? 40.0 : 0.0);
        ASSERT_TRUE(apply_soil_springs(Springs::N, t, *lines, *sp.sd, sp.W, *sp.wl));
        soil_reaction(Springs::N, Springs::H, t, *lines, sp.W, *sp.wl);
        const double weight[] = {0.5, 1.0, 0.5};
        for (int j = 10; j <= 12; ++j) {
            const double tj = (j - 10) / 2.0;
            const SpringLine l1 =
                linearise_curve(t.Y[1], t.P[1], t.NPT[1], sp.W[j], curve_ends(t, 1));
            const SpringLine l2 =
                linearise_curve(t.Y[2], t.P[2], t.NPT[2], sp.W[j], curve_ends(t, 2));
            const double f = weight[j - 10];
            EXPECT_EQ(sp.wl->SP[j], f * ((1.0 - tj) * l1.s + tj * l2.s)) << trial << " " << j;
            EXPECT_EQ(sp.wl->QP[j], f * ((1.0 - tj) * l1.icpt + tj * l2.icpt)) << trial;
            EXPECT_EQ(sp.wl->PR[j], f * ((1.0 - tj) * l1.p + tj * l2.p) / Springs::H) << trial;
        }
    }
}

// An iteration forms anew only the slots whose segments change and keeps the others: over a run
// of iterations whose deflections creep, jump and stand still, its loads, stiffnesses and soil
// reaction must be those that springs formed from nothing give, bit for bit. The curves mix
// pairs, single curves, a curve whose deflections go back, segments of no width, and user and
// generated curves.
TEST(SoilSprings, KeptSlotsAgreeWithSpringsFormedAnew) {
    std::mt19937 gen(77);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    Springs sp;
    PyCurveTable& t = *sp.curves;
    for (int c = 1; c <= 12; ++c) {
        sp.add(4 + 3 * c, 0.0, c % 5 == 0 ? 0 : 1);
        t.NPT[c] = 4 + c % 6;
        t.GENERATED[c] = c % 3 == 1 ? 1 : 0;  // curve 7 among them
        double y = -2.0;
        for (int k = 1; k <= t.NPT[c]; ++k) {
            if (k % 3 != 0) y += 0.2 + std::fabs(unit(gen));  // every third a segment of no width
            t.Y[c][k] = c == 7 && k == 3 ? -5.0 : y;          // curve 7 goes back at point 3
            t.P[c][k] = -20.0 * y + unit(gen);
        }
    }
    auto kept = std::make_unique<CurveLines>();
    prepare_curve_lines(Springs::N, sp.nc, t, *kept);
    for (double& w : sp.W) w = unit(gen);
    for (int iteration = 0; iteration < 200; ++iteration) {
        const double step = iteration % 13 == 0 ? 2.0 : iteration % 3 == 0 ? 0.0 : 0.05;
        for (double& w : sp.W) w += step * unit(gen);
        ASSERT_TRUE(apply_soil_springs(Springs::N, t, *kept, *sp.sd, sp.W, *sp.wl));
        soil_reaction(Springs::N, Springs::H, t, *kept, sp.W, *sp.wl);
        auto anew = std::make_unique<CurveLines>();
        auto fresh = std::make_unique<WorkLoads>();
        prepare_curve_lines(Springs::N, sp.nc, t, *anew);
        ASSERT_TRUE(apply_soil_springs(Springs::N, t, *anew, *sp.sd, sp.W, *fresh));
        soil_reaction(Springs::N, Springs::H, t, *anew, sp.W, *fresh);
        for (int j = 3; j <= Springs::N + 5; ++j) {
            ASSERT_EQ(sp.wl->QP[j], fresh->QP[j]) << iteration << " " << j;
            ASSERT_EQ(sp.wl->SP[j], fresh->SP[j]) << iteration << " " << j;
            ASSERT_EQ(sp.wl->PR[j], fresh->PR[j]) << iteration << " " << j;
        }
    }
}

// The springs as an iteration forms them without keeping anything: every slot from the station
// table's load and stiffness, then the linearisation of every curve at the slot's deflection
// added in the order of the curves (single curves at their slot, pairs blended over their range
// with half weights at its ends), and the soil reaction from the same lines.
void straightforward_springs(int n, double h, int nc, const PyCurveTable& c, const StationData& sd,
                             const double* W, WorkLoads& wl) {
    for (int j = 3; j <= n + 5; ++j) {
        wl.QP[j] = sd.Q[j];
        wl.SP[j] = sd.S[j];
        wl.PR[j] = 0.0;
    }
    auto add = [&](int j, double f, const SpringLine& line) {
        wl.QP[j] += f * line.icpt;
        wl.SP[j] += f * line.s;
        wl.PR[j] += f * line.p / h;
    };
    auto line_of = [&c](int i, double y) {
        const int npt = c.NPT[i] < MAX_PY_POINTS ? c.NPT[i] : MAX_PY_POINTS;
        return linearise_curve(c.Y[i], c.P[i], npt, y, curve_ends(c, i));
    };
    const int bottom = n + 4;
    int i = 1;
    while (i <= nc) {
        if (c.CONTD[i] == 0) {
            const int j = c.FROM[i];
            if (j >= 3 && j <= bottom) add(j, 1.0, line_of(i, W[j]));
            ++i;
            continue;
        }
        int i2 = i + 1;
        while (i2 <= nc && c.TO[i2] == c.FROM[i]) ++i2;
        if (i2 > nc) break;
        const int first = c.FROM[i];
        const int last = c.TO[i2];
        if (first < bottom) {
            const int end = last < bottom ? last : bottom;
            for (int j = first < 3 ? 3 : first; j <= end; ++j) {
                const double t = j == first  ? 0.0
                                 : j == last ? 1.0
                                             : static_cast<double>(j - first) /
                                                   static_cast<double>(last - first);
                const double u = 1.0 - t;
                const SpringLine l1 = line_of(i, W[j]);
                const SpringLine l2 = line_of(i2, W[j]);
                SpringLine mix;
                mix.s = u * l1.s + t * l2.s;
                mix.icpt = u * l1.icpt + t * l2.icpt;
                mix.p = u * l1.p + t * l2.p;
                double f = 1.0;
                if (j == first) f -= 0.5;
                if (j == end) f -= 0.5;
                add(j, f, mix);
            }
        }
        i = c.CONTD[i2] == 1 ? i2 : i2 + 1;
    }
}

// The kept springs of a run of iterations against the straightforward form, bit for bit, on
// walls whose curves chain pairs over ranges of several slots, put single curves on slots that
// pairs also reach, pass over pairs of no length, reach above slot 3 and below the bottom
// station, and mix curves of 1, 2 and up to the table's room of points, segments of no width
// and curves whose deflections go back, user and generated curves; the station table has loads
// and springs of its own.
TEST(SoilSprings, KeptSpringsAgreeWithTheStraightforwardForm) {
    std::mt19937 gen(4242);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (int wall = 0; wall < 6; ++wall) {
        SCOPED_TRACE(wall);
        Springs sp;
        PyCurveTable& t = *sp.curves;
        int slot = wall % 2 == 0 ? 1 : 4;
        const int count = 8 + 4 * wall;
        for (int c = 1; c <= count; ++c) {
            sp.add(slot, 0.0, c % 4 == 0 ? 0 : 1);
            t.TO[c] = slot + static_cast<int>(gen() % 3);  // FROM..TO: one to three slots
            if (c % 7 != 3) slot = t.TO[c];                // every seventh: a pair of no length
            slot += static_cast<int>(gen() % 4);
            t.NPT[c] = c % 11 == 5 ? 1 : c % 9 == 4 ? 2 : 3 + static_cast<int>(gen() % 32);
            t.GENERATED[c] = c % 3 == 1 ? 1 : 0;
            double y = -3.0;
            for (int k = 1; k <= t.NPT[c]; ++k) {
                if (k % 5 != 0) y += 0.05 + std::fabs(unit(gen));  // every fifth of no width
                t.Y[c][k] = y;
                t.P[c][k] = -15.0 * y * (1.0 + 0.3 * unit(gen));
            }
            if (c % 6 == 2 && t.NPT[c] > 3) t.Y[c][3] = t.Y[c][1] - 1.0;  // goes back
        }
        for (int j = 0; j < SLOT_ROOM; ++j) {
            sp.sd->Q[j] = unit(gen);
            sp.sd->S[j] = 3.0 + unit(gen);
        }
        auto lines = std::make_unique<CurveLines>();
        prepare_curve_lines(Springs::N, sp.nc, t, *lines);
        auto plain = std::make_unique<WorkLoads>();
        for (double& w : sp.W) w = 0.0;
        for (int iteration = 0; iteration < 60; ++iteration) {
            const double step = iteration % 11 == 0 ? 3.0 : iteration % 4 == 0 ? 0.0 : 0.03;
            for (double& w : sp.W) w += step * unit(gen);
            ASSERT_TRUE(apply_soil_springs(Springs::N, t, *lines, *sp.sd, sp.W, *sp.wl));
            straightforward_springs(Springs::N, Springs::H, sp.nc, t, *sp.sd, sp.W, *plain);
            for (int j = 3; j <= Springs::N + 5; ++j) {
                ASSERT_EQ(sp.wl->QP[j], plain->QP[j]) << iteration << " " << j;
                ASSERT_EQ(sp.wl->SP[j], plain->SP[j]) << iteration << " " << j;
            }
            if (iteration % 10 == 9) {  // the soil reaction, as after a last iteration
                soil_reaction(Springs::N, Springs::H, t, *lines, sp.W, *sp.wl);
                for (int j = 3; j <= Springs::N + 5; ++j) {
                    ASSERT_EQ(sp.wl->PR[j], plain->PR[j]) << iteration << " " << j;
                }
            }
        }
    }
}

}  // namespace
}  // namespace korvan

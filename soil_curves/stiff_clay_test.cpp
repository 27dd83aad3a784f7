#include "soil_curves/stiff_clay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/soil_types.h"
#include "soil_curves/soil_model_test_support.h"
#include "soil_curves/station_curve.h"

namespace korvan {
namespace {

// Stiff clay of c = 10 psi, gamma' = 0.03 lb/in^3 and E50 = 0.005 in two input layers from the
// top of the wall (0 to 400 and 400 to 800 in), English units, nothing retained (free height 0).
// A pile of width 12 at a spacing of 4 widths: not a continuous wall. At depth z the wedge
// resistance is pw = (3 x 12 + 0.5 z) 10 + 0.03 x 12 z = 360 + 5.36 z, below the flow-around
// resistance 9 c b = 1080 down to z = 134.33; y50 = 2.5 x 0.005 x 12 = 0.15.
class StiffClay : public testing_soil::SoilModelTest {
  protected:
    void SetUp() override {
        start(12.0);
        SOIL_LAYERS.NCYC = 100.0;
        for (int u = 1; u <= 2; ++u) {
            layer(u, STIFF_CLAY_NO_FREE_WATER, 400.0 * (u - 1), 400.0 * u,
                  {0.03, 10.0, 0.0, 0.005, 0.0, 0.0});
        }
        build();
    }
    // The curve of a station at depth z of layer k on a side, its first station when asked.
    StationCurve curve(double z, CurveSide side, bool first = false, int k = 1) {
        return station_curve(STIFF_CLAY_MODEL, place(z, side, first, k), work);
    }
};

// Static loading at z = 60: pu = pw = 681.6; p = 0.5 pu (y / y50)^(1/4) up to 16 y50 = 2.4,
// where it reaches pu (16^(1/4) = 2); the number of cycles becomes 1, so that the last two
// points lie at (16 + 20) / 2 y50 = 2.7 and 1.25 x 16 y50 = 3.0.
TEST_F(StiffClay, StaticCurveAgainstTheFourthRootCurve) {
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 1.0);
    EXPECT_EQ(c.y[1], 0.0);
    EXPECT_EQ(c.p[1], 0.0);
    // Point 2 at 0.00001 x 2.4 = 2.4E-5: 340.8 (1.6E-4)^(1/4) = 38.3292.
    EXPECT_NEAR(c.y[2], 2.4e-5, 1e-12);
    EXPECT_NEAR(c.p[2], 38.3292, 1e-3);
    // Point 12 at 0.1 x 2.4 = 0.24 = 1.6 y50: 340.8 x 1.6^(1/4) = 383.2920.
    EXPECT_NEAR(c.p[12], 383.2920, 1e-3);
    // Point 14 at 1.2 = 8 y50: 340.8 x 8^(1/4) = 573.1550.
    EXPECT_NEAR(c.p[14], 573.1550, 1e-3);
    EXPECT_NEAR(c.y[15], 2.4, 1e-12);
    EXPECT_NEAR(c.y[16], 2.7, 1e-12);
    EXPECT_NEAR(c.y[17], 3.0, 1e-12);
    for (int j = 15; j <= 17; ++j) EXPECT_NEAR(c.p[j], 681.6, 1e-9) << j;
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(c.values.c, 10.0);
    EXPECT_EQ(c.values.ca, 10.0);
    EXPECT_NEAR(c.values.gamma, 0.03, 1e-15);
    EXPECT_EQ(c.values.e50, 0.005);
    EXPECT_EQ(c.values.depth, 60.0);
}

// Cyclic loading with N = 100 (log10 N = 2): yc = 1.25 y50 (16 + 9.6 x 2) = 44 y50 = 6.6, point
// 16 at 30 y50 = 4.5; the deflections scale by 1 + 0.6 x 2 = 2.2: p16 = 340.8 (4.5 / 0.33)^(1/4)
// = 654.90, below pu; point 17 (20^(1/4) = 2.1147) is capped at pu; point 14 at 1.2:
// 340.8 (1.2 / 0.33)^(1/4) = 470.616.
TEST_F(StiffClay, CyclicCurveStretchedByTheNumberOfCycles) {
    SOIL_LAYERS.ISTATIC = 0;
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 100.0);
    EXPECT_NEAR(c.y[16], 4.5, 1e-6);
    EXPECT_NEAR(c.y[17], 6.6, 1e-6);
    EXPECT_NEAR(c.p[16], 654.90, 1e-2);
    EXPECT_LT(c.p[16], 681.6);
    EXPECT_NEAR(c.p[17], 681.6, 1e-9);
    EXPECT_NEAR(c.p[14], 470.616, 1e-3);

    // One cycle gives exactly the static curve.
    SOIL_LAYERS.NCYC = 1.0;
    const StationCurve one = curve(60.0, CurveSide::Excavation);
    SOIL_LAYERS.ISTATIC = 1;
    const StationCurve stat = curve(60.0, CurveSide::Excavation);
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        EXPECT_EQ(one.y[j], stat.y[j]) << j;
        EXPECT_EQ(one.p[j], stat.p[j]) << j;
    }
}

// Any loading code other than 0 and 1 takes the static resistance on the deflections of the
// number of cycles as given, which it leaves unchanged.
TEST_F(StiffClay, OtherLoadingCodeTakesTheStaticFormulaOnCyclicDeflections) {
    SOIL_LAYERS.ISTATIC = 2;
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 100.0);
    EXPECT_NEAR(c.y[16], 4.5, 1e-6);
    EXPECT_NEAR(c.p[16], 681.6, 1e-9);
    EXPECT_NEAR(c.p[14], 573.1550, 1e-3);
}

// With that code and no number of cycles (log10 0) the curve would have no last points, and a
// third of a cycle puts 1.25 x 16 (1 + 0.6 log10 N) y50 short of 16 y50: the curve is refused,
// naming the number of cycles and the fewest it needs, 10^(-1/3).
TEST_F(StiffClay, TooFewCyclesForTheTailGiveNoCurve) {
    SOIL_LAYERS.ISTATIC = 2;
    for (double n : {0.0, 0.3}) {
        SCOPED_TRACE(n);
        SOIL_LAYERS.NCYC = n;
        const CurveRefusal r = curve(60.0, CurveSide::Excavation).refusal;
        ASSERT_NE(r.quantity, nullptr);
        EXPECT_STREQ(r.quantity, "NUMBER OF LOAD CYCLES");
        EXPECT_EQ(r.value, n);
        EXPECT_STREQ(r.need, "MUST BE ABOVE");
        EXPECT_NEAR(r.bound, 0.4641589, 1e-6);
    }
    SOIL_LAYERS.NCYC = 0.5;  // 1 + 0.6 log10 0.5 = 0.8194 > 0.8: the tail lies beyond 16 y50
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).refusal.quantity, nullptr);
}

// Deep enough the flow-around resistance governs: at z = 200 pw = 1432 > 9 c b = 1080.
TEST_F(StiffClay, FlowAroundResistanceCapsTheWedge) {
    EXPECT_NEAR(curve(200.0, CurveSide::Excavation).p[17], 1080.0, 1e-9);
}

// ca is the mean of the strength at the layer's top and at the station: with c rising from 10
// at the top to 20 at 400, at z = 60 c = 11.5 and ca = 10.75, pw = 66 x 10.75 + 21.6 = 731.1.
// Less than 1.0E-5 below the layer's top ca is the strength there.
TEST_F(StiffClay, AverageStrengthDownToTheStation) {
    SOIL_LAYERS.BOTTOM[1].C = 20.0;
    build();
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(c.values.c, 11.5, 1e-12);
    EXPECT_NEAR(c.values.ca, 10.75, 1e-12);
    EXPECT_NEAR(c.p[17], 731.1, 1e-9);
    const StationCurve top = curve(5.0e-6, CurveSide::Excavation);
    EXPECT_EQ(top.values.ca, top.values.c);
}

// A slope of 10 degrees, either way, reduces the excavation side's wedge by
// 1 / (1 + tan 10) = 0.850103; the backfill side keeps it.
TEST_F(StiffClay, ExcavationSlopeEitherWay) {
    for (double beta : {10.0, -10.0}) {
        SCOPED_TRACE(beta);
        SOIL_LAYERS.BETAE = beta;
        EXPECT_NEAR(curve(60.0, CurveSide::Excavation).p[17], 681.6 * 0.850103, 1e-3);
        EXPECT_NEAR(curve(60.0, CurveSide::Backfill).p[17], 681.6, 1e-9);
    }
}

// A continuous wall (s/b = 1.1) of width 24 behind a free height of 120: at z = 60 the
// excavation side resists (2 x 10 + 0.03 x 60) 24 = 523.2, the backfill side, 180 below its
// surface, (20 + 0.03 x 180) 24 = 609.6; y50 takes the unit strip: 2.5 x 0.005 x 12 = 0.15.
TEST_F(StiffClay, ContinuousWall) {
    PY_GENERATION.SPACING_RATIO = 1.1;
    PY_GENERATION.PY_WIDTH = 24.0;
    WALL.XEXC = 120.0;
    const StationCurve e = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(e.p[17], 523.2, 1e-9);
    EXPECT_NEAR(e.y[15], 2.4, 1e-12);
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_NEAR(b.p[17], 609.6, 1e-9);
    EXPECT_EQ(b.values.depth, 180.0);
}

// The layer's sum is the trapezoid of the excavation-side pu of each station and the one
// before, whatever the loading: stations at 30 (pu = 520.8) and 60 (681.6) give
// (520.8 + 681.6) / 2 x 30 = 18036. The backfill side adds nothing.
TEST_F(StiffClay, ResistanceSumOfTheLayer) {
    for (int istatic : {1, 0, 2}) {
        SCOPED_TRACE(istatic);
        SOIL_LAYERS.ISTATIC = istatic;
        PY_STATIONS.Z[2] = 30.0;
        curve(30.0, CurveSide::Excavation, true);
        EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
        curve(30.0, CurveSide::Backfill, true);
        curve(60.0, CurveSide::Excavation);
        curve(60.0, CurveSide::Backfill);
        EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 18036.0, 1e-8);
    }
}

// The first station of layer 2 stores its strength as the average for the equivalent depth,
// which it asks for; with no resistance above, the equivalent depth is 0 and the resistance
// depth is the depth within the layer: z = 460 - 400 = 60 gives the curve of z = 60 above.
TEST_F(StiffClay, FirstStationOfALayerBelowTheFirst) {
    const StationCurve c = curve(460.0, CurveSide::Excavation, true, 2);
    EXPECT_EQ(STATION_SOIL.ca, 10.0);
    EXPECT_EQ(STATION_SOIL.c, 10.0);
    EXPECT_EQ(STATION_SOIL.z0, 460.0);
    EXPECT_EQ(STATION_SOIL.b, 12.0);
    EXPECT_EQ(EQUIVALENT_DEPTHS.EQ_DEPTH[2], 0.0);
    EXPECT_NEAR(c.p[16], 681.6, 1e-9);
    EXPECT_NEAR(c.p[12], 383.2920, 1e-3);
    EXPECT_EQ(c.values.depth, 460.0);
}

// E50 entered as 0 takes its default by strength: 0.011 below 1000 lb/ft^2 (6.9444447 psi),
// 0.007 below 2000, 0.005 below 4000, then 0.004; in SI units by kPa; 0.004 with any other
// unit code.
TEST_F(StiffClay, DefaultE50ByStrength) {
    struct Case {
        int units;
        double c;
        float e50;
    } cases[] = {
        {1, 6.9, 0.011f},   {1, 6.9444447f, 0.007f}, {1, 13.0, 0.007f}, {1, 20.0, 0.005f},
        {1, 30.0, 0.004f},  {2, 47.0, 0.011f},       {2, 95.0, 0.007f}, {2, 191.0, 0.005f},
        {2, 200.0, 0.004f}, {3, 1.0, 0.004f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        CONTROL.IUNITS = k.units;
        for (int u = 1; u <= 2; ++u) {
            SOIL_LAYERS.TOP[u].C = SOIL_LAYERS.BOTTOM[u].C = k.c;
            SOIL_LAYERS.TOP[u].E50 = SOIL_LAYERS.BOTTOM[u].E50 = 0.0;
        }
        build();
        EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(k.e50));
    }
}

}  // namespace
}  // namespace korvan

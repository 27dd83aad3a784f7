#include "soil_curves/soft_clay.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "soil_curves/equivalent_depth.h"
#include "soil_curves/profile_tables.h"
#include "soil_curves/soft_clay_test_support.h"
#include "soil_curves/station_curve.h"
#include "soil_curves/station_place.h"

namespace korvan {
namespace {

// Soft clay of c = 3 psi, gamma' = 0.025 lb/in^3 and E50 = 0.01 from the top of the wall down,
// in English units, with nothing retained (free height 0): at depth z below the surface the
// bearing factor is Np = 3 + 0.025 z / 3 + 0.5 z / 12, which reaches 9 at zr = 6 x 3 x 12 /
// (0.025 x 12 + 1.5) = 120. A pile of width 12 at a spacing of 4 widths: not a continuous wall.
class SoftClay : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        WALL = Wall{};
        testing_soil::soft_clay_block(0.0, {{200.0, 3.0}, {200.0, 3.0}});
        ASSERT_TRUE(build_profile_tables(1000.0, 0.035999998450279236, 0.1));
        assign_stations();
        PY_GENERATION = PyGeneration{};
        PyGeneration& g = PY_GENERATION;
        g.PY_WIDTH = 12.0;
        g.SPACING_RATIO = 4.0;
        g.DZMIN = 1.0e-6;
        g.YMIN = 1.0e-14;
        EQUIVALENT_DEPTHS = EquivalentDepths{};
    }
    // The curve of a station at depth z of layer 1 on a side, its first station when asked.
    StationCurve curve(double z, CurveSide side, bool first = false) {
        PY_STATIONS.Z[3] = z;
        StationPlace at = station_place(1, 3, side);
        at.first = first;
        return station_curve(SOFT_CLAY_MODEL, at, work);
    }
    LayerWork work;
};

// Static curve at z = 60 (above zr): Np = 3 + 0.5 + 2.5 = 6, pu = 6 x 3 x 12 = 216;
// y50 = 2.5 x 0.01 x 12 = 0.3; p = 0.5 pu (y / y50)^(1/3) up to 8 y50, then pu.
TEST_F(SoftClay, StaticCurveAboveTheFlowAroundDepth) {
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_EQ(c.y[1], 0.0);
    EXPECT_EQ(c.p[1], 0.0);
    EXPECT_NEAR(c.y[16], 2.4, 1e-12);  // 8 y50
    EXPECT_NEAR(c.y[17], 2.88, 1e-6);  // 9.6 y50
    // Point 8 at 0.1 x 2.4 = 0.24 = 0.8 y50: 108 x 0.8^(1/3) = 100.258.
    EXPECT_NEAR(c.p[8], 100.2583, 1e-3);
    // Point 11 at 0.72 = 2.4 y50: 108 x 2.4^(1/3) = 144.598.
    EXPECT_NEAR(c.p[11], 144.5975, 1e-3);
    // Point 16 at 8 y50 still on the cube root: 108 x 2; beyond it pu.
    EXPECT_NEAR(c.p[16], 216.0, 1e-4);
    EXPECT_NEAR(c.p[17], 216.0, 1e-12);
    // The secant of the cube root at YMIN: 0.5 pu / y50 (y50 / YMIN)^(2/3).
    EXPECT_NEAR(c.modulus / (360.0 * std::pow(0.3e14, 2.0 / 3.0)), 1.0, 1e-6);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(c.values.c, 3.0);
    EXPECT_NEAR(c.values.gamma, 0.025, 1e-15);
    EXPECT_EQ(c.values.e50, 0.01);
    EXPECT_EQ(c.values.depth, 60.0);
}

// Cyclic loading beyond 3 y50 = 0.9: above zr the line from 0.72 pu towards 0.72 pu z / zr at
// 15 y50: at 9.6 y50 = 2.88, 155.52 + (2.88 - 0.9)(77.76 - 155.52) / 3.6 = 112.752 (with 0.72
// in single precision); below zr (z = 150: Np = 10.5, pu = 9 x 36 = 324) 0.72 pu = 233.28.
TEST_F(SoftClay, CyclicCurveAboveAndBelowTheFlowAroundDepth) {
    SOIL_LAYERS.ISTATIC = 0;
    const StationCurve above = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(above.p[17], 112.752, 1e-4);
    EXPECT_NEAR(above.p[11], 144.5975, 1e-3);  // 2.4 y50: still the cube root
    const StationCurve below = curve(150.0, CurveSide::Excavation);
    for (int j = 12; j <= 17; ++j) EXPECT_NEAR(below.p[j], 324.0 * 0.72, 1e-4) << j;
    EXPECT_NEAR(below.p[11], 162.0 * std::cbrt(2.4), 1e-3);
    // Any other code is cyclic too.
    SOIL_LAYERS.ISTATIC = 2;
    EXPECT_NEAR(curve(60.0, CurveSide::Excavation).p[17], 112.752, 1e-4);
}

// The curve's constants are single-precision values widened, and the results show it:
//  - the deflections are 8 y50 times the factors 0.00025 ... 1.2 as single-precision numbers
//    (8 y50 itself is point 16, whose factor is 1);
//  - the cube root takes 1/3 as 0.3333333432674408, so at 8 y50 (y/y50 = 8 exactly) the static
//    curve gives 108 x 8^0.3333333432674408 = 216 (1 + 9.934107E-9 ln 8) = 216 + 4.462E-6,
//    where 1/3 in double precision would give 216;
//  - the initial modulus takes 2/3 as 0.6666666865348816: over 360 (y50 / YMIN)^(2/3) it is
//    (3E13)^1.9868215E-8 = 1 + 6.16555E-7;
//  - the cyclic plateau below zr (z = 150, pu = 9 x 3 x 12 = 324) is 0.7200000286102295 x 324.
TEST_F(SoftClay, SinglePrecisionConstantsOfTheCurve) {
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    const float factors[CURVE_POINTS + 1] = {0.0f,  0.0f,  0.00025f, 0.0025f, 0.0075f, 0.02f,
                                             0.04f, 0.06f, 0.1f,     0.15f,   0.225f,  0.3f,
                                             0.4f,  0.5f,  0.65f,    0.8f,    1.0f,    1.2f};
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        EXPECT_EQ(c.y[j], c.y[16] * static_cast<double>(factors[j])) << j;
    }
    EXPECT_NEAR(c.p[16] - 216.0, 4.462e-6, 1e-9);
    const double secant = 360.0 * std::pow(0.3 / 1.0e-14, 2.0 / 3.0);
    EXPECT_NEAR(c.modulus / secant - 1.0, 6.16555e-7, 1e-11);
    SOIL_LAYERS.ISTATIC = 0;
    const StationCurve below = curve(150.0, CurveSide::Excavation);
    for (int j = 12; j <= CURVE_POINTS; ++j) EXPECT_EQ(below.p[j], 0.7200000286102295 * 324.0) << j;
}

// The E50 defaults switch at single-precision limits: 500 lb/ft^2 is 3.4722223 psi, whose
// single-precision value is 3.472222328186035, so a strength of 3.4722223 in double precision
// still lies below it (0.02), and the widened limit itself does not (0.01).
TEST_F(SoftClay, DefaultE50AtItsSinglePrecisionLimit) {
    for (int j = 1; j <= 4; ++j) {
        STRENGTH_CURVE.POINT[j].E50 = 0.0;
        STRENGTH_CURVE.POINT[j].C = 3.4722223;
    }
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.02f));
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].C = 3.472222328186035;
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.01f));
}

// A continuous wall (s/b below 1.1, here 1.1 exactly in double precision): pu = (gamma z0 + 2c) b
// on the excavation side, (sigma_v + 2c) b on the backfill side with the overburden stress of the
// soil layers at the backfill depth; y50 takes the unit strip. On a wall of width 24 at z = 60
// behind a free height of 120: excavation (1.5 + 6) 24 = 180, backfill at 180 below the surface
// (0.025 x 180 + 6) 24 = 252; y50 = 2.5 x 0.01 x 12 = 0.3.
TEST_F(SoftClay, ContinuousWall) {
    PY_GENERATION.SPACING_RATIO = 1.1;
    PY_GENERATION.PY_WIDTH = 24.0;
    WALL.XEXC = 120.0;
    const StationCurve e = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(e.p[17], 180.0, 1e-9);
    EXPECT_NEAR(e.y[16], 2.4, 1e-12);
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_NEAR(b.p[17], 252.0, 1e-9);
    EXPECT_EQ(b.values.depth, 180.0);
    // s/b just above 1.1 in single precision is a pile again: Np = 3 + 0.5 + 1.25, pu = 342.
    PY_GENERATION.SPACING_RATIO = 1.1000001;
    EXPECT_NEAR(curve(60.0, CurveSide::Excavation).p[17], 342.0, 1e-9);
}

// A positive excavation slope of 10 degrees reduces Np on the excavation side by
// 1 / (1 + tan 10) = 0.850103; the backfill side and a negative slope keep it.
TEST_F(SoftClay, ExcavationSlope) {
    SOIL_LAYERS.BETAE = 10.0;
    const StationCurve e = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(e.p[17], 216.0 * 0.850103, 1e-3);
    EXPECT_EQ(PY_GENERATION.YMIN, 1.0e-14);
    EXPECT_NEAR(curve(60.0, CurveSide::Backfill).p[17], 216.0, 1e-9);
    SOIL_LAYERS.BETAE = -10.0;
    EXPECT_NEAR(curve(60.0, CurveSide::Excavation).p[17], 216.0, 1e-9);
}

// Np above 9 at depth gives 9 c b whatever the slope.
TEST_F(SoftClay, CapOfTheBearingFactor) {
    SOIL_LAYERS.BETAE = 10.0;
    // z = 200: Np = 3 + 1.6667 + 8.3333 = 13, times 0.85 = 11.05, still above 9.
    EXPECT_NEAR(curve(200.0, CurveSide::Excavation).p[17], 324.0, 1e-9);
}

// E50 entered as 0 takes its default by strength: 0.02 below 3.4722223 psi (500 lb/ft^2).
TEST_F(SoftClay, DefaultE50) {
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].E50 = 0.0;
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.02f));
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].C = 5.0;
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.01f));
    CONTROL.IUNITS = 2;  // 5 kPa is far below 500 lb/ft^2
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.02f));
    CONTROL.IUNITS = 3;
    EXPECT_EQ(curve(60.0, CurveSide::Excavation).values.e50, static_cast<double>(0.004f));
}

// The backfill side uses the excavation side's soil values of the station.
TEST_F(SoftClay, BackfillTakesTheExcavationSidesValues) {
    WALL.XEXC = 120.0;
    const StationCurve e = curve(60.0, CurveSide::Excavation);
    // The strength at the backfill depth is not read again: change the curve in between.
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].C = 6.0;
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_EQ(b.values.c, 3.0);
    // z = 180 on the backfill side: Np = 3 + 1.5 + 7.5 = 12, capped: pu = 324.
    EXPECT_NEAR(b.p[17], 324.0, 1e-9);
    EXPECT_NEAR(e.p[17], 216.0, 1e-9);
}

// The resistance sum of a layer: 0 at its first station, then pu times the spacing to the
// station before for static loading, 0.72 pu (z / zr) for cyclic loading above zr, nothing for
// any other loading code.
TEST_F(SoftClay, ResistanceSumOfTheLayer) {
    PY_STATIONS.Z[2] = 30.0;
    curve(30.0, CurveSide::Excavation, true);
    EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
    curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 216.0 * 30.0, 1e-9);
    curve(60.0, CurveSide::Backfill);  // the backfill side adds nothing
    EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 216.0 * 30.0, 1e-9);
    SOIL_LAYERS.ISTATIC = 0;
    curve(30.0, CurveSide::Excavation, true);
    curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.72 * 216.0 * 0.5 * 30.0, 1e-3);
    // Below zr the whole cyclic share: stations at 150 and 180 (pu = 324), 0.72 x 324 x 30.
    curve(150.0, CurveSide::Excavation, true);
    PY_STATIONS.Z[2] = 150.0;
    curve(180.0, CurveSide::Excavation);
    EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.7200000286102295 * 324.0 * 30.0);
    SOIL_LAYERS.ISTATIC = 2;
    curve(30.0, CurveSide::Excavation, true);
    curve(60.0, CurveSide::Excavation);
    EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
}

// The equivalent depth below soft clay, for c = 3, gamma = 0.025, b = 12: zr = 120,
// a = 0.15 + 0.75 = 0.9, B = 108, static integral to zr 0.9 x 14400 + 108 x 120 = 25920.
TEST(EquivalentDepth, BelowSoftClay) {
    SOIL_LAYERS = SoilLayers{};
    SOIL_LAYERS.ISTATIC = 1;
    PY_LAYERS = PyLayers{};
    PY_LAYERS.PY_LAYER_TYPES[2] = 1;
    PY_LAYERS.PY_LAYER_TYPES[3] = 9;  // any code outside 1 to 7 is soft clay
    STATION_SOIL = StationSoil{};
    STATION_SOIL.b = 12.0;
    STATION_SOIL.c = 3.0;
    STATION_SOIL.gamma = 0.025;
    EquivalentDepths& e = EQUIVALENT_DEPTHS;
    e = EquivalentDepths{};
    struct Case {
        int istatic;
        double s;
        double depth;
    } cases[] = {
        {1, 0.0, 0.0},
        // The root of 0.9 z^2 + 108 z = 10000: (sqrt(11664 + 36000) - 108) / 1.8.
        {1, 10000.0, 61.28935},
        // Beyond zr at the rate 9 c b = 324: 120 + 4080 / 324.
        {1, 30000.0, 132.59259},
        // Cyclic: 0.72 (0.3 x 14400 / 3 + 6480 + 3 x 14400 / 6) = 0.72 x 15120 = 10886.4 up to zr,
        // then the rate 0.72 x 324: 120 + 9113.6 / 233.28.
        {0, 20000.0, 159.06722},
        // Below the cyclic integral the static root: (sqrt(11664 + 18000) - 108) / 1.8.
        {0, 5000.0, 35.68467},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.s);
        SOIL_LAYERS.ISTATIC = c.istatic;
        e.PU_INTEGRAL[1] = c.s / 2.0;
        e.PU_INTEGRAL[2] = c.s / 2.0;
        EQDEPTH(3);
        EXPECT_NEAR(e.EQ_DEPTH[3], c.depth, 2e-4);
        e.PU_INTEGRAL[2] = 0.0;
        e.PU_INTEGRAL[1] = c.s;
        EQDEPTH(2);
        EXPECT_NEAR(e.EQ_DEPTH[2], c.depth, 2e-4);
    }
}

// A station of layer 2 measures its resistance depth from the equivalent depth of the layer's
// top; its heading shows the real depth.
TEST_F(SoftClay, LayerBelowTheFirstUsesTheEquivalentDepth) {
    EQUIVALENT_DEPTHS.PU_INTEGRAL[1] = 30000.0;  // equivalent depth 132.59 (see above)
    PY_STATIONS.Z[8] = 250.0;
    StationPlace at = station_place(2, 8, CurveSide::Excavation);
    ASSERT_EQ(PY_LAYERS.PY_LAYER_TOP[2], 200.0);
    at.first = true;
    const StationCurve c = station_curve(SOFT_CLAY_MODEL, at, work);
    EXPECT_NEAR(EQUIVALENT_DEPTHS.EQ_DEPTH[2], 132.59259, 2e-4);
    // z = 132.59 + 50 = 182.59: above the cap already, pu = 324.
    EXPECT_NEAR(c.p[17], 324.0, 1e-9);
    EXPECT_EQ(c.values.depth, 250.0);
    // With little resistance above, z = EQ + 50 lies above zr: S = 0 gives z = 50,
    // Np = 3 + 0.4167 + 2.0833 = 5.5, pu = 198.
    EQUIVALENT_DEPTHS.PU_INTEGRAL[1] = 0.0;
    EXPECT_NEAR(station_curve(SOFT_CLAY_MODEL, at, work).p[17], 198.0, 1e-9);
}

}  // namespace
}  // namespace korvan

#include "soil_curves/sand.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "soil_curves/friction_soil_test_support.h"
#include "soil_curves/station_curve.h"
#include "soil_curves/station_place.h"

namespace korvan {
namespace {

constexpr double SP_PI = static_cast<double>(3.1416f);

// Sand of phi = 30 degrees and gamma' = 0.06 lb/in^3 from the top of the wall down, no modulus
// entered, in English units, nothing retained (free height 0), static loading: input layers 1
// (0 to 500) and 2 (500 to 1000). A pile of width 12 at a spacing of 4 widths.
//
// The angles (pi as 3.1416): alpha = 15, beta = 60 degrees, K0 = 0.4, Ka = tan^2 30 = 1/3,
// Kp = 3; tan phi = 0.57735, sin beta = 0.86603, tan beta = 1.73205, tan alpha = 0.26795,
// tan(beta - phi) = 0.57735, cos alpha = 0.96593. The default modulus (gamma above 0.045):
// (0.4168 x 30 - 8.1254) x 30 - 83.664 = 47.694 lb/in^3.
class Sand : public ::testing::Test {
  protected:
    void SetUp() override {
        const LayerValues sand = {0.06, 0.0, 30.0, 0.0, 0.0, 0.0};
        ASSERT_TRUE(testing_soil::layered_soil({{SAND, 500.0, sand}, {SAND, 500.0, sand}}, 1000.0));
    }
    // The curve of a station at depth z of layer k (station 3 of layer 1 or 8 of layer 2) on a
    // side, its layer's first station when asked.
    StationCurve curve(double z, CurveSide side = CurveSide::Excavation, int k = 1,
                       bool first = false) {
        const int s = k == 1 ? 3 : 8;
        PY_STATIONS.Z[s] = z;
        StationPlace at = station_place(k, s, side);
        at.first = first;
        return station_curve(SAND_MODEL, at, work);
    }
    LayerWork work;
};

// z = 60 (z/b = 5): the wedge governs.
//   pst = 0.06 x 60 [24 x 0.57735 x 0.86603 / (0.57735 x 0.96593) + 24 x 1.73205 (0.5 - 0.26795)
//         + 3 (12 + 60 x 1.73205 x 0.26795) - 12/3] = 3.6 [21.518 + 9.646 + 119.538 - 4]
//       = 528.13;
//   psd = 12 x 0.06 x 60 [(1/3)(1.73205^8 - 1) + 0.4 x 0.57735 x 1.73205^4]
//       = 43.2 [80/3 + 2.0785] = 1241.85.
// A = 0.88 and B = 0.50 at z/b = 5; pu = 464.756, pm = 264.066; ym = 12/60 = 0.2, yu = 0.45.
// m = (464.756 - 264.066)/0.25 = 802.761, n = 264.066/(802.761 x 0.2) = 1.64474,
// C = 264.066/0.2^(1/n) = 702.565; k z = 47.694 x 60 = 2861.64, so that
// yk = (702.565/2861.64)^(n/(n-1)) = 0.027801, below ym/5: the points start at ye = yk.
TEST_F(Sand, WedgeGovernsAndThePowerLawStartsAtYk) {
    const StationCurve c = curve(60.0);
    EXPECT_EQ(c.refusal.quantity, nullptr);
    EXPECT_NEAR(c.values.pst, 528.1322, 1e-3);
    EXPECT_NEAR(c.values.psd, 1241.8502, 1e-3);
    EXPECT_EQ(c.values.ps, c.values.pst);
    EXPECT_NEAR(c.values.a_factor, 0.88, 1e-7);
    EXPECT_NEAR(c.values.b_factor, 0.50, 1e-7);
    EXPECT_NEAR(c.values.kpy, 47.6940, 1e-4);
    EXPECT_EQ(c.values.continuous, false);
    EXPECT_EQ(c.y[1], 0.0);
    EXPECT_EQ(c.p[1], 0.0);
    EXPECT_NEAR(c.y[2], 0.027801 / 2.0, 1e-6);
    EXPECT_NEAR(c.y[3], 0.027801, 1e-6);
    // At yk the initial line and the power law meet: 2861.64 x 0.027801.
    EXPECT_NEAR(c.p[3], 79.556, 1e-2);
    // Point 8 at ye + (ym - ye) x 5/10 = 0.113900: C y^(1/n) = 187.523.
    EXPECT_NEAR(c.y[8], 0.113900, 1e-6);
    EXPECT_NEAR(c.p[8], 187.523, 1e-2);
    EXPECT_EQ(c.y[13], 0.2);
    EXPECT_NEAR(c.p[13], 264.0661, 1e-3);  // pm
    EXPECT_NEAR(c.y[14], (0.45 + 0.4) / 3.0, 1e-15);
    EXPECT_NEAR(c.y[16], 0.45, 1e-15);
    EXPECT_NEAR(c.p[16], 464.7564, 1e-3);  // pu
    EXPECT_NEAR(c.y[17], 0.45 * 1.2, 1e-7);
    EXPECT_NEAR(c.p[17], 464.7564, 1e-3);
    EXPECT_EQ(c.offset, 0.0);
    enter_sand(1);
    EXPECT_EQ(PY_GENERATION.PY_PI, SP_PI);
}

// z = 12 (z/b = 1): pst = 39.557, psd = 248.370, A = 2.11, B = 1.54, pu = 83.466, pm = 60.918,
// n = 3.37719, C = 98.1105, k z = 572.33, yk = 0.081634 lies above ym/5 = 0.04: the points start
// at ye = ym/10 = 0.02 and step by 0.018. Points up to yk stay on the initial line
// (point 6 at 0.074: 572.33 x 0.074 = 42.352), beyond it the power law (point 9 at 0.128:
// 98.1105 x 0.128^(1/n) = 53.377).
TEST_F(Sand, PointsStartAtATenthOfYmWhenYkIsLarge) {
    const StationCurve c = curve(12.0);
    EXPECT_NEAR(c.values.pst, 39.5573, 1e-3);
    EXPECT_NEAR(c.values.psd, 248.3700, 1e-3);
    EXPECT_NEAR(c.values.a_factor, 2.11, 1e-6);
    EXPECT_NEAR(c.values.b_factor, 1.54, 1e-6);
    EXPECT_NEAR(c.y[2], 0.01, 1e-15);
    EXPECT_NEAR(c.y[3], 0.02, 1e-15);
    EXPECT_NEAR(c.p[3], 11.4466, 1e-3);
    EXPECT_NEAR(c.y[6], 0.074, 1e-15);
    EXPECT_NEAR(c.p[6], 42.3523, 1e-3);
    EXPECT_NEAR(c.p[9], 53.3773, 1e-3);
    EXPECT_NEAR(c.p[13], 60.9183, 1e-3);
    EXPECT_NEAR(c.p[17], 83.4660, 1e-3);
}

// An entered modulus of 5 at z = 12: k z = 60 and yk = (98.1105/60)^(n/(n-1)) = 2.011, beyond
// yu. The points are rescaled: ym = 0.2 (83.466/60)/0.45 = 0.618266, yu = 83.466/60 = 1.391100,
// yk = ye = ym/10. The initial line governs up to yu, where it reaches pu: at ym the straight
// part would give pm = 60.918, the line 60 x 0.618266 = 37.096.
TEST_F(Sand, SoftInitialLineRescalesTheDeflections) {
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].KPY = 5.0;
    const StationCurve c = curve(12.0);
    EXPECT_EQ(c.values.kpy, 5.0);
    EXPECT_NEAR(c.y[3], 0.0618266, 1e-6);
    EXPECT_NEAR(c.y[13], 0.618266, 1e-5);
    EXPECT_NEAR(c.p[13], 37.0960, 1e-3);
    EXPECT_NEAR(c.y[16], 1.391100, 1e-5);
    EXPECT_NEAR(c.p[16], 83.4660, 1e-3);
    EXPECT_NEAR(c.y[17], 1.669319, 1e-5);
    EXPECT_NEAR(c.p[17], 83.4660, 1e-3);
    for (int j = 2; j <= 16; ++j) EXPECT_NEAR(c.p[j], 60.0 * c.y[j], 1e-9) << j;
}

// An excavation ground sloping at 20 degrees (either way): t = tan(20/57.2958) tan 60 = 0.63041,
// u = 0.38666, f = (4u - 3) u^2 + 1 = 0.78275; at z = 12 the wedge falls from 39.557 to
//   pst = 0.72 [f 4.8 x 0.89658 + f 4.8 x 1.73205 x 0.23205
//               + 3 (12 + 12 x 0.46410/1.63041)/1.63041 - 4]
//       = 0.72 [3.3686 + 1.5101 + 28.3656 - 4] = 21.056.
// The backfill side keeps the level wedge.
TEST_F(Sand, SlopingExcavationGround) {
    for (double slope : {20.0, -20.0}) {
        SOIL_LAYERS.BETAE = slope;
        EXPECT_NEAR(curve(12.0).values.pst, 21.0557, 1e-3) << slope;
        EXPECT_NEAR(curve(12.0, CurveSide::Backfill).values.pst, 39.5573, 1e-3) << slope;
    }
}

// ISTATIC 0 and 2 both take the cyclic tables: at z/b = 1, A = 1.07 and B = 0.83.
TEST_F(Sand, CyclicTables) {
    for (int code : {0, 2}) {
        SOIL_LAYERS.ISTATIC = code;
        const StationCurve c = curve(12.0);
        EXPECT_NEAR(c.values.a_factor, 1.07, 1e-6) << code;
        EXPECT_NEAR(c.values.b_factor, 0.83, 1e-6) << code;
        EXPECT_NEAR(c.p[17], 1.07 * 39.5573, 1e-3) << code;
    }
}

// A continuous wall (s/b = 1.1 exactly) of width 24 behind a free height of 120: the Coulomb
// passive value with wall friction phi/2 = 15 degrees,
//   Kc = cos^2 30 / (cos 15 (1 - sqrt(sin 45 sin 30 / cos 15))^2)
//      = 0.75 / (0.96593 (1 - 0.60501)^2) = 4.97653;
// excavation side at z0 = 60: ps = 60 x 0.06 x 24 x Kc = 429.972; backfill side 180 below its
// surface: ps = 24 Kc sigma_v = 24 Kc 0.06 x 180 = 1289.915. The strip of 12 sets the
// deflections (ym = 0.2, yu = 0.45) and the depth ratio of A.
TEST_F(Sand, ContinuousWall) {
    PY_GENERATION.SPACING_RATIO = 1.1;
    PY_GENERATION.PY_WIDTH = 24.0;
    WALL.XEXC = 120.0;
    const StationCurve e = curve(60.0);
    EXPECT_TRUE(e.values.continuous);
    EXPECT_NEAR(e.values.ps, 429.9718, 1e-3);
    EXPECT_NEAR(e.values.a_factor, 0.88, 1e-7);  // 60/12 = 5
    EXPECT_EQ(e.y[13], 0.2);
    EXPECT_NEAR(e.y[16], 0.45, 1e-15);
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_NEAR(b.values.ps, 1289.9153, 1e-3);
    EXPECT_EQ(b.values.depth, 180.0);
    // A slope steeper than phi leaves the root of the passive value negative.
    SOIL_LAYERS.BETAE = -35.0;
    const StationCurve steep = curve(60.0);
    EXPECT_STREQ(steep.refusal.quantity, "SLOPE OF THE EXCAVATION GROUND (DEGREES)");
    EXPECT_EQ(steep.refusal.value, 35.0);
    EXPECT_NEAR(steep.refusal.bound, 30.0, 1e-9);
}

// The continuous wall of width 24 in front of excavation ground sloping at 15 degrees (either
// way): the passive wedge of the excavation side rises against the slope,
//   Kc = cos^2 30 / (cos 15 (1 - sqrt(sin 45 sin(30 - 15) / (cos 15 cos 15)))^2)
//      = 0.75 / (0.96593 (1 - sqrt(0.70711 x 0.25882 / 0.93301))^2)
//      = 0.75 / (0.96593 (1 - 0.44289)^2) = 2.50172,
// so that ps = 60 x 0.06 x 24 x 2.50172 = 216.149; the backfill side keeps level ground
// (1289.915, as without the slope).
TEST_F(Sand, ContinuousWallBelowSlopingGround) {
    PY_GENERATION.SPACING_RATIO = 1.1;
    PY_GENERATION.PY_WIDTH = 24.0;
    WALL.XEXC = 120.0;
    for (double slope : {15.0, -15.0}) {
        SOIL_LAYERS.BETAE = slope;
        EXPECT_NEAR(curve(60.0).values.ps, 216.1487, 1e-3) << slope;
        EXPECT_NEAR(curve(60.0, CurveSide::Backfill).values.ps, 1289.9153, 1e-3) << slope;
    }
}

// Below the first layer the wedge and flow take the equivalent depth, A and B the real depth:
// at D = 524 in layer 2 (top 500) with an equivalent depth of 0, z = 24 gives pst = 112.149
// while A = 0.88 (524/12 is far beyond 6; at z/b = 2 it would be 1.48): pu = 98.691.
TEST_F(Sand, LayerBelowTheFirstUsesTheEquivalentDepth) {
    const StationCurve c = curve(524.0, CurveSide::Excavation, 2);
    EXPECT_NEAR(c.values.pst, 112.1492, 1e-3);
    EXPECT_NEAR(c.values.a_factor, 0.88, 1e-7);
    EXPECT_NEAR(c.p[17], 98.6913, 1e-3);
    EXPECT_EQ(c.values.depth, 524.0);  // the printed depth is z0
}

// The layer's integral of pu: trapezoids between its stations and the last station's pu down to
// the layer's bottom; p17 is pu at every station here.
TEST_F(Sand, ResistanceIntegralOfTheLayer) {
    const double* z = PY_STATIONS.Z;
    double pu[6] = {};
    for (int s = 1; s <= 5; ++s) {
        const StationPlace at = station_place(1, s, CurveSide::Excavation);
        pu[s] = station_curve(SAND_MODEL, at, work).p[17];
    }
    double expected = 0.0;
    for (int s = 2; s <= 5; ++s) expected += 0.5 * (pu[s - 1] + pu[s]) * (z[s] - z[s - 1]);
    expected += pu[5] * (500.0 - z[5]);
    EXPECT_DOUBLE_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], expected);
    // The backfill side adds nothing.
    station_curve(SAND_MODEL, station_place(1, 5, CurveSide::Backfill), work);
    EXPECT_DOUBLE_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], expected);
}

// The friction terms of the station stay in STATION_SOIL for the equivalent depth.
TEST_F(Sand, StationSoil) {
    curve(60.0);
    const StationSoil& ss = STATION_SOIL;
    const double phi = 30.0 * SP_PI / 180.0;
    EXPECT_EQ(ss.phi, phi);
    EXPECT_EQ(ss.alpha, phi / 2.0);
    EXPECT_EQ(ss.beta, SP_PI / 4.0 + phi / 2.0);
    EXPECT_EQ(ss.K0, static_cast<double>(0.4f));
    EXPECT_NEAR(ss.Ka, 1.0 / 3.0, 1e-5);
    EXPECT_NEAR(ss.Kp, 3.0, 1e-4);
    EXPECT_EQ(ss.z0, 60.0);
    EXPECT_EQ(ss.b, 12.0);
}

// The default modulus (phi as PYGEN converts it, degrees x 3.1416 / 180).
TEST(SandModulus, Defaults) {
    const auto rad = [](double degrees) { return degrees * SP_PI / 180.0; };
    struct Case {
        int units;
        double phi, gamma, kpy;
    } cases[] = {
        // (0.4168 x 30 - 8.1254) x 30 - 83.664
        {1, 30.0, 0.06, 47.694},
        // ((0.0166 x 30 - 1.55262) x 30 + 58.42955) x 30 - 769.18353
        {1, 30.0, 0.04, 34.5450},
        // below 27.6423 degrees: 10.206787 x 20 / 27.6423 and 10.206726 x 20 / 27.6423
        {1, 20.0, 0.06, 7.38490},
        {1, 20.0, 0.04, 7.38486},
        // above 45 degrees
        {1, 50.0, 0.04, 228.76556},
        {1, 50.0, 0.07, 394.71298},
        // SI: the English value times 271.44714, the unit weight against 12.225
        {2, 30.0, 18.0, 47.694 * 271.44714},
        {2, 30.0, 10.0, 34.5450 * 271.44714},
        {2, 50.0, 10.0, 62097.7578125},
        {2, 50.0, 18.0, 107143.7109375},
    };
    CONTROL = Control{};
    for (const Case& c : cases) {
        CONTROL.IUNITS = c.units;
        EXPECT_NEAR(default_sand_modulus(rad(c.phi), c.gamma, 0.0), c.kpy, 2e-5 * c.kpy)
            << c.units << " " << c.phi << " " << c.gamma;
    }
    // The two curves below 27.6423 degrees, and the SI values above 45 degrees against the
    // English ones times 271.44714, differ by less than that tolerance: held to their own digits.
    // 10.206787 x 20 / 27.6423 = 204.13574 / 27.6423 = 7.3849045 (heavy),
    // 10.206726 x 20 / 27.6423 = 204.13452 / 27.6423 = 7.3848603 (light).
    CONTROL.IUNITS = 1;
    EXPECT_NEAR(default_sand_modulus(rad(20.0), 0.06, 0.0), 7.3849045, 1e-6);
    EXPECT_NEAR(default_sand_modulus(rad(20.0), 0.04, 0.0), 7.3848603, 1e-6);
    // SI above 45 degrees: 228.76556 x 271.44714 = 62097.757 and 394.71298 x 271.44714 =
    // 107143.710, each held as its single-precision value, 62097.7578125 and 107143.7109375
    // (multiples of 2^-8 and 2^-7 at these magnitudes).
    CONTROL.IUNITS = 2;
    EXPECT_EQ(default_sand_modulus(rad(50.0), 10.0, 0.0), 62097.7578125);
    EXPECT_EQ(default_sand_modulus(rad(50.0), 18.0, 0.0), 107143.7109375);
    CONTROL.IUNITS = 3;  // no unit system: the modulus stays as given
    EXPECT_EQ(default_sand_modulus(rad(30.0), 0.06, -2.0), -2.0);
}

// Soil values that give no curve are refused, naming the value: a friction angle of 0 (where
// the wedge and flow vanish and the power law divides by zero), no unit weight (sand entered
// with its buoyant weight below the water table: 0.03 - 0.036 < 0), and no modulus.
TEST_F(Sand, RefusedSoilValues) {
    for (int j = 1; j <= 4; ++j) STRENGTH_CURVE.POINT[j].PHI = 0.0;
    StationCurve c = curve(60.0);
    EXPECT_STREQ(c.refusal.quantity, "FRICTION ANGLE (DEGREES)");
    EXPECT_EQ(c.refusal.value, 0.0);
    EXPECT_STREQ(c.refusal.need, "MUST BE ABOVE");

    SetUp();
    for (int u = 1; u <= 2; ++u) SOIL_LAYERS.TOP[u].GAM = 0.03;
    SOIL_LAYERS.ZWB = 0.0;
    ASSERT_TRUE(testing_soil::build_profile(1000.0));
    c = curve(60.0);
    EXPECT_STREQ(c.refusal.quantity, "EFFECTIVE UNIT WEIGHT");
    EXPECT_NEAR(c.refusal.value, 0.03 - 0.036, 1e-8);

    SetUp();
    CONTROL.IUNITS = 3;
    c = curve(60.0);
    EXPECT_STREQ(c.refusal.quantity, "SUBGRADE MODULUS");
    EXPECT_EQ(c.refusal.value, 0.0);
}

}  // namespace
}  // namespace korvan

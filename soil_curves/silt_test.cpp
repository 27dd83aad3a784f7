#include "soil_curves/silt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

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

// Silt of c = 10 psi, phi = 32 degrees and gamma' = 0.05 lb/in^3 from the top of the wall down,
// no modulus entered, English units, nothing retained, static loading, one input layer from 0 to
// 1000. A pile of width 12 at a spacing of 4 widths.
//
// phi = 32 x 3.1416/180 as the generator converts it; with the exact pi of the model
// alpha = 16, beta = 61 degrees, KaR = tan^2 29 = 0.307258, K0 = 0.4. The default modulus:
// c below 13.888889 psi gives 500, phi in 30 to 36 with gamma above 0.04507 gives 90: 590.
class Silt : public ::testing::Test {
  protected:
    void SetUp() override {
        const LayerValues silt = {0.05, 10.0, 32.0, 0.0, 0.0, 0.0};
        ASSERT_TRUE(testing_soil::layered_soil({{SILT, 1000.0, silt}}, 1000.0));
        PY_GENERATION.YMIN = static_cast<double>(1.0e-14f);
    }
    void modulus(double kpy) {
        for (int j = 1; j <= 2; ++j) STRENGTH_CURVE.POINT[j].KPY = kpy;
    }
    StationCurve curve(double z, CurveSide side = CurveSide::Excavation, bool first = false) {
        PY_STATIONS.Z[3] = z;
        StationPlace at = station_place(1, 3, side);
        at.first = first;
        return station_curve(SILT_MODEL, at, work);
    }
    LayerWork work;
};

// z = 60 with the default modulus 590 (k z = 35400):
//   pst = 516.748 (the wedge of the sand model with KaR), psd = 1325.316, ps = pst;
//   Np = 3 + 0.05 x 60/10 + 0.5 x 60/12 = 5.8, pc = 5.8 x 10 x 12 = 696;
//   A = 0.88, B = 0.50 (z/b = 5); pu = 0.88 ps = 454.739, pm = 1.5 ps + pc = 1471.123.
// The curve rises to pm at ym = 0.2 and falls to pu at yu = 0.45: m = (pu - pm)/0.25 =
// -4065.536, n = pm/(|m| ym) = 1.80926, C = pm/ym^(1/n) = 3580.783, yk = (C/35400)^(n/(n-1)) =
// 0.0059625, below ym: the power shape, starting at ye = yk.
TEST_F(Silt, PowerShape) {
    const StationCurve c = curve(60.0);
    EXPECT_EQ(c.refusal.quantity, nullptr);
    EXPECT_EQ(c.values.kpy, 590.0);
    EXPECT_NEAR(c.values.ps, 516.7484, 1e-3);
    EXPECT_NEAR(c.values.pc, 696.0, 1e-9);
    EXPECT_NEAR(c.values.a_factor, 0.88, 1e-7);
    EXPECT_NEAR(c.values.b_factor, 0.50, 1e-7);
    EXPECT_NEAR(c.y[3], 0.0059625, 1e-7);
    EXPECT_NEAR(c.p[2], 35400.0 * c.y[2], 1e-9);  // on the initial line
    // Point 4 at 0.025366: C y^(1/n) = 469.884.
    EXPECT_NEAR(c.y[4], 0.025366, 1e-6);
    EXPECT_NEAR(c.p[4], 469.884, 1e-2);
    EXPECT_EQ(c.y[13], 0.2);
    EXPECT_NEAR(c.p[13], 1471.1226, 1e-2);
    // Point 14 at (yu + 2 ym)/3 = 0.28333 on the falling straight part: 1132.328.
    EXPECT_NEAR(c.p[14], 1132.328, 1e-2);
    EXPECT_NEAR(c.p[16], 454.7386, 1e-3);
    EXPECT_NEAR(c.p[17], 454.7386, 1e-3);
    enter_silt(1);
    EXPECT_EQ(PY_GENERATION.PY_PI, std::numbers::pi);
    EXPECT_EQ(PY_GENERATION.YMIN, 1.0e-14);
}

// A modulus of 50 at z = 24 (k z = 1200): pst = 108.145, Np = 4.12, pc = 494.4, A = 1.48,
// B = 1.05, pu = 160.054, pm = 656.617, m = -1986.252, n = 1.65290, C = 1738.545 and
// yk = (C/1200)^(n/(n-1)) = 2.556, beyond ym; the initial line meets the straight part at
//   yi = (pm - m ym)/(k z - m) = (656.617 + 397.250)/3186.252 = 0.330755,
// between ym and yu: the line shape, nine points to yi in eighths (p = 1200 y), five to yu in
// sixths on the straight line from 1200 yi = 396.906 down to pu at yu.
TEST_F(Silt, LineShape) {
    modulus(50.0);
    const StationCurve c = curve(24.0);
    EXPECT_NEAR(c.y[9], 0.330755, 1e-6);
    for (int j = 1; j <= 9; ++j) {
        EXPECT_NEAR(c.y[j], 0.330755 * (j - 1) / 8.0, 1e-6) << j;
        EXPECT_NEAR(c.p[j], 1200.0 * c.y[j], 1e-9) << j;
    }
    // Point 10 at yi + (0.45 - yi)/6 = 0.350629: 396.906 - 1986.252 x 0.019874 = 357.430.
    EXPECT_NEAR(c.y[10], 0.350629, 1e-6);
    EXPECT_NEAR(c.p[10], 357.430, 1e-2);
    EXPECT_NEAR(c.y[15], 0.45, 1e-15);
    EXPECT_NEAR(c.p[15], 160.0543, 1e-3);
    EXPECT_NEAR(c.y[16], 0.45 * 1.1, 1e-7);
    EXPECT_NEAR(c.y[17], 0.45 * 1.2, 1e-7);
    EXPECT_NEAR(c.p[17], 160.0543, 1e-3);
}

// A modulus of 5 at z = 24 (k z = 120): yk is far beyond ym, yi = 0.50035 beyond yu, and the
// initial line reaches pu at Y0 = 160.054/120 = 1.333786, beyond yu: the plateau shape.
TEST_F(Silt, PlateauShape) {
    modulus(5.0);
    const StationCurve c = curve(24.0);
    for (int j = 1; j <= 13; ++j) {
        EXPECT_NEAR(c.y[j], 1.333786 * (j - 1) / 12.0, 1e-6) << j;
        EXPECT_NEAR(c.p[j], 120.0 * c.y[j], 1e-9) << j;
    }
    EXPECT_NEAR(c.y[14], 1.333786 * 1.05, 1e-6);
    EXPECT_NEAR(c.y[17], 1.333786 * 1.2, 1e-6);
    EXPECT_NEAR(c.p[14], 160.0543, 1e-3);
    EXPECT_NEAR(c.p[17], 160.0543, 1e-3);
}

// An excavation ground sloping at 10 degrees either way. Ka is the sloping-surface value
// cos 10 (cos 10 - sqrt(cos^2 10 - cos^2 32))/(cos 10 + sqrt(...)) = 0.320970 in place of
// 0.307258 on both sides, and on the excavation side Np = 4.12/(1 + tan 10) = 3.50243
// (pc = 420.291) for either sign; the backfill side keeps Np (pc = 494.4).
// At -10 degrees the wedge keeps its level form (pst 108.145 -> 107.947 with that Ka). At +10
// degrees, sloping down from the wall, it takes its sloping form: with beta = 61 degrees,
// t = tan 10 tan 61 = 0.176327 x 1.804048 = 0.318103, u = t/(1 + t) = 0.241334,
// f = (4u - 3) u^2 + 1 = 0.881497, at z = 24:
//   pst = 0.05 x 24 [f 9.6 x 0.624869 x 0.874620 / (0.554309 x 0.961262)
//                    + f 9.6 x 1.804048 (0.624869 x 0.874620 - 0.286745)
//                    + (1.804048/0.554309)(12 + 24 x 1.804048 x 0.286745/1.318103)/1.318103
//                    - 0.320970 x 12]
//       = 1.2 [8.679788 + 3.965924 + 52.886986 - 3.851640] = 74.0173,
// below the flow 530.126. The backfill side keeps the plain wedge, 107.947.
TEST_F(Silt, SlopeOfEitherSign) {
    modulus(50.0);
    const struct { double slope, ps; } cases[] = {{-10.0, 107.9473}, {10.0, 74.0173}};
    for (const auto& k : cases) {
        SOIL_LAYERS.BETAE = k.slope;
        const StationCurve e = curve(24.0);
        EXPECT_NEAR(e.values.ps, k.ps, 1e-3) << k.slope;
        EXPECT_NEAR(e.values.pc, 420.2913, 1e-3) << k.slope;
        const StationCurve b = curve(24.0, CurveSide::Backfill);
        EXPECT_NEAR(b.values.ps, 107.9473, 1e-3) << k.slope;
        EXPECT_NEAR(b.values.pc, 494.4, 1e-9) << k.slope;
    }
}

// A continuous wall below excavation ground sloping at 10 degrees, z = 60: on the excavation
// side the Coulomb value against the slope,
//   Kc = cos^2 32 / (cos 10 (1 - sqrt(sin 42 sin 22 / (cos 10 cos 10)))^2)
//      = 0.719186 / (0.984808 (1 - sqrt(0.669131 x 0.374607 / 0.969846))^2)
//      = 0.719186 / (0.984808 (1 - 0.508386)^2) = 3.021613
// (delta the single-precision 10 degrees), ps = 12 x 60 x 0.05 x Kc = 108.778 and
// pc = 2 x 10 sqrt(Kc) 12 / (1 + tan 10) = 417.187/1.176327 = 354.652; the backfill side
// against level ground keeps Kc = 4.565322: ps = 0.05 x 60 x Kc x 12 = 164.352, pc = 512.799.
TEST_F(Silt, ContinuousWallBelowSlopingGround) {
    PY_GENERATION.SPACING_RATIO = 1.0;
    SOIL_LAYERS.BETAE = 10.0;
    const StationCurve e = curve(60.0);
    EXPECT_NEAR(e.values.ps, 108.7781, 1e-3);
    EXPECT_NEAR(e.values.pc, 354.6522, 1e-3);
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_NEAR(b.values.ps, 164.3516, 1e-3);
    EXPECT_NEAR(b.values.pc, 512.7988, 1e-3);
}

// A continuous wall at z = 60: the Coulomb value with a wall friction of 10 x 3.1416/180 in
// single precision (0.1745333): Kc = cos^2 phi/(cos 10 (1 - sqrt(sin 42 sin 32 / cos 10))^2) =
// 4.565322; ps = b z0 gamma Kc = 12 x 60 x 0.05 x Kc = 164.352, pc = 2 c sqrt(Kc) b = 512.799.
TEST_F(Silt, ContinuousWall) {
    PY_GENERATION.SPACING_RATIO = 1.0;
    const StationCurve c = curve(60.0);
    EXPECT_TRUE(c.values.continuous);
    EXPECT_NEAR(c.values.ps, 164.3516, 1e-3);
    EXPECT_NEAR(c.values.pc, 512.7988, 1e-3);
}

// Below the first layer A and B take the resistance depth z, not the real depth D: at D = 524
// in layer 2 (top 500) with an equivalent depth of 0, z = 24 and z/b = 24/12 = 2, the grid point
// of A = 1.48 and B = 1.05; at D/b = 43.7, beyond 6, both would be their last values 0.88 and
// 0.50.
TEST(SiltBelowTheFirstLayer, DepthFactorsTakeTheResistanceDepth) {
    const LayerValues silt = {0.05, 10.0, 32.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(testing_soil::layered_soil({{SILT, 500.0, silt}, {SILT, 500.0, silt}}, 1000.0));
    PY_STATIONS.Z[8] = 524.0;
    LayerWork work;
    const StationCurve c =
        station_curve(SILT_MODEL, station_place(2, 8, CurveSide::Excavation), work);
    EXPECT_EQ(c.refusal.quantity, nullptr);
    EXPECT_EQ(c.values.depth, 524.0);
    EXPECT_NEAR(c.values.a_factor, 1.48, 1e-6);
    EXPECT_NEAR(c.values.b_factor, 1.05, 1e-6);
}

// The default moduli of both unit systems.
TEST(SiltModulus, Defaults) {
    const auto rad = [](double degrees) { return degrees * static_cast<double>(3.1416f) / 180.0; };
    struct Case {
        int units;
        double c, phi, gamma, kpy;
    } cases[] = {
        {1, 10.0, 32.0, 0.05, 500.0 + 90.0},   // c below 13.888889, 30 < phi <= 36, heavy
        {1, 30.0, 28.0, 0.04, 2000.0 + 20.0},  // c above 27.777779, phi <= 30, light
        {1, 5.0, 40.0, 0.05, 250.0 + 225.0},
        {1, 20.0, 30.0, 0.05, 1000.0 + 25.0},  // 30 degrees exactly is "up to 30"
        {2, 40.0, 32.0, 18.0, 67861.78125 + 24430.240234375},
        {2, 200.0, 40.0, 10.0, 542894.25 + 33930.8984375},
        {3, 10.0, 32.0, 0.05, 2000.0},
    };
    CONTROL = Control{};
    for (const Case& c : cases) {
        CONTROL.IUNITS = c.units;
        EXPECT_EQ(default_silt_modulus(c.c, rad(c.phi), c.gamma), c.kpy)
            << c.units << " " << c.c << " " << c.phi;
    }
}

// Layer 1 asks EQDEPTH too: with nothing above, its equivalent depth is 0 (the first step's
// dz - dz I_1 / I_1, to rounding) and z = D.
TEST_F(Silt, FirstLayerAsksForItsEquivalentDepth) {
    EQUIVALENT_DEPTHS.EQ_DEPTH[1] = 99.0;
    const StationCurve c = curve(60.0, CurveSide::Excavation, true);
    EXPECT_NEAR(EQUIVALENT_DEPTHS.EQ_DEPTH[1], 0.0, 1e-12);
    EXPECT_NEAR(c.values.ps, 516.7484, 1e-3);
    // After the curve the stored Ka is the Rankine value again.
    EXPECT_NEAR(STATION_SOIL.Ka, 0.307258, 1e-6);
    EXPECT_EQ(STATION_SOIL.c, 10.0);
}

// A slope steeper than the friction angle leaves the sloping-surface Ka without a real value.
TEST_F(Silt, SlopeSteeperThanPhiIsRefused) {
    SOIL_LAYERS.BETAE = 40.0;
    const StationCurve c = curve(60.0);
    EXPECT_STREQ(c.refusal.quantity, "SLOPE OF THE EXCAVATION GROUND (DEGREES)");
    EXPECT_EQ(c.refusal.value, 40.0);
    EXPECT_NEAR(c.refusal.bound, 32.0, 1e-4);
    for (int j = 1; j <= 2; ++j) STRENGTH_CURVE.POINT[j].PHI = 0.0;
    EXPECT_STREQ(curve(60.0).refusal.quantity, "FRICTION ANGLE (DEGREES)");
}

}  // namespace
}  // namespace korvan

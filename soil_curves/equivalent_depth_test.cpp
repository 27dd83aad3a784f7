#include "soil_curves/equivalent_depth.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "soil_curves/friction_resistance.h"
#include "soil_curves/friction_soil_test_support.h"
#include "soil_curves/sand.h"
#include "soil_curves/soft_clay.h"
#include "soil_curves/station_curve.h"
#include "soil_curves/station_place.h"

namespace korvan {
namespace {

constexpr double SP_PI = static_cast<double>(3.1416f);

// A(z/w) of static loading over the grid 0, 0.5, ..., 6, flat beyond.
double static_a(double r) {
    const double g[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    const double a[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.9, 0.88, 0.88};
    if (r >= 6.0) return 0.88;
    int i = 1;
    while (g[i] <= r) ++i;
    return a[i - 1] + (a[i] - a[i - 1]) * (r - g[i - 1]) / (g[i] - g[i - 1]);
}

// The depth at which the integral of A(z/w) times the wedge resistance of sand (of the sand
// model, level ground) from the surface reaches s: Simpson's rule on 4000 intervals, bisection.
double wedge_integral_root(double s, double gamma, double b, double w, double phi_degrees) {
    const WedgeAngles a = wedge_angles(phi_degrees * SP_PI / 180.0, SP_PI);
    const auto integral = [&](double z) {
        const int n = 4000;
        const double h = z / n;
        double sum = 0.0;
        for (int i = 0; i <= n; ++i) {
            const double t = i * h;
            const double v = static_a(t / w) * wedge_resistance(gamma, t, b, a, a.Ka, 0.0);
            sum += v * (i == 0 || i == n ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0));
        }
        return sum * h / 3.0;
    };
    double lo = 0.0;
    double hi = 1000.0;
    for (int k = 0; k < 50; ++k) {
        const double mid = 0.5 * (lo + hi);
        (integral(mid) < s ? lo : hi) = mid;
    }
    return lo;
}

class EquivalentDepthTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SOIL_LAYERS = SoilLayers{};
        SOIL_LAYERS.ISTATIC = 1;
        SOIL_BLOCK_WIDTHS = {48.0, 12.0, 1};
        PY_GENERATION = PyGeneration{};
        PY_GENERATION.PY_WIDTH = 12.0;
        PY_GENERATION.SPACING_RATIO = 4.0;
        PY_LAYERS = PyLayers{};
        EQUIVALENT_DEPTHS = EquivalentDepths{};
        STATION_SOIL = StationSoil{};
    }
    // The friction terms that the sand and silt models store for a station.
    void friction_soil(double b, double gamma, double phi_degrees, double z0, double c = 0.0) {
        const WedgeAngles a = wedge_angles(phi_degrees * SP_PI / 180.0, SP_PI);
        STATION_SOIL = {b, c, c, gamma, z0, a.phi, a.alpha, a.beta, a.K0, a.Ka, a.Kp};
        PY_GENERATION.PY_WIDTH = b;
    }
    // EQ_DEPTH(2) of a layer of the given type below a layer whose sum is s.
    double depth(int type, double s) {
        PY_LAYERS.PY_LAYER_TYPES[2] = type;
        EQUIVALENT_DEPTHS.PU_INTEGRAL[1] = s;
        EQDEPTH(2);
        return EQUIVALENT_DEPTHS.EQ_DEPTH[2];
    }
};

// Nothing above resists (a rock layer, or soft clay under loading code 2): every branch starts
// the layer at the surface.
TEST_F(EquivalentDepthTest, NothingAboveGivesZero) {
    friction_soil(12.0, 0.06, 30.0, 10.0, 5.0);
    for (int type : {SOFT_CLAY, STIFF_CLAY_NO_FREE_WATER, SAND, SILT}) {
        EXPECT_NEAR(depth(type, 0.0), 0.0, 1e-12) << type;
    }
}

// Stiff clay without free water, b = 12, c = 10, gamma = 0.03: with ca = c,
// zt = 12 (90 - 30)/(0.36 + 5) = 134.32836, a = 0.18 + 2.5 = 2.68, B = 360,
// I = 2.68 zt^2 + 360 zt = 96716.418. Below I the root of 2.68 z^2 + 360 z = s; beyond it zt plus
// the rest at 9 c b = 1080. With ca = 8 at the first station zt = 12 (90 - 24)/5.36 = 147.76119
// and I = 111707.463.
TEST_F(EquivalentDepthTest, StiffClayWithoutFreeWater) {
    STATION_SOIL.b = 12.0;
    STATION_SOIL.c = 10.0;
    STATION_SOIL.ca = 10.0;
    STATION_SOIL.gamma = 0.03;
    // (sqrt(360^2 + 4 x 2.68 x 50000) - 360) / 5.36
    EXPECT_NEAR(depth(STIFF_CLAY_NO_FREE_WATER, 50000.0), 85.045359, 1e-6);
    // 134.32836 + (200000 - 96716.418) / 1080, whatever the loading
    SOIL_LAYERS.ISTATIC = 0;
    EXPECT_NEAR(depth(STIFF_CLAY_NO_FREE_WATER, 200000.0), 229.961305, 1e-6);
    STATION_SOIL.ca = 8.0;
    // 147.76119 + (200000 - 111707.463) / 1080
    EXPECT_NEAR(depth(STIFF_CLAY_NO_FREE_WATER, 200000.0), 229.513543, 1e-6);
}

// A clay without strength resists nothing at any depth: its layer starts at 0 rather than at an
// infinite depth (the closed forms divide by 9 c b).
TEST_F(EquivalentDepthTest, ClayWithoutStrength) {
    STATION_SOIL.b = 12.0;
    STATION_SOIL.gamma = 0.03;
    EXPECT_EQ(depth(SOFT_CLAY, 5000.0), 0.0);
    EXPECT_EQ(depth(STIFF_CLAY_NO_FREE_WATER, 5000.0), 0.0);
}

// A code outside 1 to 7 takes the soft-clay form, also under cyclic loading, where the stiff-clay
// form (blind to the loading) would differ. For c = 3, gamma = 0.025, b = 12: zr = 216 / 1.8 =
// 120, static integral to zr 0.9 x 14400 + 108 x 120 = 25920, beyond it 9 c b = 324 per unit:
// 120 + 4080 / 324 = 132.592593 at 30000. Cyclic: the share 0.72 (0.7200000286 in single
// precision) of 0.3 x 14400 / 3 + 1.5 x 36 x 120 + 3 x 14400 / 6 = 15120, 10886.400433, beyond it
// at 233.280009 per unit: 120 + 9113.599567 / 233.280009 = 159.067212 at 20000.
TEST_F(EquivalentDepthTest, CodesOutsideTheTypesTakeTheSoftClayForm) {
    STATION_SOIL.b = 12.0;
    STATION_SOIL.c = 3.0;
    STATION_SOIL.ca = 2.0;
    STATION_SOIL.gamma = 0.025;
    for (int type : {0, -2, 8}) {
        SCOPED_TRACE(type);
        SOIL_LAYERS.ISTATIC = 1;
        EXPECT_NEAR(depth(type, 30000.0), 132.592593, 1e-6);
        SOIL_LAYERS.ISTATIC = 0;
        EXPECT_NEAR(depth(type, 20000.0), 159.067212, 1e-6);
    }
}

// Sand beyond the wedge integral: for phi = 30, T = Kp = 3.00003, Ka = 0.333335,
// F = T^2 (T + 0.4 tan 30) - Ka = 28.74608, so that the rate beyond zt is
// 0.88 gamma b F z0 = 0.88 x 0.06 x 12 x 28.74608 x 10 = 182.13517 (0.88 in single precision),
// and 1.0E6 more resistance lies 5490.428 deeper. zt = b (F - (T - Ka))/C2 = 163.70.
TEST_F(EquivalentDepthTest, SandGrowsLinearlyBeyondTheWedge) {
    friction_soil(12.0, 0.06, 30.0, 10.0);
    const double d1 = depth(SAND, 1.0e6);
    const double d2 = depth(SAND, 2.0e6);
    EXPECT_GT(d1, 163.70);
    EXPECT_NEAR(d2 - d1, 5490.4279, 1e-3);
    // Silt adds the cap 9 b c of its cohesion to the rate: 182.13517 + 9 x 12 x 5 = 722.13517.
    friction_soil(12.0, 0.06, 30.0, 10.0, 5.0);
    EXPECT_NEAR(depth(SILT, 2.0e6) - depth(SILT, 1.0e6), 1.0e6 / 722.13517, 1e-4);
}

// Within the wedge's reach the 100 steps follow the integral of A times the wedge resistance to
// within one step (zt/100 = 1.637 for b = 12, 3.274 for b = 24); a continuous wall whose strip
// width is set reads A at z/12 while the wedge keeps b = 24.
TEST_F(EquivalentDepthTest, SandWithinTheWedge) {
    friction_soil(12.0, 0.06, 30.0, 10.0);
    EXPECT_NEAR(depth(SAND, 20000.0), wedge_integral_root(20000.0, 0.06, 12.0, 12.0, 30.0), 1.637);
    friction_soil(24.0, 0.06, 30.0, 10.0);
    PY_GENERATION.SPACING_RATIO = 1.0;
    const double strip = depth(SAND, 20000.0);
    EXPECT_NEAR(strip, wedge_integral_root(20000.0, 0.06, 24.0, 12.0, 30.0), 3.274);
    SOIL_BLOCK_WIDTHS.STRIP_WIDTH_FLAG = 0;
    const double wide = depth(SAND, 20000.0);
    EXPECT_NEAR(wide, wedge_integral_root(20000.0, 0.06, 24.0, 24.0, 30.0), 3.274);
    EXPECT_GT(strip - wide, 10.0);
}

// The steps of the integration: each step takes A and the resistance at its lower end z_j = j dz
// over the whole step, and the depth is interpolated linearly within the step where the sum
// passes S. For phi = 30 (pi as 3.1416): T = 3.000033, Ka = 0.333335, tan beta = 1.732060,
// tan alpha = 0.267950, sin beta = 0.866027, tan phi = 0.577352, cos alpha = 0.965926:
//   C2 = 1.732060 (3.000033 x 0.267950 + 0.4 (0.866027 x 0.577352 x 2.035276 - 0.267950))
//      = 1.911737;  F = 28.746081;  zt = 12 (28.746081 - 2.666698) / 1.911737 = 163.700681.
// Sand, b = 12, gamma = 0.06, 100 steps of dz = 1.637007:
//   z_1 = 1.637007, A = 2.83 - 0.7 x 1.637007/12 = 2.734508,
//   I_1 = 2.734508 x 0.06 (1.911737 x 1.637007^2 + 2.666698 x 12 x 1.637007) dz = 15.445728;
//   z_2 = 3.274014, A = 2.639016, I_2 = I_1 + 19.834088 dz = 47.914265.
//   S = 10 lies in step 1: 1.637007 - 1.637007 (15.445728 - 10)/15.445728 = 1.059844;
//   S = 40 in step 2: 3.274014 - 1.637007 (47.914265 - 40)/(47.914265 - 15.445728) = 2.874990.
// Silt with c = 5, 50 steps of dz = 3.274014, each adding 3 b c + (gamma b + 0.5 c) z_j:
//   I_1 = (19.834088 + 180 + 3.22 x 3.274014) dz = 210.376412 dz = 688.775237;
//   z_2 = 6.548027 (z/w = 0.545669, on the second segment), A = 2.48 - 0.74 x 0.045669 = 2.446205,
//   I_2 = I_1 + (42.785334 + 180 + 3.22 x 6.548027) dz = 1487.208879;
//   S = 600: 3.274014 x 600/688.775237 = 2.852031;
//   S = 1000: 6.548027 - 3.274014 (1487.208879 - 1000)/(1487.208879 - 688.775237) = 4.550205.
// (The exact integral reaches S = 10 only at about 1.9: the steps put the depth shallower.)
TEST_F(EquivalentDepthTest, StepsOfTheWedgeIntegral) {
    friction_soil(12.0, 0.06, 30.0, 10.0);
    EXPECT_NEAR(depth(SAND, 10.0), 1.0598444, 1e-6);
    EXPECT_NEAR(depth(SAND, 40.0), 2.8749902, 1e-6);
    friction_soil(12.0, 0.06, 30.0, 10.0, 5.0);
    EXPECT_NEAR(depth(SILT, 600.0), 2.8520308, 1e-6);
    EXPECT_NEAR(depth(SILT, 1000.0), 4.5502050, 1e-6);
}

// A sand layer below soft clay, station by station as the frame calls the models: the clay from 0
// to 120 (c = 3 psi, gamma = 0.025, static) sums pu = 36 (3 + 0.025 z/3 + z/24) = 108 + 1.8 z over
// its stations:
//   162 x 29.9 + 216 x 30 + 270 x 30 + 323.82 x 29.9 = 29106.018.
// The sand below (phi = 30) takes the mean unit weight from the surface to its first station,
// (0.025 x 120 + 0.06 x 0.1)/120.1 = 0.0250291, and reaches that resistance at about 118.4
// (to within one of the 100 steps, 1.637).
TEST(EquivalentDepth, SandBelowSoftClay) {
    ASSERT_TRUE(testing_soil::layered_soil({{SOFT_CLAY, 120.0, {0.025, 3.0, 0.0, 0.01, 0.0, 0.0}},
                                            {SAND, 480.0, {0.06, 0.0, 30.0, 0.0, 0.0, 0.0}}},
                                           600.0));
    const auto layer = [](int k, LayerEntry enter, const SoilModel& model) {
        enter(k);
        LayerWork work;
        for (int s = PY_LAYERS.PY_LAYER_FIRST[k]; s <= PY_LAYERS.PY_LAYER_LAST[k]; ++s) {
            for (CurveSide side : {CurveSide::Excavation, CurveSide::Backfill}) {
                station_curve(model, station_place(k, s, side), work);
            }
        }
    };
    layer(1, enter_soft_clay, SOFT_CLAY_MODEL);
    EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 29106.018, 1e-6);
    layer(2, enter_sand, SAND_MODEL);
    const double gamma = (0.025 * 120.0 + 0.06 * 0.1) / 120.1;
    EXPECT_NEAR(EQUIVALENT_DEPTHS.EQ_DEPTH[2],
                wedge_integral_root(29106.018, gamma, 12.0, 12.0, 30.0), 1.637);
}

}  // namespace
}  // namespace korvan

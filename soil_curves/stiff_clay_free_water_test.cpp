#include "soil_curves/stiff_clay_free_water.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/soil_types.h"
#include "soil_curves/soil_model_test_support.h"
#include "soil_curves/station_curve.h"

namespace korvan {
namespace {

// Stiff clay below free water of c = 10 psi, gamma' = 0.03 lb/in^3, E50 = 0.005 and
// kpy = 1000 lb/in^3 in two input layers from the top of the wall (0 to 400 and 400 to 800 in),
// English units, nothing retained. A pile of width 12 at a spacing of 4 widths. At z0 = 30
// (z0 / b = 2.5): A_s = 0.55 + 0.04 x 0.5 = 0.57, A_c = 0.3; pc = min(2 x 10 x 12 + 0.03 x 12 x 30
// + 2.83 x 10 x 30, 11 x 10 x 12) = min(1099.8, 1320) = 1099.8; y50 = 0.005 x 12 = 0.06;
// kz = 1000 x 30 = 30000.
class StiffClayFreeWater : public testing_soil::SoilModelTest {
  protected:
    void SetUp() override {
        start(12.0);
        for (int u = 1; u <= 2; ++u) {
            layer(u, STIFF_CLAY_FREE_WATER, 400.0 * (u - 1), 400.0 * u,
                  {0.03, 10.0, 0.0, 0.005, 1000.0, 0.0});
        }
        build();
    }
    // The curve of a station at depth z of layer 1 on a side, its first station when asked.
    StationCurve curve(double z, CurveSide side, bool first = false) {
        return station_curve(STIFF_CLAY_FREE_WATER_MODEL, place(z, side, first, 1), work);
    }
    // The curve of station s of the profile as it stands.
    StationCurve station(int k, int s, CurveSide side) {
        return station_curve(STIFF_CLAY_FREE_WATER_MODEL, station_place(k, s, side), work);
    }
};

TEST_F(StiffClayFreeWater, CoefficientsByDepthOverWidth) {
    struct Case {
        double depth;
        double a_s;
        double a_c;
    } cases[] = {
        {0.0, 0.223, 0.2},
        {30.0, 0.57, 0.3},  // z0 / b = 2.5
        {84.0, 0.6, 0.3},   // 7: beyond both tables, whose last two rows are equal
        {12.0, 0.46, 0.29},
        {-6.0, 0.223 - 0.237 * 0.5, 0.2 - 0.09 * 0.5},  // above the surface: the first segment
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_NEAR(ASTAFW(c.depth), c.a_s, 1e-7);
        EXPECT_NEAR(ACYCFW(c.depth), c.a_c, 1e-7);
    }
}

// Above the surface the first segment of the A_s table goes on down: at z0 = -6 (z0 / b = -0.5)
// A_s = 0.223 - 0.237 x 0.5 = 0.1045 still gives a curve; at z0 = -12 (z0 / b = -1) A_s =
// 0.223 - 0.237 = -0.014, whose root the curve would take: the station is refused, naming A_s.
TEST_F(StiffClayFreeWater, DepthFactorNotAboveZeroGivesNoCurve) {
    const StationCurve above = curve(-6.0, CurveSide::Excavation);
    EXPECT_EQ(above.refusal.quantity, nullptr);
    for (int j = 1; j <= CURVE_POINTS; ++j) EXPECT_TRUE(std::isfinite(above.p[j])) << j;
    const CurveRefusal r = curve(-12.0, CurveSide::Excavation).refusal;
    ASSERT_NE(r.quantity, nullptr);
    EXPECT_STREQ(r.quantity, "DEPTH FACTOR AS");
    EXPECT_NEAR(r.value, -0.014, 1e-7);
    EXPECT_STREQ(r.need, "MUST BE ABOVE");
    EXPECT_EQ(r.bound, 0.0);
}

// Static curve, u = A_s y50 = 0.0342: p = 0.5 pc (y / y50)^(1/2) up to u (415.1654 at u), then
// less 0.055 pc (y / u - 1)^1.25 up to 6u (564.6826 there; the straight branch that follows
// starts at pc (0.5 sqrt(6 A_s) - 0.411) = 564.9256), falling by 0.0625 pc / y50 to 18u, where it
// reaches the residual pc (1.225 sqrt(A_s) - 0.411 - 0.75 A_s) = 94.7611 (0.5 sqrt 6 in place of
// 1.225 in the curve itself), which it keeps to 150u.
TEST_F(StiffClayFreeWater, StaticCurveWhereItsBranchesMeet) {
    const StationCurve c = curve(30.0, CurveSide::Excavation);
    const double u = 0.0342;
    EXPECT_EQ(c.y[1], 0.0);
    EXPECT_EQ(c.p[1], 0.0);
    EXPECT_NEAR(c.y[2], 0.5 * u, 1e-8);
    EXPECT_NEAR(c.p[2], 293.5663, 1e-3);  // 549.9 sqrt(0.285)
    EXPECT_NEAR(c.y[3], u, 1e-8);
    EXPECT_NEAR(c.p[3], 415.1654, 1e-3);
    EXPECT_NEAR(c.y[13], 6.0 * u, 1e-8);
    EXPECT_NEAR(c.p[13], 564.80, 0.13);  // on either branch
    EXPECT_NEAR(c.y[14], 10.0 * u, 1e-8);
    EXPECT_NEAR(c.p[14], 408.2041, 1e-3);  // 564.9256 - 0.0625 x 1099.8 x 4 x 0.57
    EXPECT_NEAR(c.y[16], 18.0 * u, 1e-8);
    EXPECT_NEAR(c.p[16], 94.7611, 1e-3);
    EXPECT_NEAR(c.y[17], 150.0 * u, 1e-6);
    EXPECT_NEAR(c.p[17], 94.7611, 1e-3);
    EXPECT_EQ(c.values.ca, 10.0);
    EXPECT_EQ(c.values.kpy, 1000.0);
    EXPECT_EQ(c.offset, 0.0);
}

// Cyclic curve, y_p = 4.1 A_s y50 = 0.14022: the hump peaks at A_c pc = 329.94 at 0.45 y_p
// (point 10), ends at 0.6 y_p near 0.936 A_c pc = 308.8238 (the hump gives 308.7743 there),
// falls by 0.085 pc / y50 to 46.6601 at 1.8 y_p and stays there to 20 y_p.
TEST_F(StiffClayFreeWater, CyclicCurveAndItsPeak) {
    SOIL_LAYERS.ISTATIC = 0;
    const StationCurve c = curve(30.0, CurveSide::Excavation);
    const double yp = 0.14022;
    EXPECT_EQ(c.p[1], 0.0);
    EXPECT_NEAR(c.y[10], 0.45 * yp, 1e-8);
    EXPECT_NEAR(c.p[10], 329.94, 1e-3);
    for (int j = 2; j <= 13; ++j) EXPECT_LE(c.p[j], c.p[10] + 1e-9) << j;
    EXPECT_NEAR(c.y[13], 0.6 * yp, 1e-8);
    EXPECT_NEAR(c.p[13], 308.799, 0.03);
    EXPECT_NEAR(c.p[14], 221.4359, 1e-3);  // 1.0 y_p
    EXPECT_NEAR(c.y[16], 1.8 * yp, 1e-8);
    EXPECT_NEAR(c.p[16], 46.6601, 1e-3);
    EXPECT_NEAR(c.y[17], 20.0 * yp, 1e-6);
    EXPECT_NEAR(c.p[17], 46.6601, 1e-3);
    // Any code other than 1 is cyclic.
    SOIL_LAYERS.ISTATIC = 2;
    EXPECT_NEAR(curve(30.0, CurveSide::Excavation).p[10], 329.94, 1e-3);
}

// The cyclic deflections advance by 0.05 y_p and then by 0.4 y_p, both in double precision,
// while y_p = 4.1 A_s y50 takes 4.1 as its single-precision value: at z0 / b = 2.5, A_s =
// 0.55 + (0.59 - 0.55) x 0.5 from the table's single-precision entries (0.5699999928...), y50 =
// 0.005 x 12 = 0.06, so y_p = 0.1402199949... and the first step 0.0070109997489... (a step of
// the single-precision 0.05 would be 0.0070109998534...).
TEST_F(StiffClayFreeWater, CyclicDeflectionSteps) {
    SOIL_LAYERS.ISTATIC = 0;
    const StationCurve c = curve(30.0, CurveSide::Excavation);
    const double a_s = static_cast<double>(0.55f) +
                       (static_cast<double>(0.59f) - static_cast<double>(0.55f)) * 0.5;
    const double yp = static_cast<double>(4.1f) * a_s * (0.005 * 12.0);
    double y = 0.0;
    for (int j = 2; j <= 13; ++j) {
        y = y + 0.05 * yp;
        EXPECT_EQ(c.y[j], y) << j;
    }
    for (int j = 14; j <= 16; ++j) {
        y = y + 0.4 * yp;
        EXPECT_EQ(c.y[j], y) << j;
    }
    EXPECT_EQ(c.y[17], 20.0 * yp);
    EXPECT_NEAR(c.y[2], 0.0070109997489, 1e-13);
}

// A small subgrade modulus bounds the curve by kz y: kpy = 10 gives kz = 300, so that point 2
// (0.5u = 0.0171) resists 5.13 where the curve gives 293.57; point 17 keeps its residual.
TEST_F(StiffClayFreeWater, InitialLineBoundsTheCurve) {
    for (int u = 1; u <= 2; ++u) SOIL_LAYERS.TOP[u].KPY = SOIL_LAYERS.BOTTOM[u].KPY = 10.0;
    build();
    const StationCurve c = curve(30.0, CurveSide::Excavation);
    EXPECT_NEAR(c.p[2], 5.13, 1e-6);
    EXPECT_NEAR(c.p[17], 94.7611, 1e-3);
}

// KPY entered as 0 takes its default by strength: 500 lb/in^3 for c = 10 psi; in SI units
// 135723.5625 kN/m^3 for 50 kPa; 2000 with any other unit code. E50 0 takes 0.007 at 10 psi.
TEST_F(StiffClayFreeWater, DefaultModulusAndE50ByStrength) {
    for (int u = 1; u <= 2; ++u) {
        SOIL_LAYERS.TOP[u].KPY = SOIL_LAYERS.BOTTOM[u].KPY = 0.0;
        SOIL_LAYERS.TOP[u].E50 = SOIL_LAYERS.BOTTOM[u].E50 = 0.0;
    }
    build();
    StationCurve c = curve(30.0, CurveSide::Excavation);
    EXPECT_EQ(c.values.kpy, 500.0);
    EXPECT_EQ(c.values.e50, static_cast<double>(0.007f));
    for (int u = 1; u <= 2; ++u) SOIL_LAYERS.TOP[u].C = SOIL_LAYERS.BOTTOM[u].C = 50.0;
    build();
    CONTROL.IUNITS = 2;
    EXPECT_EQ(curve(30.0, CurveSide::Excavation).values.kpy, 135723.5625);
    CONTROL.IUNITS = 3;
    EXPECT_EQ(curve(30.0, CurveSide::Excavation).values.kpy, 2000.0);
}

// The layer's sum adds the residual share F of the trapezoid of pc: stations at 30 (pc =
// 1099.8) and 60 (z0 / b = 5: A_s = 0.6, pc = 11 c b = 1320) with F at the second station:
// static 1.225 sqrt(0.6) - 0.411 - 0.45 = 0.0878809: 1209.9 x 0.0878809 x 30 = 3189.814;
// cyclic 0.936 x 0.3 - 0.418 x 0.6 = 0.03: 1088.91; nothing for any other code.
TEST_F(StiffClayFreeWater, ResidualSumOfTheLayer) {
    struct Case {
        int istatic;
        double sum;
    } cases[] = {{1, 3189.814}, {0, 1088.91}, {2, 0.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.istatic);
        SOIL_LAYERS.ISTATIC = k.istatic;
        PY_STATIONS.Z[2] = 30.0;
        curve(30.0, CurveSide::Excavation, true);
        EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
        curve(30.0, CurveSide::Backfill, true);
        curve(60.0, CurveSide::Excavation);
        curve(60.0, CurveSide::Backfill);
        EXPECT_NEAR(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], k.sum, 2e-3);
    }
}

// Below the first layer ca is the running trapezoidal average of the stations' strengths from
// the layer's first station: with c rising from 10 to 20 through layer 2 (400 to 800), the
// stations at 400.1, 500 and 600 have c = 10.0025, 12.5 and 15 and ca = 10.0025, 11.25125 and
// 12.50125. The backfill side shows the excavation side's values.
TEST_F(StiffClayFreeWater, RunningAverageStrengthBelowTheFirstLayer) {
    SOIL_LAYERS.BOTTOM[2].C = 20.0;
    build();
    ASSERT_EQ(PY_LAYERS.PY_LAYER_FIRST[2], 6);
    const double ca[] = {10.0025, 11.25125, 12.50125};
    for (int s = 6; s <= 8; ++s) {
        SCOPED_TRACE(s);
        const StationCurve e = station(2, s, CurveSide::Excavation);
        EXPECT_NEAR(e.values.ca, ca[s - 6], 1e-9);
        EXPECT_EQ(STATION_SOIL.ca, e.values.ca);
        const StationCurve b = station(2, s, CurveSide::Backfill);
        EXPECT_EQ(b.values.ca, e.values.ca);
        EXPECT_EQ(b.values.c, e.values.c);
        EXPECT_EQ(b.values.kpy, e.values.kpy);
    }
    // In layer 1 ca is the layer's average from its strength points: c rises from 10 to 30
    // through layer 1, so at 100 c = 15 and ca = 12.5.
    SOIL_LAYERS.BOTTOM[1].C = 30.0;
    build();
    EXPECT_NEAR(curve(100.0, CurveSide::Excavation).values.ca, 12.5, 1e-12);
}

// The slope of the excavation ground divides the excavation side's wedge by 1 + tan 5 =
// 1.0874887, either way; the backfill side (z0 = 150 behind a free height of 120) keeps pc =
// 11 c b, whose residual at 18u is 1320 (0.5 sqrt(6 x 0.6) - 0.411 - 0.75 x 0.6) = 115.742.
TEST_F(StiffClayFreeWater, ExcavationSlopeEitherWay) {
    WALL.XEXC = 120.0;
    for (double beta : {5.0, -5.0}) {
        SCOPED_TRACE(beta);
        SOIL_LAYERS.BETAE = beta;
        // Point 16 at 18u keeps pc (1.225 sqrt(A_s) - 0.411 - 0.75 A_s) in the static curve.
        EXPECT_NEAR(curve(30.0, CurveSide::Excavation).p[16], 94.7611 / 1.0874887, 1e-3);
        const double residual = 0.5 * std::sqrt(3.6) - 0.411 - 0.45;  // z0 / b = 12.5
        EXPECT_NEAR(curve(30.0, CurveSide::Backfill).p[16], 1320.0 * residual, 1e-3);
    }
}

// A continuous wall (s/b = 1.0) of width 24: the excavation side resists (2 x 10 + 0.03 x 30)
// x 24 = 501.6 in place of pc; y50 takes the unit strip: 0.005 x 12 = 0.06, while A_s is read at
// z0 / b = 1.25 (0.4825).
TEST_F(StiffClayFreeWater, ContinuousWall) {
    PY_GENERATION.SPACING_RATIO = 1.0;
    PY_GENERATION.PY_WIDTH = 24.0;
    const StationCurve c = curve(30.0, CurveSide::Excavation);
    const double a_s = 0.46 + 0.09 * 0.25;
    EXPECT_NEAR(c.y[3], a_s * 0.06, 1e-8);
    EXPECT_NEAR(c.p[3], 0.5 * 501.6 * std::sqrt(a_s), 1e-4);
}

}  // namespace
}  // namespace korvan

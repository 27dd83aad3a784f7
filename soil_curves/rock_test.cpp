#include "soil_curves/rock.h"

#include <gtest/gtest.h>

#include "include/soil_types.h"
#include "soil_curves/soil_model_test_support.h"
#include "soil_curves/station_curve.h"

namespace korvan {
namespace {

// Rock of strength C = 2000 psi (su = 1000) and gamma' = 0.09 lb/in^3 from the top of the wall
// to 800 in, English units, nothing retained, under a shaft of width 36 at a spacing of 4
// widths. Ki = 2000 su = 2.0E6; yA = 0.0004 x 36 = 0.0144, pA = 28800; yB = (36 x 1000 - 28800)
// / (100 x 1000) + 0.0144 = 0.0864, so the step is yB / 15 = 0.00576 and the last point lies at
// 16 yB / 15 = 0.09216.
class Rock : public testing_soil::SoilModelTest {
  protected:
    void SetUp() override {
        start(36.0);
        layer(1, ROCK, 0.0, 800.0, {0.09, 2000.0, 0.0, 0.0, 0.0, 0.0});
        build();
        EQUIVALENT_DEPTHS.PU_INTEGRAL[1] = 5.0;
    }
    StationCurve curve(double z, CurveSide side, bool first = false) {
        return station_curve(ROCK_MODEL, place(z, side, first, 1), work);
    }
};

// At z = 60: the stiff line to yA (points 2 and 3), the soft line to yB (points 4 to 15, point
// 15 at 14 yB / 15 = 0.08064: 28800 + 100000 x 0.06624 = 35424), and beyond yB the residual
// 0.5 x 0.09 x 36 x 60 = 97.2 at 16 yB / 15.
TEST_F(Rock, CurveUpToYBAndTheResidualBeyond) {
    const StationCurve c = curve(60.0, CurveSide::Excavation, true);
    EXPECT_EQ(c.y[1], 0.0);
    EXPECT_EQ(c.p[1], 0.0);
    EXPECT_NEAR(c.y[2], 0.00576, 1e-8);
    EXPECT_NEAR(c.p[2], 11520.0, 0.01);
    EXPECT_NEAR(c.p[3], 23040.0, 0.01);
    EXPECT_NEAR(c.p[4], 29088.0, 0.01);  // 28800 + 100000 (0.01728 - 0.0144)
    EXPECT_NEAR(c.y[15], 0.08064, 1e-8);
    EXPECT_NEAR(c.p[15], 35424.0, 0.01);
    EXPECT_NEAR(c.y[17], 16.0 * 0.0864 / 15.0, 1e-8);
    EXPECT_NEAR(c.p[17], 97.2, 1e-9);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(c.values.c, 1000.0);
    EXPECT_EQ(c.values.depth, 60.0);
    // The station values for the layers below; the layer adds nothing to its sum.
    EXPECT_EQ(STATION_SOIL.c, 1000.0);
    EXPECT_EQ(STATION_SOIL.b, 36.0);
    EXPECT_NEAR(STATION_SOIL.gamma, 0.09, 1e-15);
    curve(90.0, CurveSide::Excavation);
    EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
}

// The backfill side, behind a free height of 120, lies 180 below its surface: its residual is
// 0.5 x 0.09 x 36 x 180 = 291.6 and its heading shows 180.
TEST_F(Rock, BackfillSideAtItsOwnDepth) {
    WALL.XEXC = 120.0;
    curve(60.0, CurveSide::Excavation);
    const StationCurve b = curve(60.0, CurveSide::Backfill);
    EXPECT_NEAR(b.p[17], 291.6, 1e-9);
    EXPECT_NEAR(b.p[15], 35424.0, 0.01);
    EXPECT_EQ(b.values.depth, 180.0);
}

// The p-multiplier (0.8101 for s/b = 2 below the excavation level) scales the two straight
// parts and not the residual.
TEST_F(Rock, PMultiplierOnTheStraightPartsOnly) {
    SOIL_LAYERS.WA = 72.0;
    const StationCurve c = curve(60.0, CurveSide::Excavation);
    EXPECT_NEAR(c.p[2], 11520.0 * 0.8101, 0.5);
    EXPECT_NEAR(c.p[15] / c.p[2], 35424.0 / 11520.0, 1e-6);
    EXPECT_NEAR(c.p[17], 97.2, 1e-9);
}

// A strength of 0 would leave yB undefined: the curve is refused, at the layer's first station
// too, naming su.
TEST_F(Rock, ZeroStrengthGivesNoCurve) {
    SOIL_LAYERS.TOP[1].C = SOIL_LAYERS.BOTTOM[1].C = 0.0;
    build();
    const CurveRefusal r = curve(60.0, CurveSide::Excavation, true).refusal;
    ASSERT_NE(r.quantity, nullptr);
    EXPECT_STREQ(r.quantity, "ROCK STRENGTH SU");
    EXPECT_EQ(r.value, 0.0);
    EXPECT_STREQ(r.need, "MUST BE ABOVE");
    EXPECT_EQ(r.bound, 0.0);
}

}  // namespace
}  // namespace korvan

#include "soil_curves/weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/py_profile_stop.h"
#include "include/soil_types.h"
#include "soil_curves/soil_model_test_support.h"
#include "soil_curves/station_curve.h"

namespace korvan {
namespace {

// Weak rock of qu = 1000 psi, krm = 0.0005, Er = 50000 psi, RQD = 30 % and gamma' = 0.08
// lb/in^3 from the top of the wall to 800 in, English units, nothing retained, under a shaft
// of width 36 at a spacing of 4 widths: alpha_r = 1 - 30 / 150 = 0.8, q = 1000,
// yrm = 0.0005 x 36 = 0.018; below xr = 3 b = 108 pur = 5.2 x 0.8 x 1000 x 36 = 149760 and
// Kir = 500 x 50000 = 2.5E7, so that ya = (74880 / (0.018^(1/4) x 2.5E7))^(4/3) = 0.0016474.
class WeakRock : public testing_soil::SoilModelTest {
  protected:
    void SetUp() override {
        start(36.0);
        layer(1, WEAK_ROCK, 0.0, 800.0, {0.08, 1000.0, 0.0, 0.0005, 50000.0, 30.0});
        build();
        EQUIVALENT_DEPTHS.PU_INTEGRAL[1] = 5.0;
    }
    StationCurve curve(double z, CurveSide side, bool first = false, int k = 1) {
        return station_curve(WEAK_ROCK_MODEL, place(z, side, first, k), work);
    }
};

// Below 3 b: the initial line Kir y up to ya (points 1 to 9, 0.0005 to 0.08 yrm), then
// 0.5 pur (y / yrm)^(1/4): 42108.118 at 0.1 yrm, 74880 at yrm, 139367.384 at 12 yrm.
TEST_F(WeakRock, DeepCurveAgainstTheQuarterPowerCurve) {
    const StationCurve c = curve(200.0, CurveSide::Excavation, true);
    EXPECT_NEAR(c.y[1], 9.0e-6, 1e-12);  // no point at y = 0
    EXPECT_NEAR(c.p[1], 225.0, 1e-4);
    EXPECT_NEAR(c.y[9], 0.00144, 1e-10);
    EXPECT_NEAR(c.p[9], 36000.0, 1e-2);
    EXPECT_NEAR(c.p[10], 42108.118, 1e-2);
    EXPECT_NEAR(c.p[14], 74880.0, 1e-2);
    EXPECT_NEAR(c.y[17], 0.216, 1e-12);
    EXPECT_NEAR(c.p[17], 139367.384, 1e-2);
    EXPECT_EQ(c.offset, 0.0);
    EXPECT_EQ(c.values.c, 1000.0);
    EXPECT_EQ(c.values.ca, 1000.0);
    EXPECT_EQ(c.values.kpy, 50000.0);
    EXPECT_EQ(c.values.e50, 0.0005);
    EXPECT_EQ(c.values.rqd, 30.0);
    EXPECT_EQ(c.values.depth, 200.0);
    EXPECT_EQ(EQUIVALENT_DEPTHS.PU_INTEGRAL[1], 0.0);
    EXPECT_EQ(STATION_SOIL.c, 1000.0);
}

// At xr = 3 b the shallow formulas meet the deep ones: 0.8 x 1000 (36 + 1.4 x 108) = 149760
// and 50000 (100 + 400) = 2.5E7 (to single precision); above it, at xr = 36,
// pur = 0.8 x 1000 (36 + 50.4) = 69120 and Kir = 50000 (100 + 400 / 3) = 11666666.7.
TEST_F(WeakRock, ShallowAndDeepMeetAtThreeWidths) {
    const StationCurve shallow = curve(108.0 - 1.0e-7, CurveSide::Excavation, true);
    const StationCurve deep = curve(108.0 + 1.0e-7, CurveSide::Excavation);
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        EXPECT_NEAR(shallow.p[j] / deep.p[j], 1.0, 1e-7) << j;
    }
    EXPECT_NEAR(deep.p[17], 139367.384, 1e-2);
    const StationCurve above = curve(36.0, CurveSide::Excavation);
    EXPECT_NEAR(above.p[1], 11666666.7 * 9.0e-6, 1e-3);
    EXPECT_NEAR(above.p[17], 0.5 * 69120.0 * 1.8612097, 1e-2);  // still below pur
}

// The rock quality designation: 0 keeps the whole strength, 100 a third of it.
TEST_F(WeakRock, RockQualityDesignation) {
    for (double rqd : {0.0, 100.0}) {
        SOIL_LAYERS.TOP[1].KOPT = SOIL_LAYERS.BOTTOM[1].KOPT = rqd;
        build();
        const double alpha = rqd == 0.0 ? 1.0 : 1.0 / 3.0;
        // At 12 yrm below 3 b: 0.5 x 5.2 alpha x 1000 x 36 x 12^(1/4).
        EXPECT_NEAR(curve(200.0, CurveSide::Excavation, true).p[17] / alpha, 174209.23, 0.05)
            << rqd;
    }
}

// q is the mean of the strength at the layer's top and at the station: with qu rising from
// 1000 at the top to 2000 at 400, at 100 qu = 1250 and q = 1125 (shallow: xr = 100 below 108,
// pur = 0.8 x 1125 (36 + 140) = 158400).
TEST_F(WeakRock, MeanStrengthOfTheLayerInLayer1) {
    layer(1, WEAK_ROCK, 0.0, 400.0, {0.08, 1000.0, 0.0, 0.0005, 50000.0, 30.0},
          {0.08, 2000.0, 0.0, 0.0005, 50000.0, 30.0});
    build();
    const StationCurve c = curve(100.0, CurveSide::Excavation, true);
    EXPECT_NEAR(c.values.c, 1250.0, 1e-9);
    EXPECT_NEAR(c.values.ca, 1125.0, 1e-9);
    // 0.5 pur 12^(1/4) = 0.5 x 158400 x 1.8612097 = 147407.8.
    EXPECT_NEAR(c.p[17], 147407.8, 0.1);
}

// Below other layers the strength at the layer's top is read just inside it, and xr counts
// from the top of the uppermost of the rock layers directly above. Weak rock from 100 to 500
// (qu rising from 1000 to 2000) below layers from 0 to 50 and 50 to 100: at 120 qu = 1050,
// q = 1025, and xr = 20 below clay (pur = 0.8 x 1025 (36 + 1.4 x 20) = 52480), 70 below rock
// on clay (109880), 120 below rock on rock (beyond 3 b: 5.2 x 0.8 x 1025 x 36 = 153504). A layer
// of a code outside 1 to 7 is no rock: directly above, it stops the count as clay does.
TEST_F(WeakRock, DepthIntoTheRockAcrossAdjoiningRockLayers) {
    const LayerValues top = {0.08, 1000.0, 0.0, 0.0005, 50000.0, 30.0};
    const LayerValues bottom = {0.08, 2000.0, 0.0, 0.0005, 50000.0, 30.0};
    const LayerValues clay = {0.08, 5.0, 0.0, 0.01, 0.0, 0.0};
    const LayerValues rock = {0.08, 3000.0, 0.0, 0.0, 0.0, 0.0};
    struct Case {
        int first;  // type of the layer from 0 to 50
        int above;  // type of the layer from 50 to 100
        double pur;
    } cases[] = {
        {ROCK, SOFT_CLAY, 52480.0},  {SOFT_CLAY, ROCK, 109880.0}, {ROCK, ROCK, 153504.0},
        {WEAK_ROCK, ROCK, 153504.0}, {ROCK, WEAK_ROCK, 153504.0}, {ROCK, 0, 52480.0},
        {ROCK, 8, 52480.0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.first);
        SCOPED_TRACE(k.above);
        layer(1, k.first, 0.0, 50.0, k.first == SOFT_CLAY ? clay : rock,
              k.first == SOFT_CLAY ? clay : rock);
        layer(2, k.above, 50.0, 100.0, k.above == SOFT_CLAY ? clay : rock,
              k.above == SOFT_CLAY ? clay : rock);
        layer(3, WEAK_ROCK, 100.0, 500.0, top, bottom);
        build();
        ASSERT_EQ(PY_LAYERS.PY_LAYER_TYPES[3], WEAK_ROCK);
        const StationCurve c = curve(120.0, CurveSide::Excavation, true, 3);
        EXPECT_NEAR(c.values.c, 1050.0, 1e-6);
        EXPECT_NEAR(c.values.ca, 1025.0, 1e-6);
        EXPECT_NEAR(c.p[17], 0.5 * k.pur * 1.8612097, 0.1);  // 0.5 pur 12^(1/4)
    }
}

// On entry to a layer a number of load cycles of exactly 0 becomes 1 for the models that
// follow; any other stays.
TEST_F(WeakRock, NoNumberOfCyclesBecomesOne) {
    enter_weak_rock(1);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 1.0);
    SOIL_LAYERS.NCYC = 0.5;
    enter_weak_rock(1);
    EXPECT_EQ(SOIL_LAYERS.NCYC, 0.5);
}

// A strength of 0 at the layer's first station gives a curve of no resistance; at any later
// station, on either side, it ends the process once the model has returned (the generator
// writes the warning and makes a plain stop).
TEST_F(WeakRock, ZeroStrengthAfterTheFirstStationEndsTheRun) {
    SOIL_LAYERS.TOP[1].C = SOIL_LAYERS.BOTTOM[1].C = 0.0;
    build();
    PROFILE_STOP = ProfileStop{};
    const StationCurve first = curve(200.0, CurveSide::Excavation, true);
    for (int j = 1; j <= CURVE_POINTS; ++j) EXPECT_EQ(first.p[j], 0.0) << j;
    curve(200.0, CurveSide::Backfill, true);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::None);
    curve(300.0, CurveSide::Excavation);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::RockWithoutStrength);
    PROFILE_STOP = ProfileStop{};
    curve(300.0, CurveSide::Backfill);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::RockWithoutStrength);
    PROFILE_STOP = ProfileStop{};
}

// The strength that ends the run lies below 1.0E-10 (in double precision): 1.0E-10 itself gives
// curves, the next double below it ends the run.
TEST_F(WeakRock, StrengthOfOneTenBillionthIsStillAStrength) {
    for (double qu : {1.0e-10, std::nextafter(1.0e-10, 0.0)}) {
        SCOPED_TRACE(qu);
        SOIL_LAYERS.TOP[1].C = SOIL_LAYERS.BOTTOM[1].C = qu;
        build();
        PROFILE_STOP = ProfileStop{};
        curve(200.0, CurveSide::Excavation, true);
        curve(300.0, CurveSide::Excavation);
        EXPECT_EQ(PROFILE_STOP.END,
                  qu < 1.0e-10 ? ProfileEnd::RockWithoutStrength : ProfileEnd::None);
        PROFILE_STOP = ProfileStop{};
    }
}

// A strain factor or a modulus of 0 would leave the curve undefined (yrm = 0, or ya divided by
// Kir = 0): the curve is refused, naming the value, at the first station too.
TEST_F(WeakRock, ZeroStrainFactorOrModulusGivesNoCurve) {
    SOIL_LAYERS.TOP[1].E50 = SOIL_LAYERS.BOTTOM[1].E50 = 0.0;
    build();
    CurveRefusal r = curve(200.0, CurveSide::Excavation, true).refusal;
    ASSERT_NE(r.quantity, nullptr);
    EXPECT_STREQ(r.quantity, "STRAIN FACTOR KRM");
    EXPECT_EQ(r.value, 0.0);
    EXPECT_STREQ(r.need, "MUST BE ABOVE");
    SOIL_LAYERS.TOP[1].E50 = SOIL_LAYERS.BOTTOM[1].E50 = 0.0005;
    SOIL_LAYERS.TOP[1].KPY = 0.0;
    build();
    r = curve(200.0, CurveSide::Excavation, true).refusal;
    ASSERT_NE(r.quantity, nullptr);
    EXPECT_STREQ(r.quantity, "ROCK MASS MODULUS");
}

// A continuous wall's backfill side must lie within the soil layers: 700 behind a free height
// of 600 lies beyond their 800, which SIGVZ notes (stop 4 with its warning in the report); the
// excavation side is not checked.
TEST_F(WeakRock, ContinuousWallBackfillWithinTheLayers) {
    PY_GENERATION.SPACING_RATIO = 1.0;
    WALL.XEXC = 600.0;
    PROFILE_STOP = ProfileStop{};
    curve(100.0, CurveSide::Excavation, true);
    EXPECT_NEAR(curve(100.0, CurveSide::Backfill, true).values.depth, 700.0, 1e-12);
    curve(300.0, CurveSide::Excavation);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::None);
    curve(300.0, CurveSide::Backfill);
    EXPECT_EQ(PROFILE_STOP.END, ProfileEnd::BeyondSoilLayers);
    EXPECT_EQ(PROFILE_STOP.Z, 900.0);
    PROFILE_STOP = ProfileStop{};
}

}  // namespace
}  // namespace korvan

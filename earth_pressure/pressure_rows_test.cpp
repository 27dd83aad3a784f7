#include "earth_pressure/pressure_rows.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "earth_pressure/sublayers.h"
#include "earth_pressure/surcharge.h"
#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

using testing_soil::StackedLayer;

// The expected value within the accuracy of the coefficients: the engine converts degrees with
// 57.2958, so that Ka of 30 degrees lies within 1E-6 of 1/3 and Kp within 2E-6 of 3 (relative).
double tolerance(double expected) {
    return 1.0e-5 * std::fabs(expected) + 1.0e-9;
}
#define EXPECT_COLUMN(row, column, expected) \
    EXPECT_NEAR((row).COL[column], expected, tolerance(expected)) << "column " << (column)

// SI profiles from depth 0 with a wall of 10 m: rows every 0.05 m, row r at 0.05 (r - 1).
class PressureRowsTest : public ::testing::Test {
  protected:
    void TearDown() override { testing_soil::free_work_arrays(); }

    void profile(std::initializer_list<StackedLayer> layers, double h, double zwb, double zwe,
                 int iopt, double qu = 0.0, int iwater = 0) {
        SoilLayers s = testing_soil::soil_block(layers, h, zwb, zwe, qu);
        s.IWATER = iwater;
        ASSERT_EQ(testing_soil::take_pressure_profile_and_arrays(ep_, s, 2, iopt, 10.0), 0);
    }
    PressureRows pass(const SurchTable& surcharges = SurchTable{}) {
        return pass_rows(ep_, surcharges, 2, WORK_ARRAYS);
    }
    static PressureRow row(int r) { return stored_row(WORK_ARRAYS, r); }

    Epcom ep_;
};

// Dry sand (unit weight 18, phi 30: Ka = 1/3, Kp = 3, K0 = 1 - sin 30 = 0.5) under a surface
// pressure of 10 kPa. At 2 m (row 41) the vertical stress is 10 + 18 * 2 = 46:
// total active Ka 46 = 15.333, of which the surface part Ka 10 = 3.333 and the earth pressure
// Ka 36 = 12; passive 3 * 46 = 138, at rest 0.5 * 46 = 23; no water, no cohesion.
TEST_F(PressureRowsTest, DrySandRow) {
    profile({{10.0, SAND, 18.0, 0.0, 30.0}}, 5.0, 100.0, 100.0, 2, 10.0);
    const PressureRows rows = pass();
    EXPECT_EQ(rows.rows, 201);
    EXPECT_EQ(rows.rH, 101);

    const PressureRow top = row(1);
    const double top_expected[] = {0,   0.0, 10.0 / 3.0, 0.0, 10.0 / 3.0, 30.0,       5.0,
                                   0.0, 0.0, 10.0 / 3.0, 0.0, 0.0,        10.0 / 3.0, 0.0};
    for (int c = 1; c <= PRESSURE_COLUMNS; ++c) EXPECT_COLUMN(top, c, top_expected[c]);

    const PressureRow r = row(41);
    EXPECT_EQ(r.COL[COL_DEPTH], 2.0);
    const double expected[] = {0,    2.0, 46.0 / 3.0, 12.0, 10.0 / 3.0, 138.0,      23.0,
                               12.0, 0.0, 10.0 / 3.0, 0.0,  0.0,        46.0 / 3.0, 0.0};
    for (int c = 1; c <= PRESSURE_COLUMNS; ++c) EXPECT_COLUMN(r, c, expected[c]);
}

// Clay (c = 20, phi = 0, unit weight 18, Ka = 1), dry, no surface pressure: at 1 m (row 21) the
// earth pressure 18 - 2 * 20 = -22 is in tension. Columns 2, 3 and 12 hold the placeholder
// 21 * 1.0E-12 (single precision), and the cohesion term -40 is limited to cancel the earth
// pressure without cohesion, 18. Below the crack depth 2 c / gamma = 2.22 m, at 3 m (row 61):
// 54 - 40 = 14 with the full cohesion term.
TEST_F(PressureRowsTest, ClayRowInTension) {
    profile({{10.0, SOFT_CLAY, 18.0, 20.0, 0.0}}, 5.0, 100.0, 100.0, 2);
    pass();
    const double placeholder = static_cast<double>(21.0f * 1.0E-12f);
    EXPECT_EQ(row_placeholder(21), placeholder);
    const PressureRow r = row(21);
    EXPECT_EQ(r.COL[COL_TOTAL], placeholder);
    EXPECT_EQ(r.COL[COL_ACTIVE], placeholder);
    EXPECT_EQ(r.COL[COL_LOAD], placeholder);
    EXPECT_COLUMN(r, COL_EARTH, 18.0);
    EXPECT_EQ(r.COL[COL_COHESION], -r.COL[COL_EARTH]);
    EXPECT_EQ(r.COL[COL_WATER], 0.0);

    const PressureRow deep = row(61);
    EXPECT_COLUMN(deep, COL_TOTAL, 14.0);
    EXPECT_COLUMN(deep, COL_LOAD, 14.0);
    EXPECT_COLUMN(deep, COL_EARTH, 54.0);
    EXPECT_COLUMN(deep, COL_COHESION, -40.0);
}

// Clay (c = 10, phi = 0: Ka = Kp = K0 = 1, unit weight 18) under a surface pressure of 30, the
// backfill water at 2 m, excavated to 6 m: the sub-layers 0-2 (dry), 2-6 and 6-20 (wet, undrained:
// the water stands apart from the earth pressure whatever the water switch). Cohesion term
// 2 c sqrt(Ka) = 20, surface part Ka 30 = 30, its clipped form 30 - 20 = 10.
// - 0.5 m (row 11): total stress 30 + 9 = 39, active 39 - 20 = 19 below the surface part 30, so
//   the surface share is the 19 and nothing is left for the earth pressure; passive and at rest
//   39 + 20 = 59; column 7 of option 2 the earth pressure without cohesion less the surface
//   part, 39 - 30 = 9.
// - 4 m (row 81, 2 m into the wet sub-layer, effective stress 66 at its top): total
//   66 + 36 - 20 = 82; earth pressure with cohesion 46 + 2 (18 - 9.81) = 62.38, water
//   2 * 9.81 = 19.62, load 19.62 + (62.38 - 30) + 30 = 82; passive and at rest 66 + 20 + 36 = 122.
// - 8 m (row 161, below the excavation): the effective stress stays at the excavation level's
//   138 - 4 * 9.81 = 98.76: total (no drained water) 78.76, passive and at rest 98.76 + 20 =
//   118.76 (no drained water to grow with), water 6 * 9.81 = 58.86, load 58.86 + 48.76 + 30.
TEST_F(PressureRowsTest, UndrainedClayUnderWaterWithSurfacePressure) {
    const struct {
        int r;
        double col[PRESSURE_COLUMNS + 1];
    } cases[] = {
        {11, {0, 0.5, 19.0, 9.0, 10.0, 59.0, 59.0, 9.0, 0.0, 30.0, 0.0, 0.0, 19.0, -20.0}},
        {81, {0, 4.0, 82.0, 72.0, 10.0, 122.0, 122.0, 52.38, 19.62, 30.0, 0.0, 0.0, 82.0, -20.0}},
        {161,
         {0, 8.0, 78.76, 68.76, 10.0, 118.76, 118.76, 68.76, 58.86, 30.0, 0.0, 0.0, 137.62, -20.0}},
    };
    profile({{20.0, SOFT_CLAY, 18.0, 10.0, 0.0}}, 6.0, 2.0, 100.0, 2, 30.0);
    pass();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        const PressureRow x = row(c.r);
        for (int col = 1; col <= PRESSURE_COLUMNS; ++col) EXPECT_COLUMN(x, col, c.col[col]);
    }
    // Column 7 meets the excavation level's 98.76 - 30 from above: 66 + 4 * 8.19 - 30 at 6 m
    // (row 121), where the water is 4 * 9.81.
    EXPECT_COLUMN(row(121), COL_EARTH, 98.76 - 30.0);
    EXPECT_COLUMN(row(121), COL_WATER, 39.24);

    // Under option 3 the row keeps the surface share and the earth pressure after it: 19 and 0
    // at 0.5 m, 30 and 32.38 at 4 m.
    profile({{20.0, SOFT_CLAY, 18.0, 10.0, 0.0}}, 6.0, 2.0, 100.0, 3, 30.0);
    pass();
    EXPECT_COLUMN(row(11), COL_SURFACE, 19.0);
    EXPECT_COLUMN(row(11), COL_EARTH, 0.0);
    EXPECT_COLUMN(row(81), COL_SURFACE, 30.0);
    EXPECT_COLUMN(row(81), COL_EARTH, 32.38);
    EXPECT_COLUMN(row(81), COL_WATER, 19.62);
}

// The water takes up the tension as far as it reaches. Clay (c = 5, unit weight 18) under water
// from 0.5 m: at 0.6 m (row 13) the effective stress at the sub-layer's top is 18 * 0.5 = 9 and
// grows by 18 - 9.81 = 8.19 per metre, so the earth pressure is 9 - 10 + 0.819 = -0.181; the
// water 9.81 * 0.1 = 0.981 keeps 0.981 - 0.181 = 0.800. Under option 3 the row keeps that water
// in column 8 and the earth pressure's placeholder in column 7.
TEST_F(PressureRowsTest, WaterTakesUpTheTension) {
    profile({{10.0, SOFT_CLAY, 18.0, 5.0, 0.0}}, 5.0, 0.5, 100.0, 3);
    pass();
    const PressureRow r = row(13);
    const double placeholder = row_placeholder(13);
    EXPECT_NEAR(r.COL[COL_WATER], 0.800, 1e-4);
    EXPECT_EQ(r.COL[COL_EARTH], placeholder);
    EXPECT_NEAR(r.COL[COL_LOAD], 0.800, 1e-4);
    // The cohesion -10 stays: it does not outweigh 9.819 of earth pressure and 0.981 of water.
    EXPECT_COLUMN(r, COL_COHESION, -10.0);
}

// Sand (unit weight 20, phi 30) with the backfill water at 2 m and the excavation water at 3 m,
// excavated to 4 m. At 3.5 m (row 71, 1.5 m into the wet sub-layer from 2 m): effective stress at
// its top 40, buoyant weight 20 - 9.81 = 10.19; active Ka (40 + 1.5 * 10.19) = 18.428, water
// 9.81 * 1.5 = 14.715 less the excavation side's 9.81 * 0.5 = 4.905: net 9.810; the excavation
// water is also taken off the total, 18.428 + 14.715 - 4.905 = 28.238. Passive
// 3 (40 + 15.285) + 14.715 = 180.57, at rest 0.5 (40 + 15.285) + 14.715 = 42.3575.
TEST_F(PressureRowsTest, WetDrainedRowWithExcavationWater) {
    profile({{10.0, SAND, 20.0, 0.0, 30.0}}, 4.0, 2.0, 3.0, 2);
    const PressureRows rows = pass();
    EXPECT_EQ(ep_.WATER_FLAG, 1);
    EXPECT_EQ(rows.rH, 81);
    const PressureRow r = row(71);
    EXPECT_EQ(r.COL[COL_DEPTH], 3.5);
    EXPECT_COLUMN(r, COL_TOTAL, 28.2383);
    EXPECT_COLUMN(r, COL_ACTIVE, 28.2383);
    EXPECT_COLUMN(r, COL_EARTH, 18.4283);
    EXPECT_COLUMN(r, COL_WATER, 9.81);
    EXPECT_COLUMN(r, COL_LOAD, 9.81 + 18.4283);
    EXPECT_COLUMN(r, COL_PASSIVE, 180.57);
    EXPECT_COLUMN(r, COL_AT_REST, 42.3575);
    EXPECT_EQ(r.COL[COL_COHESION], 0.0);

    // At the excavation level (row 81) and below it (5 m, row 101) the effective stress stays at
    // its value there, 40 + 2 * 10.19 = 60.38: active 20.127; the backfill water
    // 9.81 * (4 - 2) = 19.62 less the excavation water in front, 9.81: 29.937. Below, the net
    // water keeps the head difference of 1 m, 9.81.
    EXPECT_COLUMN(row(81), COL_TOTAL, 60.38 / 3.0 + 9.81);
    EXPECT_COLUMN(row(81), COL_LOAD, 60.38 / 3.0 + 9.81);
    const PressureRow below = row(101);
    EXPECT_COLUMN(below, COL_TOTAL, 60.38 / 3.0 + 9.81);
    EXPECT_COLUMN(below, COL_EARTH, 60.38 / 3.0);
    EXPECT_COLUMN(below, COL_WATER, 9.81);
    EXPECT_COLUMN(below, COL_LOAD, 60.38 / 3.0 + 9.81);
    // Passive and at rest from the stress at the excavation level, growing with the drained
    // water alone: 3 * 60.38 + 19.62 + 9.81 = 210.57 and 0.5 * 60.38 + 19.62 + 9.81 = 59.62.
    EXPECT_COLUMN(below, COL_PASSIVE, 210.57);
    EXPECT_COLUMN(below, COL_AT_REST, 59.62);
}

// Option 3 leaves the surcharge out of column 2 and so out of PATOT, which is the closed form
// 0.5 Ka gamma H^2 = 0.5 * (1/3) * 18 * 25 = 75 of dry sand; the load column 12 still has it.
// Option 2 adds the surcharge's force above the excavation level to PATOT.
TEST_F(PressureRowsTest, Option3KeepsTheSurchargeOutOfTheTotal) {
    SurchTable line;
    testing_soil::add_surcharge(line, 2, 20.0, 1.0);
    profile({{10.0, SAND, 18.0, 0.0, 30.0}}, 5.0, 100.0, 100.0, 3);
    PressureRows rows = pass(line);
    EXPECT_NEAR(rows.sums.PATOT, 75.0, tolerance(75.0));
    EXPECT_NEAR(rows.sums.PAEFF, 75.0, tolerance(75.0));
    for (int r : {41, 121}) {
        SCOPED_TRACE(r);
        const PressureRow x = row(r);
        const double p = surcharge_pressure(line, 5.0, 10.0, x.COL[COL_DEPTH]);
        ASSERT_GT(p, 0.0);
        const double earth = 18.0 * (r == 41 ? 2.0 : 5.0) / 3.0;
        EXPECT_COLUMN(x, COL_TOTAL, earth);
        EXPECT_EQ(x.COL[COL_SURCHARGE], p);
        EXPECT_COLUMN(x, COL_LOAD, earth + p);
    }

    profile({{10.0, SAND, 18.0, 0.0, 30.0}}, 5.0, 100.0, 100.0, 2);
    rows = pass(line);
    double force = 0.0;
    double previous = 0.0;
    for (int r = 2; r <= 101; ++r) {
        const double p = surcharge_pressure(line, 5.0, 10.0, 0.05 * (r - 1));
        force += (previous + p) / 2.0 / 20.0;
        previous = p;
    }
    EXPECT_NEAR(rows.sums.PATOT, 75.0 + force, tolerance(75.0));
    EXPECT_COLUMN(row(41), COL_TOTAL, 12.0 + row(41).COL[COL_SURCHARGE]);
}

// A water table below the excavation level (6 m, excavated to 4 m) leaves the water switch as the
// soil record gives it: with 0 the drained sand below the water table has no water, with 1 it has
// 9.81 * (8 - 6) = 19.62 at 8 m (row 161); clay, undrained, has it whatever the switch.
TEST_F(PressureRowsTest, WaterSwitchOfTheSoilRecord) {
    const struct {
        int type;
        double c;
        double phi;
        int iwater;
        double water;
    } cases[] = {
        {SAND, 0.0, 30.0, 0, 0.0}, {SAND, 0.0, 30.0, 1, 19.62}, {SOFT_CLAY, 5.0, 0.0, 0, 19.62}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type * 10 + c.iwater);
        profile({{10.0, c.type, 18.0, c.c, c.phi}}, 4.0, 6.0, 100.0, 2, 0.0, c.iwater);
        pass();
        EXPECT_EQ(ep_.WATER_FLAG, c.iwater);
        EXPECT_NEAR(row(161).COL[COL_WATER], c.water, tolerance(c.water));
        // Above the water table no sub-layer has water.
        EXPECT_EQ(row(101).COL[COL_WATER], 0.0);
    }
}

}  // namespace
}  // namespace korvan

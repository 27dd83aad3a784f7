#include "earth_pressure/pressure_grid.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "earth_pressure/pressure_rows.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

// Sand layers of the given thicknesses stacked from depth 0, excavated to h, dry, under a wall of
// the given length.
Epcom sand_profile(std::initializer_list<double> thicknesses, double h, double wall, int units) {
    SoilLayers s = testing_soil::soil_block({}, h, 1.0e6, 1.0e6);
    double top = 0.0;
    for (double t : thicknesses) {
        testing_soil::add_layer(s, SAND, top, t, 0.07, 0.0, 30.0);
        top += t;
    }
    Epcom ep;
    ep.IOPT_EP = 2;
    ep.WALL_LENGTH = wall;
    testing_soil::take_pressure_profile(ep, s, units);
    return ep;
}

// English units, a profile from 0 to 120 in cut at H = 48 in into two sub-layers, and a wall
// 120 in long: NPTS = 1 + 48 + 72 = 121, rows at 0, 1, 2, ... 120 in.
TEST(PressureGrid, OneRowPerInchDownToTheWallTip) {
    const Epcom ep = sand_profile({120.0}, 48.0, 120.0, 1);
    ASSERT_EQ(ep.NL, 2);
    EXPECT_EQ(pressure_row_count(ep, 1), 121);
    EXPECT_EQ(grid_row_count(ep, 1), 121);
    EXPECT_EQ(excavation_row(ep, 1), 49);
    EXPECT_EQ(sublayer_steps(ep.THICK[1], 1), 48);
    EXPECT_EQ(sublayer_steps(ep.THICK[2], 1), 72);
    for (int k = 1; k <= 48; ++k) EXPECT_EQ(grid_depth(ep, 1, k, 48), static_cast<double>(k));
    for (int k = 1; k <= 72; ++k) EXPECT_EQ(grid_depth(ep, 2, k, 72), static_cast<double>(48 + k));
}

// SI: a sub-layer of 1.23 m takes nearest(24.6) = 25 steps of 1.23 / 25 = 0.0492 m; the last lies
// at the top of the next sub-layer.
TEST(PressureGrid, SiStepsOfTheSublayer) {
    const Epcom ep = sand_profile({1.23, 2.0}, 1.23, 3.23, 2);
    ASSERT_EQ(ep.NL, 2);
    EXPECT_EQ(sublayer_steps(ep.THICK[1], grid_steps_per_unit(2)), 25);
    EXPECT_NEAR(grid_depth(ep, 1, 1, 25), 0.0492, 1e-15);
    EXPECT_NEAR(grid_depth(ep, 1, 10, 25), 0.492, 1e-15);
    EXPECT_DOUBLE_EQ(grid_depth(ep, 1, 25, 25), ep.ZTOP[2]);
    // 1 + 25 + 40 rows of 0.05 m.
    EXPECT_EQ(pressure_row_count(ep, 2), 66);
    EXPECT_EQ(excavation_row(ep, 2), 26);
}

// English: a sub-layer of 0.4 in (nearest(0.4) = 0) gives no rows; the next sub-layer's rows
// follow on: 0..5 and 5..10 in in steps of 1 in, then 10.4 + k * 9.6 / 10 for k = 1..10.
TEST(PressureGrid, ThinSublayerGivesNoRows) {
    const Epcom ep = sand_profile({10.0, 0.4, 9.6}, 5.0, 20.0, 1);
    ASSERT_EQ(ep.NL, 4);
    EXPECT_EQ(sublayer_steps(ep.THICK[3], 1), 0);
    EXPECT_EQ(grid_row_count(ep, 1), 21);
    EXPECT_EQ(pressure_row_count(ep, 1), 21);  // 1 + 5 + 5 + 0 + nearest(20 - 10.4)

    int stat = 0;
    EPALLOC(work_array_length(ep, 1), stat);
    ASSERT_EQ(stat, 0);
    const PressureRows rows = pass_rows(ep, SurchTable{}, 1, WORK_ARRAYS);
    EXPECT_EQ(rows.rows, 21);
    EXPECT_EQ(rows.rH, 6);
    EXPECT_EQ(stored_row(WORK_ARRAYS, 11).COL[COL_DEPTH], 10.0);
    EXPECT_DOUBLE_EQ(stored_row(WORK_ARRAYS, 12).COL[COL_DEPTH], 10.4 + 0.96);
    EXPECT_DOUBLE_EQ(stored_row(WORK_ARRAYS, 21).COL[COL_DEPTH], 20.0);
    testing_soil::free_work_arrays();
}

// The count stops at the wall tip: a profile of 240 in under a wall of 120 in excavated to 60 in
// hands 1 + 60 + 60 rows to the driver of the 241 of the grid; a profile that ends above the tip
// (120 in under a wall of 150 in) counts the rows the wall would need, 151 of the 121.
TEST(PressureGrid, CountToTheWallTip) {
    Epcom ep = sand_profile({240.0}, 60.0, 120.0, 1);
    EXPECT_EQ(pressure_row_count(ep, 1), 121);
    EXPECT_EQ(grid_row_count(ep, 1), 241);
    ep = sand_profile({120.0}, 60.0, 150.0, 1);
    EXPECT_EQ(pressure_row_count(ep, 1), 151);
    EXPECT_EQ(grid_row_count(ep, 1), 121);
    // A wall tip above the last sub-layer's top: 1 + 60 + nearest(40 - 60) = 41 rows, to 40 in.
    ep = sand_profile({120.0}, 60.0, 40.0, 1);
    EXPECT_EQ(pressure_row_count(ep, 1), 41);
    // No sub-layers: the top row alone.
    ep.NL = 0;
    EXPECT_EQ(pressure_row_count(ep, 1), 1);
}

// A unit code other than 1 and 2 takes one step per length unit, like English units; the grid of
// every unit code fits the work arrays that the generator allocates for it.
TEST(PressureGrid, OtherUnitCodesAndTheRoomOfTheArrays) {
    EXPECT_EQ(grid_steps_per_unit(1), 1);
    EXPECT_EQ(grid_steps_per_unit(2), 20);
    EXPECT_EQ(grid_steps_per_unit(3), 1);
    EXPECT_EQ(grid_steps_per_unit(0), 1);
    for (int units : {0, 1, 2, 3}) {
        SCOPED_TRACE(units);
        const Epcom ep = sand_profile({1500.0, 0.7, 600.3}, 800.0, 2101.0, units);
        EXPECT_LE(grid_row_count(ep, units), work_array_length(ep, units));
    }
    const Epcom ep = sand_profile({120.0}, 48.0, 120.0, 3);
    EXPECT_EQ(pressure_row_count(ep, 3), 121);
}

}  // namespace
}  // namespace korvan

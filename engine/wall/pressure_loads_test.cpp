#include "engine/wall/pressure_loads.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "include/soil_layers.h"
#include "include/stations.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

// Work arrays holding the rows (depth W03, load per station W02).
WorkArrays table(std::initializer_list<std::pair<double, double>> rows) {
    WorkArrays w;
    w.W03.assign(rows.size() + 1, 0.0);
    w.W02.assign(rows.size() + 1, 0.0);
    w.NAP = static_cast<int>(rows.size());
    int i = 0;
    for (const auto& [depth, load] : rows) {
        ++i;
        w.W03[i] = depth;
        w.W02[i] = load;
    }
    return w;
}

double q(const StationData& sd, int s) {
    return sd.Q[slot_of(s)];
}

// Depths that do not increase: each station takes the first row at or below it and the row
// before that one. h = 12: station 1 (12) lies between (0, 0) and (50, 5): 5*12/50 = 1.2;
// station 4 (48): 5*48/50 = 4.8; station 5 (60): the first row reaching 60 is (120, 12), after
// (30, 3): 3 + 9*(60 - 30)/90 = 6; station 10 (120): 12.
TEST(PressureLoads, FirstRowReachingEachStation) {
    const WorkArrays w = table({{0.0, 0.0}, {50.0, 5.0}, {30.0, 3.0}, {120.0, 12.0}});
    StationData sd;
    add_station_loads(sd, w, 12.0, 20, 0);
    EXPECT_DOUBLE_EQ(q(sd, 1), 1.2);
    EXPECT_DOUBLE_EQ(q(sd, 4), 4.8);
    EXPECT_DOUBLE_EQ(q(sd, 5), 6.0);
    EXPECT_DOUBLE_EQ(q(sd, 10), 12.0);
    EXPECT_EQ(q(sd, 11), 0.0);
}

// Stations above and beyond a table, h = 12.
//  - (24, 4), (36, 6): it starts below the top. Station 1 above its first depth takes nothing,
//    station 2 the first row's 4, station 3 6; station 4 lies below the last station
//    nearest(36/12) = 3.
//  - (18, 2), (30, 5): it ends between two stations. The last station, nearest(30/12) = 3, lies at
//    36 beyond the last depth and takes station 2's 2 + 3*(24 - 18)/12 = 3.5.
TEST(PressureLoads, StationsAboveAndBeyondTheTable) {
    struct Case {
        WorkArrays w;
        double q[5];
    } cases[] = {
        {table({{24.0, 4.0}, {36.0, 6.0}}), {0.0, 0.0, 4.0, 6.0, 0.0}},
        {table({{18.0, 2.0}, {30.0, 5.0}}), {0.0, 0.0, 3.5, 3.5, 0.0}},
    };
    for (const Case& c : cases) {
        StationData sd;
        add_station_loads(sd, c.w, 12.0, 20, 0);
        for (int s = 1; s <= 4; ++s) EXPECT_DOUBLE_EQ(q(sd, s), c.q[s]) << s;
    }
}

// With soil movement from station ke = 3: stations 1 to 3 take no load.
TEST(PressureLoads, SoilMovementStationsTakeNoLoad) {
    const WorkArrays w = table({{0.0, 0.0}, {120.0, 120.0}});
    StationData sd;
    add_station_loads(sd, w, 12.0, 20, 3);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(q(sd, s), 0.0) << s;
    EXPECT_DOUBLE_EQ(q(sd, 4), 48.0);
}

TEST(PressureLoads, ShownRows) {
    struct Case {
        int nap;
        int step;
        std::initializer_list<int> rows;
    } cases[] = {
        {0, 1, {}}, {1, 6, {1}}, {7, 6, {1, 7}}, {8, 6, {1, 7, 8}}, {3, 1, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        std::vector<int> shown;
        for (int i = first_shown_row(c.nap); i != 0; i = next_shown_row(i, c.nap, c.step)) {
            shown.push_back(i);
        }
        EXPECT_EQ(shown, std::vector<int>(c.rows)) << c.nap << " rows every " << c.step;
    }
    EXPECT_EQ(generated_print_step(1, 51), 6);
    EXPECT_EQ(generated_print_step(2, 51), 4);
    EXPECT_EQ(generated_print_step(1, 50), 1);
    EXPECT_EQ(generated_print_step(3, 100), 1);
}

// The subgrade modulus of the layer that holds the depth (top at or above, bottom below it),
// truncated: the first layer above the profile, the last below it.
TEST(PressureLoads, SubgradeModulusOfTheLayerAtADepth) {
    SoilLayers s;
    s.NLAYER = 2;
    s.ZTOP[1] = 10.0;
    s.THICK[1] = 50.0;
    s.TOP[1].KPY = 25.9;
    s.ZTOP[2] = 60.0;
    s.THICK[2] = 40.0;
    s.TOP[2].KPY = 90.2;
    EXPECT_EQ(soil_movement_modulus(s, 5.0), 25.0);
    EXPECT_EQ(soil_movement_modulus(s, 59.0), 25.0);
    EXPECT_EQ(soil_movement_modulus(s, 60.0), 90.0);
    EXPECT_EQ(soil_movement_modulus(s, 500.0), 90.0);
    s.NLAYER = 0;
    EXPECT_EQ(soil_movement_modulus(s, 5.0), 0.0);
}

}  // namespace
}  // namespace korvan

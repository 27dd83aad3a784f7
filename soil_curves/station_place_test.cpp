#include "soil_curves/station_place.h"

#include <gtest/gtest.h>

#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"

namespace korvan {
namespace {

// Stations at 30 and 60 below an excavation level of 120, in a backfill whose ground lies 24
// below the top of the wall.
TEST(StationPlace, DepthsOnBothSides) {
    WALL = Wall{};
    WALL.XEXC = 120.0;
    PY_GENERATION = PyGeneration{};
    PY_GENERATION.ZTOP1 = 24.0;
    PY_LAYERS = PyLayers{};
    PY_LAYERS.PY_LAYER_FIRST[1] = 1;
    PY_STATIONS = PyStations{};
    PY_STATIONS.Z[1] = 30.0;
    PY_STATIONS.Z[2] = 60.0;

    const StationPlace e = station_place(1, 2, CurveSide::Excavation);
    EXPECT_FALSE(e.first);
    EXPECT_EQ(e.z_st, 60.0);
    EXPECT_EQ(e.z_previous, 30.0);
    EXPECT_EQ(e.D, 60.0);
    EXPECT_EQ(e.z0, 60.0);
    EXPECT_EQ(e.z_m, 180.0);   // XEXC + z_st
    EXPECT_EQ(e.z_pa, 156.0);  // XEXC - ZTOP1 + z_st
    const StationPlace b = station_place(1, 1, CurveSide::Backfill);
    EXPECT_TRUE(b.first);
    EXPECT_EQ(b.z_previous, 0.0);
    EXPECT_EQ(b.D, 126.0);  // z_st + XEXC - ZTOP1: below the backfill surface
    EXPECT_EQ(b.z0, 126.0);
    EXPECT_EQ(b.z_m, 126.0);
    EXPECT_EQ(b.z_pa, 126.0);
}

}  // namespace
}  // namespace korvan

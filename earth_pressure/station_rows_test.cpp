#include "earth_pressure/station_rows.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace korvan {
namespace {

// A table's depths in rows 1..n (slot 0 not used).
std::vector<double> depths(std::initializer_list<double> d) {
    std::vector<double> v = {0.0};
    v.insert(v.end(), d.begin(), d.end());
    return v;
}

// The rows flagged by loaded_rows.
std::vector<int> flagged(const std::vector<double>& depth, double h, int nincr) {
    const int rows = static_cast<int>(depth.size()) - 1;
    const std::vector<bool> loaded = loaded_rows(depth, rows, h, nincr);
    std::vector<int> out;
    for (int r = 1; r <= rows; ++r) {
        if (loaded[r]) out.push_back(r);
    }
    return out;
}

// The rows the stations take their loads from, h = 1:
//  - rows every 0.5 from -1 (a backfill above the top of the wall) to 3: stations 1, 2, 3 at
//    1, 2, 3 each take the row at their depth (rows 5, 7, 9) and the row before it; the rows at
//    and above the top of the wall (1 to 3) load nothing;
//  - rows at 1 and 2.5: station 1 lies at the first row and takes it alone; station 2 takes rows
//    1 and 2; the last station, nearest(2.5) = 3, lies beyond the last row and takes the value of
//    station 2;
//  - rows every 1 from 0 to 10 under a wall of 2 increments: station 5 = 2 + 3 is the last with a
//    slot, so rows 7 to 11 load nothing.
TEST(StationRows, RowsThatLoadTheStations) {
    struct Case {
        std::vector<double> depth;
        int nincr;
        std::vector<int> rows;
    } cases[] = {
        {depths({-1.0, -0.5, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0}), 10, {4, 5, 6, 7, 8, 9}},
        {depths({1.0, 2.5}), 10, {1, 2}},
        {depths({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 2, {1, 2, 3, 4, 5, 6}},
    };
    for (const Case& c : cases) EXPECT_EQ(flagged(c.depth, 1.0, c.nincr), c.rows);
    EXPECT_EQ(last_loaded_station(depths({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 11, 1.0, 2), 5);
    EXPECT_EQ(last_loaded_station(depths({}), 0, 1.0, 2), -1);
}

}  // namespace
}  // namespace korvan

#include "engine/input/problem_records.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/records/test_channel_files.h"

namespace korvan {
namespace {

TEST(ProblemRecords, RoomOfTheStationArrays) {
    EXPECT_TRUE(station_count_fits(0));
    EXPECT_TRUE(station_count_fits(409));  // slots up to 416
    EXPECT_FALSE(station_count_fits(410));
    EXPECT_FALSE(station_count_fits(-1));
    EXPECT_FALSE(station_count_fits(INT_MAX));  // N + 7 formed without overflow
    EXPECT_TRUE(condition_station_fits(-1, 20));
    EXPECT_TRUE(condition_station_fits(22, 20));
    EXPECT_FALSE(condition_station_fits(-2, 20));
    EXPECT_FALSE(condition_station_fits(23, 20));
}

// Each condition record is stored as read, and the reader says whether its station keeps the
// order and lies on a wall of 20 increments (stations -1 to 22).
TEST(ProblemRecords, ConditionRecordsSayWhatTheyFound) {
    testing_files::ChannelFiles files;
    files.input({"1 5 0.1 0", "2 3 0 0.01", "3 23 0.2 0.02"});
    SpecCond sc;
    EXPECT_EQ(read_condition(sc, 1, -1, 20), Found::Read);
    EXPECT_EQ(sc.STA[1], 5);
    EXPECT_EQ(sc.YSPEC[1], 0.1);
    EXPECT_EQ(read_condition(sc, 2, 5, 20), Found::OutOfOrder);
    EXPECT_EQ(sc.KSPEC, 2);
    EXPECT_EQ(sc.STA[2], 3);
    EXPECT_EQ(read_condition(sc, 3, 3, 20), Found::OutsideWall);
    EXPECT_EQ(sc.ISTA, 23);
    EXPECT_EQ(sc.SSPEC[3], 0.02);
}

}  // namespace
}  // namespace korvan

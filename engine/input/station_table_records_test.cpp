#include "engine/input/station_table_records.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/run_state.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;

// A value the record leaves out (two commas in a row) keeps what the row before gave it; a
// stiffness row takes no load of its own but keeps its range and restraints for the results.
TEST(StationTableRecords, RowsKeepWhatARecordLeavesOut) {
    ChannelFiles files;
    files.input({"1 2 3 4.0 5.0 6.0", "2,7,8,,9.0,10.0", "3 5 1 100.0 50.0"});
    LastTableRow row;
    read_load_row(row);
    read_load_row(row);
    EXPECT_EQ(row.IC, 2);
    EXPECT_EQ(row.TO, 8);
    EXPECT_EQ(row.Q, 4.0);
    EXPECT_EQ(row.T, 9.0);
    RestraintTable t;
    read_stiffness_row(row, t, 2);
    EXPECT_EQ(row.FROM, 3);
    EXPECT_EQ(row.IC, 1);
    EXPECT_EQ(row.Q, 0.0);
    EXPECT_EQ(row.T, 9.0);  // the list's T = 0 is the step's
    EXPECT_EQ(t.TO[2], 5);
    EXPECT_EQ(t.R[2], 50.0);
}

// A count beyond the room is refused and leaves the count of the earlier problem in place; so
// is a stiffness count when the control record's tie-backs and struts exceed the anchor table.
TEST(StationTableRecords, CountsBeyondTheRoomAreNotStored) {
    ChannelFiles files;
    CONTROL = Control{};
    NLOAD = 3;
    RUN_STATE.NSTIFF = 2;
    files.input({"51", "50", "21", "20", "4"});
    EXPECT_EQ(read_load_count(), Found::BeyondRoom);
    EXPECT_EQ(NLOAD, 3);
    EXPECT_EQ(read_load_count(), Found::Read);
    EXPECT_EQ(NLOAD, 50);
    EXPECT_EQ(read_stiffness_count(), Found::BeyondRoom);
    EXPECT_EQ(RUN_STATE.NSTIFF, 2);
    EXPECT_EQ(read_stiffness_count(), Found::Read);
    EXPECT_EQ(RUN_STATE.NSTIFF, 20);
    CONTROL.NTIEB = 15;
    CONTROL.NSTRUT = 6;
    EXPECT_EQ(read_stiffness_count(), Found::BeyondRoom);
    EXPECT_EQ(RUN_STATE.NSTIFF, 20);
}

}  // namespace
}  // namespace korvan

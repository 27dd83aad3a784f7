/*
 * Checks how table rows are added onto the stations of a wall of 10 increments. A table of cases
 * feeds rows through place_row one after another, with a single RangeState carrying an open range
 * from row to row, and then compares the outcomes and the station columns with the expected ones.
 * Separate tests cover the range codes, interpolation in several columns at once, the sum that
 * detects entries below the bottom of the wall, and the conversion of depths to stations,
 * including the rounding by nearest that it relies on.
 */
#include "engine/wall/table_placement.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "include/nearest.h"

namespace korvan {
namespace {

constexpr int N = 10;  // stations 0 to 10, slots 1 to 17

struct Row {
    int ic, from, to;
    double value;
};

// Rows are placed in order and outcomes[i] belongs to rows[i], so the two lists must have the same
// length.
struct PlacementCase {
    std::string name;
    Column column;
    std::vector<Row> rows;
    std::vector<Placement> outcomes;
    double at[N + 1];  // the column at stations 0..N afterwards
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

// The station may lie off the wall: the case test passes -4 and up to reach the slots from 0 on.
double column_at(const StationData& sd, Column c, int station) {
    const int j = slot_of(station);
    switch (c) {
        case COL_EI:
            return sd.EI[j];
        case COL_Q:
            return sd.Q[j];
        case COL_S:
            return sd.S[j];
        case COL_T:
            return sd.T[j];
        case COL_R:
            return sd.R[j];
        default:
            return sd.P[j];
    }
}

ColumnSet only(Column c) {
    ColumnSet s;
    s.on[c] = true;
    return s;
}

// ContinuedRangeRisesAndFalls shows the halving at a joint. The second row has code 2 + 2 * 1 = 4
// and runs from station 0 to 4, leaving half of 4.0, which is 2, at station 4. The last row has
// code 1 + 2 * 1 = 3, starts at station 4 rather than at its own FROM of 0, and adds the other 2
// there, giving 4.
const PlacementCase kCases[] = {
    {"SingleStationGetsTheFullValue",
     COL_Q,
     {{1, 5, 5, 10.0}},
     {Placement::Placed},
     {0, 0, 0, 0, 0, 10, 0, 0, 0, 0, 0}},
    {"RangeHalvesItsEnds",
     COL_Q,
     {{1, 3, 7, 10.0}},
     {Placement::Placed},
     {0, 0, 0, 5, 10, 10, 10, 5, 0, 0, 0}},
    {"ContinuedRangeRisesAndFalls",
     COL_Q,
     {{2, 0, 0, 0.0}, {2, 0, 4, 4.0}, {1, 0, 8, 0.0}},
     {Placement::Opened, Placement::Placed, Placement::Placed},
     {0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 0}},
    // Two wall sections meeting at station 5: EI 100 above, 300 below; the boundary station gets
    // the mean of the two.
    {"SectionsSharingAStationGiveItTheMean",
     COL_EI,
     {{2, 0, 0, 100.0}, {1, 5, 5, 100.0}, {2, 5, 5, 300.0}, {1, 10, 10, 300.0}},
     {Placement::Opened, Placement::Placed, Placement::Opened, Placement::Placed},
     {50, 100, 100, 100, 100, 200, 300, 300, 300, 300, 150}},
    {"RangeEndingAboveItsStartAddsNothing",
     COL_Q,
     {{1, 7, 3, 10.0}},
     {Placement::NotInOrder},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"ClosingAContinuedRangeAboveItsStartAddsNothing",
     COL_S,
     {{2, 6, 6, 1.0}, {1, 0, 2, 1.0}},
     {Placement::Opened, Placement::NotInOrder},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"RangeBeyondTheImaginaryStationsAddsNothing",
     COL_Q,
     {{1, 9, 14, 1.0}},
     {Placement::OutsideWall},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"RangeAboveTheTopAddsNothing",
     COL_R,
     {{1, -4, 2, 1.0}},
     {Placement::OutsideWall},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"FarStationIsRefusedNotWritten",
     COL_T,
     {{1, 2, 100000, 1.0}},
     {Placement::OutsideWall},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"UndefinedRangeCodeHasNoEffect",
     COL_Q,
     {{0, 2, 4, 1.0}},
     {Placement::NoEffect},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    // IC + 2 * CONTD of these pairs lies far beyond the codes 1 to 4 (4294967297 for the first
    // pair, -4294967297 for the second); in 32 bits the first would wrap round to 1.
    {"RangeCodeBeyondTheIntegersHasNoEffect",
     COL_Q,
     {{1073741826, 2, 4, 1.0}, {INT_MAX, 2, 4, 1.0}},
     {Placement::NoEffect, Placement::NoEffect},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {"RangeCodeBelowTheIntegersHasNoEffect",
     COL_Q,
     {{INT_MIN, 2, 4, 1.0}, {1, 2, 4, 1.0}},
     {Placement::NoEffect, Placement::NoEffect},
     {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

class RangePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(RangePlacement, AddsIntoTheStations) {
    const PlacementCase& c = GetParam();
    // make_unique value-initializes the columns to zero, which matters because place_row adds to
    // what a station already holds.
    auto sd = std::make_unique<StationData>();
    RangeState st;
    ASSERT_EQ(c.rows.size(), c.outcomes.size());
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        TableRow row;
        row.IC = c.rows[i].ic;
        row.FROM = c.rows[i].from;
        row.TO = c.rows[i].to;
        row.V[c.column] = c.rows[i].value;
        // The state st must outlive the loop over the rows: the code of a row depends on the IC of
        // the row before it.
        EXPECT_EQ(place_row(st, *sd, row, only(c.column), N), c.outcomes[i]) << "row " << i + 1;
    }
    // Exact comparison works because the values and range lengths of the cases interpolate without
    // rounding, for example quarters of 4.0.
    for (int s = 0; s <= N; ++s) EXPECT_EQ(column_at(*sd, c.column, s), c.at[s]) << "station " << s;
    // Nothing anywhere else, in any column.
    for (int j = 0; j < SLOT_ROOM; ++j) {
        // Station s sits in slot s + 4, so j - 4 turns a slot back into its station.
        const bool on_wall = j >= slot_of(0) && j <= slot_of(N);
        if (!on_wall) {
            EXPECT_EQ(column_at(*sd, c.column, j - 4), 0.0) << "slot " << j;
        }
        for (int k = 0; k < NCOLUMNS; ++k) {
            if (k == c.column) continue;
            EXPECT_EQ(column_at(*sd, static_cast<Column>(k), j - 4), 0.0) << "slot " << j;
        }
    }
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(StationTable, RangePlacement, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// range_code only reads prev_contd; place_row is what updates it, so the test sets it by hand.
// With 1 carried over, IC 2 gives 2 + 2 = 4 and IC 1 gives 1 + 2 = 3.
TEST(StationTable, RangeCodesOfAContinuedRange) {
    RangeState st;
    EXPECT_EQ(range_code(st, 2), 2);
    st.prev_contd = 1;
    EXPECT_EQ(range_code(st, 2), 4);
    EXPECT_EQ(range_code(st, 1), 3);
}

TEST(StationTable, EchoedContdIsTheCodeLessOne) {
    EXPECT_EQ(contd_of(2), 1);
    EXPECT_EQ(contd_of(1), 0);
    EXPECT_EQ(contd_of(INT_MAX), INT_MAX - 1);
    // IC - 1 does not exist as an integer; the echo's three columns take neither value.
    EXPECT_EQ(contd_of(INT_MIN), INT_MIN);
}

TEST(StationTable, EveryColumnOfARowIsInterpolated) {
    auto sd = std::make_unique<StationData>();
    RangeState st;
    TableRow open;
    open.IC = 2;
    open.FROM = 0;
    for (int c = 0; c < NCOLUMNS; ++c) open.V[c] = 2.0 * (c + 1);
    // FROM and the values stay 0. The range starts at the station and values kept from the opening
    // row, so the columns fall linearly to zero at station 2.
    TableRow close;
    close.IC = 1;
    close.TO = 2;
    ASSERT_EQ(place_row(st, *sd, open, stiffness_columns(), N), Placement::Opened);
    ASSERT_EQ(place_row(st, *sd, close, stiffness_columns(), N), Placement::Placed);
    // Station 1 halfway: half the opening values, in the columns of the list only.
    EXPECT_EQ(sd->EI[slot_of(1)], 0.0);
    EXPECT_EQ(sd->Q[slot_of(1)], 2.0);
    EXPECT_EQ(sd->S[slot_of(1)], 3.0);
    EXPECT_EQ(sd->T[slot_of(1)], 4.0);
    EXPECT_EQ(sd->R[slot_of(1)], 5.0);
    EXPECT_EQ(sd->P[slot_of(1)], 6.0);
    EXPECT_EQ(sd->Q[slot_of(0)], 2.0);  // 4 halved
    EXPECT_EQ(sd->Q[slot_of(2)], 0.0);
}

TEST(StationTable, AnythingAtTheStationBelowTheBottomCounts) {
    auto sd = std::make_unique<StationData>();
    EXPECT_EQ(table_sum_beyond_end(*sd, N), 0.0);
    // The sum is compared with exactly zero, without a tolerance, so even the tiniest entry
    // counts.
    sd->Q[slot_of(N + 1)] = 1.0e-300;
    EXPECT_NE(table_sum_beyond_end(*sd, N), 0.0);
    sd->Q[slot_of(N + 1)] = 0.0;
    sd->P[slot_of(N + 2)] = -1.0e-300;
    EXPECT_NE(table_sum_beyond_end(*sd, N), 0.0);
}

TEST(StationTable, TransverseLoadAndSpringTwoStationsBelowAreNotChecked) {
    auto sd = std::make_unique<StationData>();
    sd->Q[slot_of(N + 2)] = 5.0;
    sd->S[slot_of(N + 2)] = 7.0;
    sd->EI[slot_of(N + 3)] = 1.0;
    EXPECT_EQ(table_sum_beyond_end(*sd, N), 0.0);
}

TEST(StationTable, RowReachingTheStationBelowTheBottomFailsTheEndCheck) {
    auto sd = std::make_unique<StationData>();
    RangeState st;
    TableRow row;
    row.IC = 1;
    row.FROM = 8;
    row.TO = N + 1;
    // Station N+1 is still within the arrays, so the row is placed. The end value is halved to
    // 5.0e-13, which still makes the sum nonzero.
    row.V[COL_Q] = 1.0e-12;
    ASSERT_EQ(place_row(st, *sd, row, load_columns(), N), Placement::Placed);
    EXPECT_NE(table_sum_beyond_end(*sd, N), 0.0);
}

TEST(StationTable, DepthsInFeetOnAnIncrementInInches) {
    // 0 to 10 ft on a 6-inch increment: stations 0 to 20.
    EXPECT_EQ(depth_station(0.0, 6.0, 1), 0);
    // 12 * 10 / 6 = 20: the feet become inches before the division by the increment.
    EXPECT_EQ(depth_station(10.0, 6.0, 1), 20);
    // SI and other unit codes take the depth in the increment's unit.
    EXPECT_EQ(depth_station(10.0, 0.5, 2), 20);
    EXPECT_EQ(depth_station(10.0, 0.5, 3), 20);
}

TEST(NearestStation, HalvesGoAwayFromZero) {
    EXPECT_EQ(nearest(2.5), 3);
    EXPECT_EQ(nearest(-2.5), -3);
    EXPECT_EQ(nearest(2.4999), 2);
    EXPECT_EQ(nearest(-2.4999), -2);
    EXPECT_EQ(nearest(-0.5), -1);
    EXPECT_EQ(nearest(0.0), 0);
    EXPECT_EQ(nearest(-0.0), 0);
    // A depth quotient that rounding leaves just short of a whole number still finds its station.
    EXPECT_EQ(nearest(19.9999999), 20);
}

// INT_MIN lies far outside stations -3 to N+3, so place_row adds nothing for it and ei_at returns
// 0.
TEST(NearestStation, ValuesWithoutAnIntegerGiveAStationNoTableHolds) {
    EXPECT_EQ(nearest(std::numeric_limits<double>::quiet_NaN()), INT_MIN);
    EXPECT_EQ(nearest(1.0e20), INT_MIN);
    EXPECT_EQ(nearest(-1.0e20), INT_MIN);
    EXPECT_EQ(nearest(std::numeric_limits<double>::infinity()), INT_MIN);
}

}  // namespace
}  // namespace korvan

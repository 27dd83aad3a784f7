// The station table through the whole engine: a table row or an anchor that the wall cannot take
// ends the run with its message and "END OF ANALYSIS", in a fresh process through the host.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// One SI problem of 10 increments of 1 m with one wall section (cross section 1, none read) and
// the given load rows, then no stiffness rows.
std::string problem_with_loads(const std::vector<std::string>& load_records) {
    std::string s =
        "TABLE 4 CHECKS\r\n"
        "2 0 1 0 0 0 0 0 1 0 0 0 0 0 0\r\n"
        "10 1.0 5.0 0.001 0.0 1.0 10.0 50 0 0 0\r\n"
        "0.0 10.0 1\r\n";
    for (const std::string& r : load_records) s += r + "\r\n";
    s += "0\r\n0\r\n";
    return s;
}

std::vector<std::string> last_records(const std::string& text, std::size_t n) {
    const std::vector<std::string> all = records(text);
    if (all.size() < n) return all;
    return std::vector<std::string>(all.end() - static_cast<long>(n), all.end());
}

const std::string kZero = " 0.000E+00";

TEST(StationTable, LoadRowFarBelowTheWallEndsTheRun) {
    RunResult r = run_input("row_below_wall", problem_with_loads({"1", "1 4 900 1.0 0 0"}));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> expected = {
        "        4 900  0 " + kZero + " 1.000E+00" + kZero + kZero + kZero + kZero,
        "",
        "",
        "     ERROR STOP -- TABLE 4 STATIONS           4 TO         900 OUTSIDE STATIONS -3 TO   "
        "13",
        "",
        "",
        "     END OF ANALYSIS                             ",
    };
    EXPECT_EQ(last_records(r.report, expected.size()), expected);
}

TEST(StationTable, LoadRowReachingTheStationBelowTheBottomFailsTheEndCheck) {
    RunResult r = run_input("row_past_bottom", problem_with_loads({"1", "1 9 11 1.0 0 0"}));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> expected = {
        "", "", "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END",
        "", "", "     END OF ANALYSIS                             ",
    };
    EXPECT_EQ(last_records(r.report, expected.size()), expected);
    EXPECT_NE(r.report.find("        9  11  0 " + kZero + " 1.000E+00"), std::string::npos);
}

// The anchored wall of the examples with its tie-back at -0.5 ft, station -1 on 6 in: the run
// ends at the tie-back, and no force is reported for an anchor that the wall never met.
TEST(StationTable, TieBackAboveTheTopEndsTheRun) {
    RunResult r = run_input("tieback_above_top", fixture("tieback_above_top.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> expected = {
        "", "", "     ERROR STOP -- TIE BACK  1 AT STATION          -1 OUTSIDE STATIONS 0 TO   80",
        "", "", "     END OF ANALYSIS                             ",
    };
    EXPECT_EQ(last_records(r.report, expected.size()), expected);
    EXPECT_EQ(r.report.find("TIE BACK RESULTS"), std::string::npos);
}

// Anchor counts of the control record that add up beyond the room of the anchor table, even
// beyond the integers, end the run at the stiffness count, before any anchor row is read.
struct AnchorCounts {
    const char* name;
    int ntieb;
    int nstrut;
};

void PrintTo(const AnchorCounts& c, std::ostream* os) {
    *os << c.name;
}

class AnchorCountsBeyondTheRoom : public ::testing::TestWithParam<AnchorCounts> {};

TEST_P(AnchorCountsBeyondTheRoom, EndTheRunWithTooMuchData) {
    const AnchorCounts& c = GetParam();
    const std::string input = "ANCHOR COUNTS\r\n2 0 1 0 0 0 0 0 1 0 " + std::to_string(c.ntieb) +
                              " 0 0 0 " + std::to_string(c.nstrut) +
                              "\r\n"
                              "10 1.0 5.0 0.001 0.0 1.0 10.0 50 0 0 0\r\n"
                              "0.0 10.0 1\r\n"
                              "0\r\n"   // no load rows
                              "0\r\n"   // no stiffness rows
                              "0\r\n";  // end key
    RunResult r = run_input(std::string("anchor_counts_") + c.name, input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> expected = {
        "", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE",          "", "",
        "", "", "     END OF ANALYSIS                             ",
    };
    EXPECT_EQ(last_records(r.report, expected.size()), expected);
    EXPECT_EQ(r.report.find("TIE BACK DATA"), std::string::npos);
    EXPECT_EQ(r.report.find("STRUT/RAKER DATA"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(StationTable, AnchorCountsBeyondTheRoom,
                         ::testing::Values(AnchorCounts{"one_more_than_the_room", 20, 1},
                                           AnchorCounts{"largest_strut_count", 1, 2147483647},
                                           AnchorCounts{"largest_tieback_count", 2147483647, 1},
                                           AnchorCounts{"both_largest", 2147483647, 2147483647}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvan_e2e

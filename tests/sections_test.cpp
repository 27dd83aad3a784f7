// Wall and cross sections through the whole engine: input beyond the room of the section tables
// ends the run with its message and "END OF ANALYSIS", in a fresh process through the host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// One English problem of 10 increments of 12 inches without specified conditions, with the
// given section counts and the records that follow the wall record.
std::string problem(int nsect, int ncs, const std::vector<std::string>& section_records) {
    std::string s = "SECTION ROOM\r\n1 0 " + std::to_string(nsect) + " " + std::to_string(ncs) +
                    " 0 0 0 0 1 0 0 0 0 0 0\r\n"
                    "10 12.0 5.0 0.001 0.0 12.0 120.0 50 0 0 0\r\n";
    for (const std::string& r : section_records) s += r + "\r\n";
    return s;
}

std::vector<std::string> last_records(const std::string& text, std::size_t n) {
    const std::vector<std::string> all = records(text);
    if (all.size() < n) return all;
    return std::vector<std::string>(all.end() - static_cast<long>(n), all.end());
}

const std::vector<std::string> kTooMuchDataThenEnd = {
    "", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE",          "", "",
    "", "", "     END OF ANALYSIS                             ",
};

TEST(Sections, MoreWallSectionsThanTheRoomEndTheRun) {
    RunResult r = run_input("wall_sections_room", problem(21, 0, {"0 10 1"}));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(last_records(r.report, kTooMuchDataThenEnd.size()), kTooMuchDataThenEnd);
    EXPECT_EQ(r.report.find("* WALL SECTIONS *"), std::string::npos);
}

TEST(Sections, MoreBarsThanTheRoomEndTheRunAfterTheWallSections) {
    RunResult r = run_input("bars_room", problem(1, 1,
                                                 {
                                                     "0 10 1",                   // I5
                                                     "0 0 0 1",                  // C1: nonlinear
                                                     "'SHAFT'",                  // C2
                                                     "0 0 0 0 0 0 0 0 0",        // N0
                                                     "2 0 0 0 0 0 0 0 0 0 0",    // N1
                                                     "0 0 0 0 0 0 0 0 0 0",      // N2
                                                     "'NONE'",                   // N3
                                                     "0 0 0 0 101 0 0 0 0 0 0",  // N4: 101 bars
                                                     "0 0 0 0 0 0 0 0 0 0",      // N5
                                                 }));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(last_records(r.report, kTooMuchDataThenEnd.size()), kTooMuchDataThenEnd);
    EXPECT_NE(r.report.find("* WALL SECTIONS *"), std::string::npos);
    EXPECT_EQ(r.report.find("* CROSS SECTIONS *"), std::string::npos);
}

}  // namespace
}  // namespace korvan_e2e

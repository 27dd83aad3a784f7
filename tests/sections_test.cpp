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

// The cantilever of the closed-form tests (100 increments of 1.2 in, fixed at its toe, 1000 lb
// at its top) on a nonlinear cross section whose moment-curvature set 1 has one point: its own
// set (record I8) for a round concrete shaft (type 2), or user set 2 (record I7) copied into a
// section of user-defined EI (type 10, naming the set in record N11). The records N0 to N12 hold
// 0 but for the type and the set.
std::string cantilever_on_nonlinear_section(int nltype) {
    std::string wall = fixture("cantilever_toe_fixed.dat");
    const std::string elastic =
        "0 0 0 0\r\n'STEEL PLATE'\r\n12.0 0 0 0 0 0 0 0\r\n0 0 0 100.0 0 0 0 0 29.0E6 0 0 0\r\n"
        "0 0 0.0 0 0 0 0 0 0\r\n'NONE'\r\n0 0\r\n";
    const std::string user_set = nltype == 10 ? "2" : "0";
    std::string nonlinear =
        "0 0 0 1\r\n'SHAFT'\r\n"
        "0 0 0 0 0 0 0 0 0\r\n" +  // N0
        std::to_string(nltype) +
        " 0 0 0 0 0 0 0 0 0 0\r\n" +                        // N1
        "0 0 0 0 0 0 0 0 0 0\r\n'NONE'\r\n"                 // N2, N3
        "0 0 0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0 0 0 0 0 0\r\n"  // N4, N5
        "0 0 0 0 0 0 0 0 0 0 0 0\r\n0 0 0 0 0\r\n"          // N7, N9
        "0 0 0 " +
        user_set + " 0 0 0 0 0 0 0\r\n0 0 0 0 0 0\r\n";  // N11, N12
    if (nltype == 10) {
        // Record I7: user set 1 of two points, user set 2 of one; no per-section set (I8).
        nonlinear +=
            "0\r\n0.0\r\n0 2\r\n100.0 0.001\r\n300.0 0.003\r\n0.0\r\n0 1\r\n"
            "2500.0 0.0005\r\n0 0\r\n";
    } else {
        // Record I8: one set of one point.
        nonlinear += "0 1\r\n0 0\r\n0 1\r\n2500.0 0.0005\r\n";
    }
    EXPECT_NE(wall.find(elastic), std::string::npos);
    wall.replace(wall.find(elastic), elastic.size(), nonlinear);
    // Two user sets for the section of user-defined EI (NUDEI in the control record).
    const std::string control = "1 1 1 1 0 0 3 0 1 0 0 0 0 0 0";
    if (nltype == 10)
        wall.replace(wall.find(control), control.size(), "1 1 1 1 0 0 3 0 1 2 0 0 0 0 0");
    return wall;
}

// A set of one point defines no stiffness, and the station table gives the nonlinear section none
// in a fresh process: the run ends with a message that names the set and the cross section, and
// writes no results (before, it closed with deflection, moment and EI 0, or on NaN).
TEST(Sections, SetOfOnePointWithoutStiffnessEndsTheRun) {
    struct Case {
        int nltype;
        const char* message;
    } cases[] = {
        {2,
         "     ERROR STOP -- NONLINEAR EI SET 1 OF CROSS SECTION   1 HAS FEWER THAN 2 POINTS: IT "
         "DEFINES NO STIFFNESS"},
        {10,
         "     ERROR STOP -- USER-DEFINED NONLINEAR EI SET   2 OF CROSS SECTION   1 HAS FEWER "
         "THAN 2 POINTS: IT DEFINES NO STIFFNESS"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nltype);
        RunResult r = run_input("one_point_set_" + std::to_string(c.nltype),
                                cantilever_on_nonlinear_section(c.nltype));
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::vector<std::string> end = {
            "", "", c.message, "", "", "     END OF ANALYSIS                             "};
        EXPECT_EQ(last_records(r.report, end.size()), end) << r.report;
        EXPECT_EQ(r.report.find("     RESULTS"), std::string::npos);
        EXPECT_TRUE(plot_blocks(r.plot).empty());
    }
}

// Where the station table gives the station a stiffness, a set of one point keeps it: the
// cantilever's elastic problem first, then the same wall on the nonlinear section, whose
// station-table rows take the moment of inertia and modulus that cross section 1 last held, EI =
// 100 x 29.0E6, halved at the two end stations of the section's range. The second problem closes
// on that stiffness. As for the elastic cantilever (see the closed-form tests), summing the
// curvatures M / EI from the toe up gives y(0) = (P h^3 / EI) (N^2/4 + (N-1) N (2N-1) / 6), in
// which the toe's term N^2/4 (its moment P L / 2) doubles with its halved EI.
TEST(Sections, SetOfOnePointKeepsTheStiffnessTheStationHeld) {
    std::string first = fixture("cantilever_toe_fixed.dat");
    first.replace(first.size() - 3, 3, "5\r\n");  // end key 5: the next problem follows
    RunResult r = run_input("one_point_set_kept", first + cantilever_on_nonlinear_section(2));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("ERROR STOP"), std::string::npos) << r.report;
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 2u) << r.plot;
    ASSERT_EQ(blocks[1].stations.size(), 101u);
    const double P = 1000.0, EI = 100.0 * 29.0E6, h = 1.2, N = 100.0;
    const double kept = P * h * h * h / EI * (N * N / 2.0 + (N - 1.0) * N * (2.0 * N - 1.0) / 6.0);
    EXPECT_NEAR(blocks[1].stations[0][1], kept, 1.0E-4 * kept);
    EXPECT_EQ(blocks[1].stations[50][5], EI);
    EXPECT_EQ(blocks[1].stations[100][5], EI / 2.0);
}

}  // namespace
}  // namespace korvan_e2e

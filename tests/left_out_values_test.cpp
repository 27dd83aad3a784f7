// Values left out of a record in a later problem keep what their items held: two problems of one
// run through the host, the second repeating the first with one record shortened by two commas
// or by a slash. The second problem must read the same records, echo what the first echoed and
// end normally.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

using Lines = std::vector<std::string>;

struct LeftOutCase {
    const char* name;
    int nltype;          // nonlinear type of the cross section: 2 shaft with bars, 4 prestressed
                         // pile with strands, 10 user-defined EI
    const char* record;  // the record that problem 2 shortens
    const char* text;    // its text in problem 2
    const char* block;   // the report block that problem 2 must echo as problem 1 does: from
    const char* end;     // the record that holds `block` to the first that holds `end`
    Lines lines;         // further lines that problem 2's report must hold
};

void PrintTo(const LeftOutCase& c, std::ostream* os) {
    *os << c.name;
}

// The records of one problem (1 or 2): English units, a wall of 10 increments of 12 inches fixed
// at its toe (station 10, deflection and slope zero), one wall section of one nonlinear cross
// section with 2 bars, 2 strands and two value lists of 2 values, its moment-curvature set (a
// user set for type 10), a load of 1000 lbs at the top and one user p-y curve at station 5. In
// problem 2 the case's record takes the case's text.
std::string problem(const LeftOutCase& c, int number) {
    const bool user_set = c.nltype == 10;
    Lines recs;
    auto add = [&](const char* record, const Lines& lines) {
        if (number == 2 && std::string(record) == c.record) {
            recs.push_back(c.text);
            // A count left out keeps its value, so the records it counts follow as before.
            if (lines.size() > 1) recs.insert(recs.end(), lines.begin() + 1, lines.end());
        } else {
            recs.insert(recs.end(), lines.begin(), lines.end());
        }
    };
    recs.push_back("LEFT OUT VALUES, PROBLEM " + std::to_string(number));
    // I2: IUNITS NSPEC NSECT NCS NPMULT IOPT_EP IOPT_PY NPY NSTAGE NUDEI NTIEB IHINGE NWALES
    //     IWALESUP NSTRUT
    recs.push_back(std::string("1 1 1 1 0 0 1 1 2 ") + (user_set ? "1" : "0") + " 0 0 0 0 0");
    recs.push_back("10 12.0 10.0 1.0E-6 0.0 12.0 120.0 50 0 0 0");  // I3
    recs.push_back("3 10 0.0 0.0");                                 // I4
    recs.push_back("0.0 10.0 1");                                   // I5
    recs.push_back("0 0 0 1");                                      // C1: nonlinear
    recs.push_back("'NONLINEAR PILE'");                             // C2
    recs.push_back("24.0 0 0 0 0 0 0 0 3.6E6");                     // N0
    add("N1", {std::to_string(c.nltype) + " 0 0 24.0 0 0 0 0 0 0 0"});
    recs.push_back("0 4000.0 0 0 0 0 0 0 0 0");  // N2
    recs.push_back("'NONE'");                    // N3
    // N4 with the bar count, then N5 and the two bar records N6 between them and N7.
    add("N4", {"0 0 0 0 2 0.79 1.0 3.0 2.9E7 60000 0", "0 0 0 0 0 0 0 0 0 0", "0 1.0 0.79 9.0 0.0",
               "0 1.0 0.79 -9.0 0.0"});
    // N7 with the strand count, then the two strand records N8.
    add("N7", {"0 0 0 0 2 0.5 0.153 3.0 270000 20000 0 0", "0 0.5 0.153 8.0 0.0",
               "0 0.5 0.153 -8.0 0.0"});
    add("N9", {"2 0 0 0 0", "1.5", "2.5"});  // N9 with the first list's length, N10
    add("N11", {std::string("0 0 0 ") + (user_set ? "1" : "0") + " 0 0 0 0 0 0 0"});
    add("N12", {"0 0 2 1 0 0", "3.5", "4.5"});  // N12 with the second list's length, N13
    const Lines points = {"0.0 0.0", "1.0E6 1.0E-4", "2.0E6 1.0E-3"};
    if (user_set) {
        recs.push_back("0");    // I7, leading record
        recs.push_back("0.0");  // I7, thrust
        Lines count = {"0 3"};
        count.insert(count.end(), points.begin(), points.end());
        add("I7", count);
        recs.push_back("0 0");  // I8: no sets of its own
    } else {
        add("I8", {"0 1"});  // I8: one set
        recs.push_back("0.0 0.0");
        Lines count = {"0 3"};
        count.insert(count.end(), points.begin(), points.end());
        add("I8 points", count);
    }
    recs.push_back("1");                       // I9: one load row
    recs.push_back("1 0 0 1000.0 0.0 0.0");    // at the top
    recs.push_back("0");                       // I10: no stiffness rows
    add("I19", {"5 3 1.0 1.0", "-1.0 10.0"});  // I19 and its first point
    add("I19 point", {"-0.5 10.0"});
    recs.push_back("1.0 -10.0");
    recs.push_back(std::to_string(number));  // end key: 1 goes on, 2 (NSTAGE) ends the run
    std::string s;
    for (const std::string& r : recs) s += r + "\r\n";
    return s;
}

// The report's records from the heading of a problem's control parameters on: problem n's part.
Lines problem_part(const std::string& report, int n) {
    const Lines all = records(report);
    int seen = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].find("PROGRAM CONTROL PARAMETERS") != std::string::npos && ++seen == n) {
            return Lines(all.begin() + static_cast<long>(i), all.end());
        }
    }
    return {};
}

// The records of a part from the first that holds `heading` up to the first after it that holds
// `end`.
Lines block(const Lines& part, const std::string& heading, const std::string& end) {
    Lines out;
    for (const std::string& r : part) {
        if (out.empty() && r.find(heading) == std::string::npos) continue;
        if (!out.empty() && r.find(end) != std::string::npos) break;
        out.push_back(r);
    }
    return out;
}

bool holds(const Lines& part, const std::string& line) {
    for (const std::string& r : part)
        if (r == line) return true;
    return false;
}

class LeftOutValues : public ::testing::TestWithParam<LeftOutCase> {};

TEST_P(LeftOutValues, KeepWhatTheItemsHeldInTheNextProblem) {
    const LeftOutCase& c = GetParam();
    RunResult r = run_input(std::string("left_out_") + c.name, problem(c, 1) + problem(c, 2));
    ASSERT_EQ(r.status, 0) << r.errors;
    const Lines first = problem_part(r.report, 1);
    const Lines second = problem_part(r.report, 2);
    ASSERT_FALSE(second.empty());
    const Lines echo = block(second, c.block, c.end);
    ASSERT_GT(echo.size(), 1u) << c.block;
    EXPECT_EQ(echo, block(first, c.block, c.end));
    for (const std::string& line : c.lines) EXPECT_TRUE(holds(echo, line)) << line;
    // Both problems solved, with their result blocks in the plot file, and the run ended.
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 2u);
    for (const PlotBlock& b : blocks) EXPECT_EQ(b.rows, 11);
    const Lines all = records(r.report);
    EXPECT_EQ(all.back(), "     END OF ANALYSIS                             ");
}

// The count lines of the cross-section echo: 5 blanks, the label and the count in 13 columns.
const std::string kTwoBars = "      NUMBER REBARS       : " + std::string(12, ' ') + "2";
const std::string kTwoStrands = "      NUMBER STRANDS      : " + std::string(12, ' ') + "2";

// Point 2 of the curve, -0.5 and 10.0 in 17X, 1P E10.3, 10X, 1P E10.3.
const std::string kPointTwo =
    std::string(17, ' ') + "-5.000E-01" + std::string(10, ' ') + " 1.000E+01";

// The curve line of a curve at station 5 at or below the excavation, the first one (layout 2:
// 5X, I4, 4X, I3, 5X, 1P 2E14.3, 10X, I3): 5, CONTD 1, the multipliers 1.0 and 3 points.
const std::string kCurveLine =
    "        5      1          1.000E+00     1.000E+00" + std::string(10, ' ') + "  3";

// The headings that begin and end the blocks compared.
const char* const kSections = "* CROSS SECTIONS *";
const char* const kProperties = "* CROSS SECTIONS PROPERTIES *";
const char* const kSectionSets = "* INTERNALLY GENERATED NONLINEAR EI *";
const char* const kLoads = "STIFFNESS AND LOAD DATA";
const char* const kCurves = "INPUTTED  SOIL RESISTANCE (P-Y) CURVES";
const char* const kStage = "Stage No : ";

INSTANTIATE_TEST_SUITE_P(
    ByRecord, LeftOutValues,
    ::testing::Values(
        LeftOutCase{"BarCount",
                    2,
                    "N4",
                    "0,0,0,0,,0.79,1.0,3.0,2.9E7,60000,0",
                    kSections,
                    kProperties,
                    {kTwoBars}},
        // The strand values are cleared with the section's other values at the start of its
        // records, so only the count is left out.
        LeftOutCase{"StrandCount",
                    4,
                    "N7",
                    "0,0,0,0,,0.5,0.153,3.0,270000,20000,0,0",
                    kSections,
                    kProperties,
                    {kTwoStrands}},
        LeftOutCase{"FirstListLength", 2, "N9", ",0,0,0,0", kSections, kProperties, {}},
        LeftOutCase{"SecondListLength", 2, "N12", "0 0 /", kSections, kProperties, {}},
        LeftOutCase{
            "UserSetPointCount", 10, "I7", "0 /", "* USER DEFINED NONLINEAR EI *", kLoads, {}},
        LeftOutCase{"SectionSetCount", 2, "I8", "0 /", kSectionSets, kLoads, {}},
        LeftOutCase{"SectionSetPointCount", 2, "I8 points", "0,,", kSectionSets, kLoads, {}},
        LeftOutCase{
            "CurveStationAndPointCount", 2, "I19", ",,1.0,1.0", kCurves, kStage, {kCurveLine}},
        LeftOutCase{
            "CurvePointResistance", 2, "I19 point", "-0.5 /", kCurves, kStage, {kPointTwo}}),
    [](const ::testing::TestParamInfo<LeftOutCase>& info) { return info.param.name; });

}  // namespace
}  // namespace korvan_e2e

/*
 * Drives read_wall_sections with records built in memory and checks what it returns, prints and
 * leaves in the shared tables. A test sets the counts in CONTROL before the call, since they and
 * not the records tell how much is to be read. The input gives the wall sections first, then one
 * block of records for each cross section, which the two builders make and joined puts in order.
 * The tables are indexed from 1 and outlive a call, so one test calls the step twice to see which
 * rows remain.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/problem_steps.h"
#include "engine/section_steps_test_support.h"
#include "engine/wall/section_properties.h"
#include "include/problem.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing::joined;
using testing::SectionSteps;
using testing::TOO_MUCH_DATA;
using testing_files::blanks;
using testing_files::Lines;

// Records C1 to C8 of a uniform general elastic section.
Lines general_section(const std::string& name, const std::string& diameter,
                      const std::string& inertia) {
    // The last 0 of the fourth record marks a uniform section. The tapered section further down
    // has 1 there and so needs two more records, for the diameter and inertia of its bottom end.
    return {"0 0 0 0",
            name,
            diameter + " 0 0 0 0 0 0 0",
            "0 0 0 " + inertia + " 0 0 0 0 200000000 0 0 0",
            "0 0 0 0 0 0 0 0 0",
            "NONE"};
}

// Records N0 to N12 of a nonlinear section of the given type, without bars, strands or lists.
Lines nonlinear_section(const std::string& name, int type, const std::string& diameter) {
    // The fourth number of the first record is IPROP, 1 here; a caller may overwrite element 0 for
    // another value. The diameter goes into both the third and the fourth record.
    return {"0 0 0 1",
            name,
            diameter + " 0 0 0 0 0 0 0 30000000",
            std::to_string(type) + " 0 0 " + diameter + " 0 0 0 0 0 0 0",
            "0 0 0 0 0 0 0 0 0 0",
            "NONE",
            "0 0 0 0 0 0 0 0 0 0 0",
            "0 0 0 0 0 0 0 0 0 0",
            "0 0 0 0 0 0 0 0 0 0 0 0",
            "0 0 0 0 0",
            "0 0 0 0 0 0 0 0 0 0 0",
            "0 0 0 0 0 0"};
}

// Cross sections 1 and 2 are named but never read. That is accepted because both numbers lie
// within the 20 rows of elastic properties; number 25 in a later test is not.
TEST_F(SectionSteps, WallSectionsWithoutCrossSections) {
    CONTROL.NSECT = 2;
    CONTROL.NCS = 0;
    SECTION_TABLES.SECPROP[1][1] = 5.0;  // not cleared when there is no cross section
    files.input({"0 10 1", "10 20 2"});
    EXPECT_EQ(read_wall_sections(), StepEnd::Go);
    const Lines expected = {
        "",
        "     * WALL SECTIONS *",
        "",
        "       SECT          TOP        BOTTOM     SECTION",
        blanks(21) + "FT" + blanks(12) + "FT",
        blanks(5) + "    1" + " " + "       0.00000" + "       10.0000" + "   " + "    1" + " ",
        blanks(5) + "    2" + " " + "       10.0000" + "       20.0000" + "   " + "    2" + " ",
        " ",
        "",
        "     * CROSS SECTIONS *",
        "",
        "",
        "     * CROSS SECTIONS PROPERTIES *",
    };
    // The whole report is compared, so the cross section headings must appear even when no cross
    // section follows.
    EXPECT_EQ(files.report(), expected);
    EXPECT_EQ(WALLSEC.XBOT[2], 20.0);
    EXPECT_EQ(WALLSEC.ISEC[2], 2);
    EXPECT_EQ(SECTION_TABLES.SECPROP[1][1], 5.0);
}

TEST_F(SectionSteps, SiPropertiesPrintTheInertiaAsEntered) {
    CONTROL.IUNITS = 2;
    const int si = -1;
    // The step runs here without the steps that come before it in a run, so the test itself sets
    // the units, apart from CONTROL.IUNITS.
    SETUNITS(si);
    CONTROL.NSECT = 1;
    CONTROL.NCS = 4;
    Lines input = {"0 15 1"};
    input = joined(input, general_section("UNIFORM", "600", "1.0E12"));
    // A tapered general section: C1 to C6, C7, C8.
    input = joined(input, {"0 0 0 0", "TAPERED", "600 0 0 0 0 0 0 0",
                           "0 0 0 1.0E12 0 0 0 0 200000000 0 0 1", "400 0 0 0 0 0 0 0",
                           "0 0 0 5.0E11 0 0 0 0 200000000 0 0", "0 0 0 0 0 0 0 0 0", "NONE"});
    input = joined(input, nonlinear_section("SHAFT", 2, "900"));
    Lines second_kind = nonlinear_section("USER", 10, "750");
    second_kind[0] = "0 0 0 2";  // IPROP 2: nonlinear, but not listed
    input = joined(input, second_kind);
    files.input(input);
    EXPECT_EQ(read_wall_sections(), StepEnd::Go);
    // Only the end of the report. Section 4 has no row in it, though its diameter is stored and it
    // is counted, as the checks below show.
    const Lines expected = {
        "",
        "",
        "     * CROSS SECTIONS PROPERTIES *",
        "",
        "              ELASTIC SECTIONS         ",
        "",
        "       SECT           DIAM,MM       I,MM**4",
        blanks(5) + "    1" + " " + blanks(5) + "       600.000" + "   1.00000E+12" + " ",
        blanks(5) + "    2" + " " + " TOP " + "       600.000" + "   1.00000E+12" + " ",
        blanks(12) + "BOT" + " " + "       400.000" + "   5.00000E+11" + " ",
        "",
        "              NONLINEAR SECTIONS       ",
        "",
        "       SECT           DIAM,MM",
        blanks(5) + "    3" + blanks(6) + "       900.000" + " ",
    };
    const Lines report = files.report();
    // Stops the test on a short report, where the subtraction below would form an iterator before
    // the first line.
    ASSERT_GE(report.size(), expected.size());
    EXPECT_EQ(Lines(report.end() - static_cast<long>(expected.size()), report.end()), expected);
    // The table holds the inertia in m**4 while the report shows mm**4. The divisor is 1.0E12
    // rounded to single precision, 999999995904, so 1.0E12 becomes 1.000000004096 and not 1.
    EXPECT_NEAR(SECEI.IT[1], 1.0000000041, 1.0E-10);
    EXPECT_EQ(SECEI.IT[1], 1.0E12 / 999999995904.0);
    EXPECT_EQ(SECEI.IB[2], 5.0E11 / 999999995904.0);
    // The modulus is stored as entered; only the inertia is divided in SI units.
    EXPECT_EQ(SECEI.EB[2], 200000000.0);
    EXPECT_EQ(SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM], 600.0);
    EXPECT_EQ(SECTION_TABLES.SECPROP[3][SECPROP_COL::EQDIAM], 900.0);
    EXPECT_EQ(SECTION_TABLES.SECPROP[4][SECPROP_COL::EQDIAM], 750.0);
    EXPECT_EQ(SECTION_TABLES.NUM_NL_USER, 1);
    EXPECT_EQ(SECTION_TABLES.NUM_NL_OTHER, 1);
}

TEST_F(SectionSteps, MoreWallSectionsThanTheRoomReadNothing) {
    CONTROL.NSECT = 21;
    files.input({"0 10 1"});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    // The message is the entire report: the count is checked before the heading is printed.
    EXPECT_EQ(files.report(), TOO_MUCH_DATA);
    // The record gives a bottom of 10, so 0.0 shows that it was not stored.
    EXPECT_EQ(WALLSEC.XBOT[1], 0.0);
}

TEST_F(SectionSteps, MoreCrossSectionsThanTheRoomEndAfterTheWallSections) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 101;
    files.input({"0 10 1"});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), TOO_MUCH_DATA.size());
    // The 5 must match the number of lines in TOO_MUCH_DATA, or the comparison fails.
    EXPECT_EQ(Lines(report.end() - 5, report.end()), TOO_MUCH_DATA);
    EXPECT_EQ(report[1], "     * WALL SECTIONS *");
}

TEST_F(SectionSteps, FewerSectionsKeepTheRowsOfAnEarlierProblem) {
    CONTROL.NSECT = 2;
    CONTROL.NCS = 2;
    files.input(joined(joined({"0 10 1", "10 20 2"}, general_section("FIRST", "24", "1000")),
                       general_section("SECOND", "30", "2000")));
    // A failure here must end the test, as the checks below rely on the rows this first call
    // leaves.
    ASSERT_EQ(read_wall_sections(), StepEnd::Go);
    CONTROL.NSECT = 1;
    CONTROL.NCS = 1;
    files.input(joined({"0 20 1"}, general_section("THIRD", "18", "500")));
    ASSERT_EQ(read_wall_sections(), StepEnd::Go);
    EXPECT_EQ(WALLSEC.XBOT[1], 20.0);
    // Left from the record "10 20 2" of the first call; the second call writes row 1 only, where
    // the bottom goes from 10 to 20.
    EXPECT_EQ(WALLSEC.XBOT[2], 20.0);
    EXPECT_EQ(WALLSEC.ISEC[2], 2);
    EXPECT_EQ(SECTION_TABLES.SECNAME[1].trimmed(), "THIRD");
    EXPECT_EQ(SECTION_TABLES.SECNAME[2].trimmed(), "SECOND");
    EXPECT_EQ(SECTION_TABLES.SECPROP[2][1], 30.0);
    // Stored undivided, unlike the SI case above.
    EXPECT_EQ(SECEI.IT[1], 500.0);
    EXPECT_EQ(SECEI.IT[2], 2000.0);
}

struct BadNumberCase {
    // Also becomes the end of the test's name, so it must be unique and made of letters and
    // digits.
    std::string name;
    int isec;
    // Compared with its exact spacing; the two kinds of message pad the wall section number to
    // different widths.
    std::string message;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const BadNumberCase& c, std::ostream* os) {
    *os << c.name;
}

// SectionSteps already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring that base a second time.
class WallSectionNumbers : public SectionSteps,
                           public ::testing::WithParamInterface<BadNumberCase> {};

TEST_P(WallSectionNumbers, EndTheRunWhenTheTablesHaveNoRowForThem) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 0;
    files.input({"0 10 " + std::to_string(GetParam().isec)});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(Lines(report.end() - 3, report.end()), (Lines{"", "", GetParam().message}));
}

// 0 and 101 lie just outside the 100 rows for cross sections. 25 lies inside them but beyond the
// 20 rows of SECEI, which gives the other message.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheTables, WallSectionNumbers,
    ::testing::Values(
        BadNumberCase{"Zero", 0,
                      "     ERROR STOP -- WALL SECTION  1 USES CROSS SECTION      0, NOT 1 TO 100"},
        BadNumberCase{"AboveTheRoom", 101,
                      "     ERROR STOP -- WALL SECTION  1 USES CROSS SECTION    101, NOT 1 TO 100"},
        // Section 25 was never read: it counts as elastic, and SECEI has no row 25.
        BadNumberCase{"ElasticBeyondStiffnessRows", 25,
                      "     ERROR STOP -- WALL SECTION   1 USES CROSS SECTION     25, WHICH HAS NO"
                      " ROW OF ELASTIC PROPERTIES (ROWS 1 TO 20)"}),
    [](const ::testing::TestParamInfo<BadNumberCase>& info) { return info.param.name; });

// The fault is in the third wall section, so the message must carry 3, where a fixed 1 would pass
// the cases above.
TEST_F(SectionSteps, WallSectionNamingACrossSectionNotReadNamesTheWallSection) {
    CONTROL.NSECT = 3;
    CONTROL.NCS = 1;
    files.input(joined({"0 10 1", "10 20 1", "20 30 25"}, general_section("ONLY", "24", "1000")));
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report.back(),
              "     ERROR STOP -- WALL SECTION   3 USES CROSS SECTION     25, WHICH HAS NO ROW OF"
              " ELASTIC PROPERTIES (ROWS 1 TO 20)");
}

// Cross sections 1 to 20 fill the rows of SECEI; an elastic cross section 21 has none.
TEST_F(SectionSteps, ElasticCrossSectionBeyondTheStiffnessRowsEndsTheRun) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 21;
    Lines input = {"0 10 1"};
    for (int i = 1; i <= 21; ++i) input = joined(input, general_section("S", "24", "1000"));
    files.input(input);
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(Lines(report.end() - 3, report.end()),
              (Lines{"", "", "     ERROR STOP -- ELASTIC CROSS SECTION NUMBER     21 ABOVE 20"}));
    // Row 20 is the last one usable, and it was filled before section 21 ended the run.
    EXPECT_EQ(SECEI.IT[20], 1000.0);
}

TEST_F(SectionSteps, NonlinearSectionBeyondTwentyIsAccepted) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 0;
    // Stands in for reading a nonlinear section 25. With NCS 0 no record overwrites it, and the
    // number that ended the run as an elastic section now passes, since a nonlinear one needs no
    // row in SECEI.
    SECTION_TABLES.SECHDR[25][SECHDR_COL::IPROP] = 1;
    files.input({"0 10 25"});
    EXPECT_EQ(read_wall_sections(), StepEnd::Go);
}

}  // namespace
}  // namespace korvan

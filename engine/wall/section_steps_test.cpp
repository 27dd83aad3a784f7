/*
 * Runs the two section steps of a problem end to end, from input records to report lines and
 * global tables. A test sets the counts in CONTROL, gives the records to the input file, calls the
 * step, then compares the returned StepEnd, the report and the stored values. The steps work on
 * global areas that outlive a problem, so the fixture resets them before each test; some tests
 * then put values in by hand to stand for an earlier problem. The moment-curvature tests write the
 * section codes directly instead of reading sections first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/test_channel_files.h"
#include "engine/problem_steps.h"
#include "engine/wall/section_properties.h"
#include "include/problem.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

// Fresh tables, copied from the heap: the per-section sets are too large for a temporary.
void clear_section_areas() {
    // Built once and kept as blank masters. The assignments below copy their contents into the
    // global areas, so the masters themselves stay blank.
    static const auto tables = std::make_unique<SectionTables>();
    static const auto sets = std::make_unique<SectionMomentCurvature>();
    SECTION_TABLES = *tables;
    MPHI_SECTION = *sets;
    WALLSEC = WallSections{};
    SECEI = SectionEI{};
    UDEI = UserMomentCurvature{};
}

// Five lines, blank ones included; tests that expect other output before the message compare the
// last five lines of the report with it.
const Lines TOO_MUCH_DATA = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};

// Base of all the fixtures here. Each test gets a new fixture object, and so its own channel
// files, but the global areas are shared by the whole program and must be reset by SetUp.
class SectionSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_section_areas();
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        // SETUNITS takes 1 for English and -1 for SI, while IUNITS takes 1 and 2. A test that
        // changes the units has to set both, as the labels and the conversion of inertias depend
        // on them separately.
        const int english = 1;
        SETUNITS(english);
    }
    ChannelFiles files;
};

// Records C1 to C8 of a uniform general elastic section.
Lines general_section(const std::string& name, const std::string& diameter,
                      const std::string& inertia) {
    // The third line fills SECPROP columns 1 to 8 and the fourth starts at column 9. The inertia,
    // fourth on its line, therefore lands in column 12, and the modulus 200000000, ninth on its
    // line, in column 17.
    return {"0 0 0 0",
            name,
            diameter + " 0 0 0 0 0 0 0",
            "0 0 0 " + inertia + " 0 0 0 0 200000000 0 0 0",
            "0 0 0 0 0 0 0 0 0",
            "NONE"};
}

// Records N0 to N12 of a nonlinear section of the given type, without bars, strands or lists.
Lines nonlinear_section(const std::string& name, int type, const std::string& diameter) {
    // The last number of the first line is IPROP. The diameter is given twice because the types
    // look in different places: type 10 takes SECPROP column 1, from the third line, and type 2
    // takes NLSECR column 3, from the fourth.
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

// Takes the first list by value, so the caller's list is unchanged and calls can be nested.
Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// With no cross sections the loops do not run, yet both cross-section headings are printed. Wall
// sections naming 1 and 2 still pass the final check, since unread sections count as elastic and
// both numbers have a row in SECEI.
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
    EXPECT_EQ(files.report(), expected);
    EXPECT_EQ(WALLSEC.XBOT[2], 20.0);
    EXPECT_EQ(WALLSEC.ISEC[2], 2);
    EXPECT_EQ(SECTION_TABLES.SECPROP[1][1], 5.0);
}

// Runs four kinds of section through one SI problem: the report shows the inertia as entered, in
// mm**4, while SECEI holds it divided for m**4.
TEST_F(SectionSteps, SiPropertiesPrintTheInertiaAsEntered) {
    CONTROL.IUNITS = 2;
    const int si = -1;
    SETUNITS(si);
    CONTROL.NSECT = 1;
    CONTROL.NCS = 4;
    Lines input = {"0 15 1"};
    // The input is one stream, so the sections must be joined in the order of their numbers: 1
    // uniform, 2 tapered, 3 nonlinear of type 2, 4 nonlinear of type 10.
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
    ASSERT_GE(report.size(), expected.size());
    // Only the end of the report is compared, because the echo of the wall and cross sections
    // comes before it. The size check above keeps the start of this range inside the report.
    EXPECT_EQ(Lines(report.end() - static_cast<long>(expected.size()), report.end()), expected);
    EXPECT_NEAR(SECEI.IT[1], 1.0000000041, 1.0E-10);
    EXPECT_EQ(SECEI.IT[1], 1.0E12 / 999999995904.0);
    EXPECT_EQ(SECEI.IB[2], 5.0E11 / 999999995904.0);
    EXPECT_EQ(SECEI.EB[2], 200000000.0);
    EXPECT_EQ(SECTION_TABLES.SECPROP[1][SECPROP_COL::EQDIAM], 600.0);
    EXPECT_EQ(SECTION_TABLES.SECPROP[3][SECPROP_COL::EQDIAM], 900.0);
    // Section 4 has no row in the report but still gets its diameter and is counted, because those
    // steps test only whether IPROP is 0.
    EXPECT_EQ(SECTION_TABLES.SECPROP[4][SECPROP_COL::EQDIAM], 750.0);
    EXPECT_EQ(SECTION_TABLES.NUM_NL_USER, 1);
    EXPECT_EQ(SECTION_TABLES.NUM_NL_OTHER, 1);
}

TEST_F(SectionSteps, MoreWallSectionsThanTheRoomReadNothing) {
    // One more than the table holds. The count is tested before any record is read, so XBOT[1]
    // stays 0.0 although the input has a row with bottom 10.
    CONTROL.NSECT = 21;
    files.input({"0 10 1"});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    EXPECT_EQ(files.report(), TOO_MUCH_DATA);
    EXPECT_EQ(WALLSEC.XBOT[1], 0.0);
}

// The wall sections are read and echoed before the number of cross sections is tested, so the
// report starts with their table and ends with the message.
TEST_F(SectionSteps, MoreCrossSectionsThanTheRoomEndAfterTheWallSections) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 101;
    files.input({"0 10 1"});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), TOO_MUCH_DATA.size());
    EXPECT_EQ(Lines(report.end() - 5, report.end()), TOO_MUCH_DATA);
    EXPECT_EQ(report[1], "     * WALL SECTIONS *");
}

// Solves two problems in a row without a reset between them. The second has one wall section and
// one cross section, so only row 1 of each table is overwritten and row 2 keeps the values of the
// first problem.
TEST_F(SectionSteps, FewerSectionsKeepTheRowsOfAnEarlierProblem) {
    CONTROL.NSECT = 2;
    CONTROL.NCS = 2;
    files.input(joined(joined({"0 10 1", "10 20 2"}, general_section("FIRST", "24", "1000")),
                       general_section("SECOND", "30", "2000")));
    ASSERT_EQ(read_wall_sections(), StepEnd::Go);
    CONTROL.NSECT = 1;
    CONTROL.NCS = 1;
    files.input(joined({"0 20 1"}, general_section("THIRD", "18", "500")));
    ASSERT_EQ(read_wall_sections(), StepEnd::Go);
    EXPECT_EQ(WALLSEC.XBOT[1], 20.0);
    EXPECT_EQ(WALLSEC.XBOT[2], 20.0);
    // This tells the old row 2 from a new one: XBOT is 20.0 in both rows, but only the first
    // problem named cross section 2.
    EXPECT_EQ(WALLSEC.ISEC[2], 2);
    EXPECT_EQ(SECTION_TABLES.SECNAME[1].trimmed(), "THIRD");
    EXPECT_EQ(SECTION_TABLES.SECNAME[2].trimmed(), "SECOND");
    EXPECT_EQ(SECTION_TABLES.SECPROP[2][1], 30.0);
    EXPECT_EQ(SECEI.IT[1], 500.0);
    // Derivation runs for the sections just read, so stiffness row 2 still holds 2000.0,
    // unconverted as the units are English.
    EXPECT_EQ(SECEI.IT[2], 2000.0);
}

// A cross-section number that the final check of read_wall_sections must refuse, with the exact
// last line it writes.
struct BadNumberCase {
    std::string name;
    int isec;
    std::string message;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const BadNumberCase& c, std::ostream* os) {
    *os << c.name;
}

// SectionSteps is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class WallSectionNumbers : public SectionSteps,
                           public ::testing::WithParamInterface<BadNumberCase> {};

TEST_P(WallSectionNumbers, EndTheRunWhenTheTablesHaveNoRowForThem) {
    CONTROL.NSECT = 1;
    // No cross section is read, so the number in the wall section's record is judged against the
    // blank tables.
    CONTROL.NCS = 0;
    files.input({"0 10 " + std::to_string(GetParam().isec)});
    EXPECT_EQ(read_wall_sections(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(Lines(report.end() - 3, report.end()), (Lines{"", "", GetParam().message}));
}

// Zero and 101 lie just outside 1 to 100, and 25 lies inside but above the 20 rows of SECEI. The
// two messages print the wall section number in different widths, so the count of blanks before
// the 1 differs and must be kept.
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

// Wall sections 1 and 2 are valid, so the message must carry the 3 of the row at fault. Cross
// section 25 is beyond the one section read and counts as elastic.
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

TEST_F(SectionSteps, NonlinearSectionBeyondTwentyIsAccepted) {
    CONTROL.NSECT = 1;
    CONTROL.NCS = 0;
    // Set by hand. With NCS at 0 nothing is cleared or read, so the code survives until the check,
    // where a nonlinear section needs no row of SECEI.
    SECTION_TABLES.SECHDR[25][SECHDR_COL::IPROP] = 1;
    files.input({"0 10 25"});
    EXPECT_EQ(read_wall_sections(), StepEnd::Go);
}

// --- Moment-curvature sets -------------------------------------------------------------------

class MomentCurvatureSteps : public SectionSteps {
  protected:
    // Cross section i of kind IPROP with nonlinear type `type` (0 for an elastic one).
    void section(int i, int iprop, int type, int user_set = 0) {
        SECTION_TABLES.SECHDR[i][SECHDR_COL::IPROP] = iprop;
        SECTION_TABLES.NLSECI[i][NLSECI_COL::NLTYPE] = type;
        SECTION_TABLES.NLSECI[i][NLSECI_COL::UDEI_SET] = user_set;
    }
    // Call it after section(): the counts are taken from the codes, and the headings of the report
    // depend on them.
    void sections(int ncs) {
        CONTROL.NCS = ncs;
        count_sections(SECTION_TABLES, ncs);
    }
};

// The head of a set block in English units.
Lines set_head(int number, const std::string& thrust10) {
    // The number is padded to five columns and so may have at most five digits, or the unsigned
    // subtraction would wrap. The thrust must come already padded to its ten columns, as in "
    // 100.0000".
    return {"",
            "        SET          =  " + blanks(5 - std::to_string(number).size()) +
                std::to_string(number),
            "",
            "        AXIAL THRUST =  " + thrust10 + "  " + " LBS",
            "",
            blanks(5) + "   N  " + blanks(9) + " CURVATURE " + blanks(7) + " MOMENT " + blanks(7) +
                "   EI   ",
            blanks(22) + "RAD/IN" + blanks(9) + " LBS-IN" + blanks(9) + " LBS-IN**2"};
}

// A point row: curvature, moment and EI as printed in their 14 columns (EI empty when "").
std::string point_row(int p, const std::string& phi, const std::string& m, const std::string& ei) {
    // Right-aligns a value in 14 columns; a longer text would make the unsigned difference wrap.
    // The point number has no padding of its own, so the row fits numbers 1 to 9.
    auto col = [](const std::string& d) { return blanks(14 - d.size()) + d; };
    return blanks(5) + "    " + std::to_string(p) + "    " + col(phi) + "    " + col(m) + "    " +
           (ei.empty() ? "" : col(ei)) + " ";
}

// With NUDEI at 0 no user set is read or echoed, but the handing over to type 10 sections still
// takes place and uses whatever user set 2 holds.
TEST_F(MomentCurvatureSteps, WithoutUserSetsTheTypeTenSectionCopiesTheSetAsItStands) {
    CONTROL.NUDEI = 0;
    section(1, 1, 10, 2);
    sections(1);
    // User set 2 as an earlier problem left it.
    UDEI.UTHR[2] = 50.0;
    // The user arrays take the point first and the set second, while the section arrays take
    // section, set and point. UMOM[2][2], point 2 of set 2, is therefore checked below as
    // MOM[1][1][2].
    UDEI.UNPT[2] = 2;
    UDEI.UMOM[1][2] = 0.0;
    UDEI.UCUR[1][2] = 0.0;
    UDEI.UMOM[2][2] = 300.0;
    UDEI.UCUR[2][2] = 0.01;
    // No record I7: the input starts with record I8.
    files.input({"0 1", "7 8", "0 3", "1 2", "3 4", "5 6"});
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    EXPECT_EQ(files.report(), Lines{});
    const SectionMomentCurvature& s = MPHI_SECTION;
    EXPECT_EQ(s.NSET[1], 1);
    EXPECT_EQ(s.THR[1][1], 50.0);
    // Record I8 gave 7 and 8 as the two values of the set. The first is replaced by the user set's
    // thrust, 50.0, and the second becomes zero.
    EXPECT_EQ(s.THR2[1][1], 0.0);
    EXPECT_EQ(s.NPT[1][1], 2);
    EXPECT_EQ(s.MOM[1][1][2], 300.0);
    EXPECT_EQ(s.CUR[1][1][2], 0.01);
    EXPECT_EQ(s.MOM[1][1][3], 5.0);  // beyond the user set's count: as read
}

// Both user sets are echoed, but only set 2, the one the section names, is copied over the
// section's set 1.
TEST_F(MomentCurvatureSteps, TypeTenSectionNamingUserSetTwo) {
    CONTROL.NUDEI = 2;
    section(1, 1, 10, 2);
    sections(1);
    files.input({
        "9",                                                // I7: leading integer
        "100", "0 3", "0 0", "5000 0.001", "-5000 -0.001",  // user set 1
        "0", "0 1", "1000 0.0002",                          // user set 2
        "0 1", "7 8", "0 2", "1 2", "3 4",                  // I8 of section 1
    });
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    Lines expected = {"", "     * USER DEFINED NONLINEAR EI *"};
    expected = joined(expected, set_head(1, "  100.0000"));
    // Points are entered as moment then curvature and printed the other way round. EI is their
    // quotient, 5000 / 0.001 = 5.0E6; the rows with zero or negative curvature leave it blank.
    expected = joined(expected, {point_row(1, "0.00000", "0.00000", ""),
                                 point_row(2, "1.00000E-03", "5000.00", "5.00000E+06"),
                                 point_row(3, "-1.00000E-03", "-5000.00", "")});
    expected = joined(expected, set_head(2, "    0.0000"));
    expected = joined(expected, {point_row(1, "2.00000E-04", "1000.00", "5.00000E+06"), " "});
    EXPECT_EQ(files.report(), expected);
    const SectionMomentCurvature& s = MPHI_SECTION;
    EXPECT_EQ(s.NSET[1], 1);
    EXPECT_EQ(s.THR[1][1], 0.0);
    EXPECT_EQ(s.THR2[1][1], 0.0);
    // The count falls from the 2 points of record I8 to the 1 of the user set, so point 2 checked
    // below lies beyond it.
    EXPECT_EQ(s.NPT[1][1], 1);
    EXPECT_EQ(s.MOM[1][1][1], 1000.0);
    EXPECT_EQ(s.CUR[1][1][1], 0.0002);
    EXPECT_EQ(s.MOM[1][1][2], 3.0);  // point 2 of set 1 keeps what record I8 gave it
}

// The user set is read, but no section is of type 10, so its heading and block are left out and
// only the closing blank line remains.
TEST_F(MomentCurvatureSteps, UserSetsWithoutTypeTenSectionWriteOnlyTheBlankLine) {
    CONTROL.NUDEI = 1;
    section(1, 0, 0);
    sections(1);
    files.input({"9", "100", "0 1", "1 1", "0 0"});
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    EXPECT_EQ(files.report(), Lines{" "});
}

// The number in the block's head is that of the cross section, 3, not of the set. Sets 2 and 3 are
// stored, as the last check shows, but not printed.
TEST_F(MomentCurvatureSteps, SectionWithThreeSetsEchoesSetOneUnderItsNumber) {
    CONTROL.NUDEI = 0;
    section(1, 0, 0);
    section(2, 0, 0);
    section(3, 1, 2);
    sections(3);
    files.input({
        "0 0", "0 0",                           // the elastic sections: no sets
        "0 3",                                  // section 3: three sets
        "-250 0", "0 2", "0 0", "2500 0.0005",  // set 1
        "-500 0", "0 1", "9 9",                 // set 2
        "-750 0", "0 1", "9 9",                 // set 3
    });
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    Lines expected = {"", "     * INTERNALLY GENERATED NONLINEAR EI *"};
    expected = joined(expected, set_head(3, " -250.0000"));
    // 2500 / 0.0005 gives the 5.00000E+06; the first point has no curvature and so no EI.
    expected = joined(expected, {point_row(1, "0.00000", "0.00000", ""),
                                 point_row(2, "5.00000E-04", "2500.00", "5.00000E+06"), " "});
    EXPECT_EQ(files.report(), expected);
    EXPECT_EQ(MPHI_SECTION.NSET[3], 3);
    EXPECT_EQ(MPHI_SECTION.THR[3][3], -750.0);
}

// IPROP 2 counts as nonlinear in count_sections, but the echo and the handing over pass such
// sections by. Section 2 is of type 10 and names user set 1, yet keeps its own set.
TEST_F(MomentCurvatureSteps, SecondKindOfNonlinearSectionIsNeitherEchoedNorGivenAUserSet) {
    CONTROL.NUDEI = 1;
    section(1, 2, 2);
    section(2, 2, 10, 1);
    sections(2);
    files.input({"9", "100", "0 1", "1 1",      // user set 1
                 "0 1", "5 0", "0 1", "2 2",    // section 1
                 "0 1", "6 0", "0 1", "3 3"});  // section 2
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    // Both headings are there (the counts take every nonlinear section), but the sections
    // have no set block.
    Lines expected = {"", "     * USER DEFINED NONLINEAR EI *"};
    expected = joined(expected, set_head(1, "  100.0000"));
    expected = joined(expected, {point_row(1, "1.00000", "1.00000", "1.00000"), " ", "",
                                 "     * INTERNALLY GENERATED NONLINEAR EI *", " "});
    EXPECT_EQ(files.report(), expected);
    // The section's own 3.0 and 6.0 remain; user set 1 would have put 1.0 and 100.0 here.
    EXPECT_EQ(MPHI_SECTION.MOM[2][1][1], 3.0);
    EXPECT_EQ(MPHI_SECTION.THR[2][1], 6.0);
}

// An input whose count exceeds one of the tables: user sets, points of a user set, sets of a
// section, or points of a section's set.
struct RoomCase {
    std::string name;
    int nudei;
    Lines input;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const RoomCase& c, std::ostream* os) {
    *os << c.name;
}

class MomentCurvatureRoom : public MomentCurvatureSteps,
                            public ::testing::WithParamInterface<RoomCase> {};

TEST_P(MomentCurvatureRoom, EndsTheRunBeforeStoringBeyondIt) {
    // NUDEI chooses which reader meets the large count: with 0 the user sets are passed over and
    // the section sets are reached.
    CONTROL.NUDEI = GetParam().nudei;
    section(1, 1, 2);
    sections(1);
    files.input(GetParam().input);
    EXPECT_EQ(read_mphi_sets(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), TOO_MUCH_DATA.size());
    EXPECT_EQ(Lines(report.end() - 5, report.end()), TOO_MUCH_DATA);
}

// Each input stops at the count that is too large, or is empty when that count is NUDEI itself.
// The step must therefore end on the count alone, before it asks for the rows that would follow.
INSTANTIATE_TEST_SUITE_P(BeyondTheTables, MomentCurvatureRoom,
                         ::testing::Values(RoomCase{"UserSets", 21, {}},
                                           RoomCase{"UserPoints", 1, {"9", "0", "0 101"}},
                                           RoomCase{"SectionSets", 0, {"0 101"}},
                                           RoomCase{"SectionPoints", 0, {"0 1", "0 0", "0 201"}}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return info.param.name;
                         });

// The section has no sets of its own and no user sets are read, so the run can end only when the
// number 21 is tested in the handing over.
TEST_F(MomentCurvatureSteps, UserSetNumberOutsideTheTableEndsTheRun) {
    CONTROL.NUDEI = 0;
    section(1, 1, 10, 21);
    sections(1);
    files.input({"0 0"});
    EXPECT_EQ(read_mphi_sets(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(report.back(),
              "     ERROR STOP -- CROSS SECTION   1 USES NONLINEAR EI SET     21, NOT 1 TO 20");
}

}  // namespace
}  // namespace korvan

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/mphi_records.h"
#include "engine/problem_steps.h"
#include "engine/report/mphi_echo.h"
#include "engine/report/mphi_echo_test_support.h"
#include "engine/section_steps_test_support.h"
#include "engine/wall/section_properties.h"
#include "engine/wall/user_sets.h"
#include "include/problem.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing::joined;
using testing::MomentCurvatureTables;
using testing::point_rows;
using testing::SectionSteps;
using testing::TOO_MUCH_DATA;
using testing_files::blanks;
using testing_files::Lines;

class MomentCurvatureSteps : public SectionSteps {
  protected:
    // Cross section i of kind IPROP with nonlinear type `type` (0 for an elastic one).
    void section(int i, int iprop, int type, int user_set = 0) {
        SECTION_TABLES.SECHDR[i][SECHDR_COL::IPROP] = iprop;
        SECTION_TABLES.NLSECI[i][NLSECI_COL::NLTYPE] = type;
        SECTION_TABLES.NLSECI[i][NLSECI_COL::UDEI_SET] = user_set;
    }
    void sections(int ncs) {
        CONTROL.NCS = ncs;
        count_sections(SECTION_TABLES, ncs);
    }
};

// The head of a set block in English units.
Lines set_head(int number, const std::string& thrust10) {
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
    auto col = [](const std::string& d) { return blanks(14 - d.size()) + d; };
    return blanks(5) + "    " + std::to_string(p) + "    " + col(phi) + "    " + col(m) + "    " +
           (ei.empty() ? "" : col(ei)) + " ";
}

TEST_F(MomentCurvatureSteps, WithoutUserSetsTheTypeTenSectionCopiesTheSetAsItStands) {
    CONTROL.NUDEI = 0;
    section(1, 1, 10, 2);
    sections(1);
    // User set 2 as an earlier problem left it.
    UDEI.UTHR[2] = 50.0;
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
    EXPECT_EQ(s.THR2[1][1], 0.0);
    EXPECT_EQ(s.NPT[1][1], 2);
    EXPECT_EQ(s.MOM[1][1][2], 300.0);
    EXPECT_EQ(s.CUR[1][1][2], 0.01);
    EXPECT_EQ(s.MOM[1][1][3], 5.0);  // beyond the user set's count: as read
}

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
    EXPECT_EQ(s.NPT[1][1], 1);
    EXPECT_EQ(s.MOM[1][1][1], 1000.0);
    EXPECT_EQ(s.CUR[1][1][1], 0.0002);
    EXPECT_EQ(s.MOM[1][1][2], 3.0);  // point 2 of set 1 keeps what record I8 gave it
}

TEST_F(MomentCurvatureSteps, UserSetsWithoutTypeTenSectionWriteOnlyTheBlankLine) {
    CONTROL.NUDEI = 1;
    section(1, 0, 0);
    sections(1);
    files.input({"9", "100", "0 1", "1 1", "0 0"});
    EXPECT_EQ(read_mphi_sets(), StepEnd::Go);
    EXPECT_EQ(files.report(), Lines{" "});
}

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
    expected = joined(expected, {point_row(1, "0.00000", "0.00000", ""),
                                 point_row(2, "5.00000E-04", "2500.00", "5.00000E+06"), " "});
    EXPECT_EQ(files.report(), expected);
    EXPECT_EQ(MPHI_SECTION.NSET[3], 3);
    EXPECT_EQ(MPHI_SECTION.THR[3][3], -750.0);
}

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
    EXPECT_EQ(MPHI_SECTION.MOM[2][1][1], 3.0);
    EXPECT_EQ(MPHI_SECTION.THR[2][1], 6.0);
}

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
    CONTROL.NUDEI = GetParam().nudei;
    section(1, 1, 2);
    sections(1);
    files.input(GetParam().input);
    EXPECT_EQ(read_mphi_sets(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_GE(report.size(), TOO_MUCH_DATA.size());
    EXPECT_EQ(Lines(report.end() - 5, report.end()), TOO_MUCH_DATA);
}

INSTANTIATE_TEST_SUITE_P(BeyondTheTables, MomentCurvatureRoom,
                         ::testing::Values(RoomCase{"UserSets", 21, {}},
                                           RoomCase{"UserPoints", 1, {"9", "0", "0 101"}},
                                           RoomCase{"SectionSets", 0, {"0 101"}},
                                           RoomCase{"SectionPoints", 0, {"0 1", "0 0", "0 201"}}),
                         [](const ::testing::TestParamInfo<RoomCase>& info) {
                             return info.param.name;
                         });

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

TEST_F(MomentCurvatureTables, TypeTenSectionAfterARefusedUserSetCopiesTheSetAsItWasStored) {
    nonlinear_section(10);
    // First problem: user set 1 of two points.
    files.input({"9", "10", "0 2", "100 0.001", "300 0.003"});
    ASSERT_EQ(read_user_sets(*u, 1), Found::Read);
    // Second problem: user set 1 with more points than the room; the run ends.
    files.input({"9", "20", "0 101"});
    ASSERT_EQ(read_user_sets(*u, 1), Found::BeyondRoom);
    // Next call, without user sets: the section takes set 1 as the tables hold it.
    ASSERT_EQ(hand_user_sets_to_sections(*s, *u, *t, 1).section, 0);
    EXPECT_EQ(s->NSET[1], 1);
    EXPECT_EQ(s->NPT[1][1], 2);
    EXPECT_EQ(s->MOM[1][1][2], 300.0);
    EXPECT_EQ(s->CUR[1][1][2], 0.003);
    EXPECT_EQ(s->MOM[1][1][3], 0.0);
}

TEST_F(MomentCurvatureTables, EchoAfterARefusedPointCountShowsThePointsStored) {
    nonlinear_section(2);
    // First problem: set 1 of cross section 1 with one point.
    files.input({"0 1", "-250 0", "0 1", "2500 0.0005"});
    ASSERT_EQ(read_section_sets(*s, 1), Found::Read);
    // Second problem: set 1 with more points than the room; the run ends.
    files.input({"0 1", "0 0", "0 201"});
    ASSERT_EQ(read_section_sets(*s, 1), Found::BeyondRoom);
    // Next call: the section gives no sets, and the echo shows set 1 as stored.
    files.input({"0 0"});
    ASSERT_EQ(read_section_sets(*s, 1), Found::Read);
    write_section_sets(CH_REPORT, *s, *t, 1);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(point_rows(report), 1u);
    EXPECT_EQ(report[report.size() - 2], blanks(5) + "    1" + blanks(4) + "   5.00000E-04" +
                                             blanks(4) + "       2500.00" + blanks(4) +
                                             "   5.00000E+06" + " ");
}

}  // namespace
}  // namespace korvan

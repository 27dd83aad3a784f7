#include "engine/input/mphi_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/input/test_channel_files.h"
#include "engine/report/mphi_echo.h"
#include "engine/wall/section_properties.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

const Lines TOO_MUCH_DATA = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};

// The tables of one process, on the heap (the per-section sets are too large for the stack).
// Each test reads them more than once, as the problems of one run or the calls of one process
// do.
class MomentCurvatureRecords : public ::testing::Test {
  protected:
    void SetUp() override {
        const int english = 1;
        SETUNITS(english);
    }
    // Cross section 1 is nonlinear of the given type; a type-10 section uses user set 1.
    void nonlinear_section(int type) {
        t->SECHDR[1][SECHDR_COL::IPROP] = 1;
        t->NLSECI[1][NLSECI_COL::NLTYPE] = type;
        t->NLSECI[1][NLSECI_COL::UDEI_SET] = 1;
        count_sections(*t, 1);
    }
    std::unique_ptr<UserMomentCurvature> u = std::make_unique<UserMomentCurvature>();
    std::unique_ptr<SectionMomentCurvature> s = std::make_unique<SectionMomentCurvature>();
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    ChannelFiles files;
};

// A count beyond the room ends the run and leaves the count of the earlier problem in place.
struct RefusedSetCountCase {
    std::string name;
    Lines earlier;  // records of an earlier problem that fit
    Lines refused;  // records of the problem whose count is beyond the room
    bool user;      // record I7 (one user set) or record I8 (cross section 1)
    int kept;       // the count that remains stored
    int (*count)(const UserMomentCurvature&, const SectionMomentCurvature&);
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const RefusedSetCountCase& c, std::ostream* os) {
    *os << c.name;
}

class RefusedSetCounts : public MomentCurvatureRecords,
                         public ::testing::WithParamInterface<RefusedSetCountCase> {
  protected:
    StepEnd read(const Lines& input) {
        files.input(input);
        return GetParam().user ? read_user_sets(*u, 1) : read_section_sets(*s, 1);
    }
};

TEST_P(RefusedSetCounts, AreNotStored) {
    const RefusedSetCountCase& c = GetParam();
    ASSERT_EQ(read(c.earlier), StepEnd::Go);
    ASSERT_EQ(c.count(*u, *s), c.kept);
    EXPECT_EQ(read(c.refused), StepEnd::EndAnalysis);
    EXPECT_EQ(files.report(), TOO_MUCH_DATA);
    EXPECT_EQ(c.count(*u, *s), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    BeyondTheRoom, RefusedSetCounts,
    ::testing::Values(
        RefusedSetCountCase{
            "UserPoints",
            {"9", "0", "0 2", "1 1", "2 2"},
            {"9", "0", "0 101"},
            true,
            2,
            [](const UserMomentCurvature& u, const SectionMomentCurvature&) { return u.UNPT[1]; }},
        RefusedSetCountCase{
            "SectionSets",
            {"0 3", "0 0", "0 0", "0 0", "0 0", "0 0", "0 0"},
            {"0 101"},
            false,
            3,
            [](const UserMomentCurvature&, const SectionMomentCurvature& s) { return s.NSET[1]; }},
        RefusedSetCountCase{"SectionPoints",
                            {"0 1", "0 0", "0 1", "5 5"},
                            {"0 1", "0 0", "0 201"},
                            false,
                            1,
                            [](const UserMomentCurvature&, const SectionMomentCurvature& s) {
                                return s.NPT[1][1];
                            }}),
    [](const ::testing::TestParamInfo<RefusedSetCountCase>& info) { return info.param.name; });

TEST_F(MomentCurvatureRecords, TypeTenSectionAfterARefusedUserSetCopiesTheSetAsItWasStored) {
    nonlinear_section(10);
    // First problem: user set 1 of two points.
    files.input({"9", "10", "0 2", "100 0.001", "300 0.003"});
    ASSERT_EQ(read_user_sets(*u, 1), StepEnd::Go);
    // Second problem: user set 1 with more points than the room; the run ends.
    files.input({"9", "20", "0 101"});
    ASSERT_EQ(read_user_sets(*u, 1), StepEnd::EndAnalysis);
    // Next call, without user sets: the section takes set 1 as the tables hold it.
    ASSERT_EQ(hand_user_sets_to_sections(*s, *u, *t, 1), StepEnd::Go);
    EXPECT_EQ(s->NSET[1], 1);
    EXPECT_EQ(s->NPT[1][1], 2);
    EXPECT_EQ(s->MOM[1][1][2], 300.0);
    EXPECT_EQ(s->CUR[1][1][2], 0.003);
    EXPECT_EQ(s->MOM[1][1][3], 0.0);
}

// The rows of the point table in an echo: the lines after the unit line of a set block, up to
// the line holding one blank that ends the echo.
std::size_t point_rows(const Lines& report) {
    std::size_t units = 0;
    for (std::size_t l = 0; l < report.size(); ++l) {
        if (report[l].find("RAD/IN") != std::string::npos) units = l;
    }
    return report.size() - units - 2;
}

TEST_F(MomentCurvatureRecords, EchoAfterARefusedPointCountShowsThePointsStored) {
    nonlinear_section(2);
    // First problem: set 1 of cross section 1 with one point.
    files.input({"0 1", "-250 0", "0 1", "2500 0.0005"});
    ASSERT_EQ(read_section_sets(*s, 1), StepEnd::Go);
    // Second problem: set 1 with more points than the room; the run ends.
    files.input({"0 1", "0 0", "0 201"});
    ASSERT_EQ(read_section_sets(*s, 1), StepEnd::EndAnalysis);
    // Next call: the section gives no sets, and the echo shows set 1 as stored.
    files.input({"0 0"});
    ASSERT_EQ(read_section_sets(*s, 1), StepEnd::Go);
    write_section_sets(CH_REPORT, *s, *t, 1);
    const Lines report = files.report();
    ASSERT_GE(report.size(), 3u);
    EXPECT_EQ(point_rows(report), 1u);
    EXPECT_EQ(report[report.size() - 2], blanks(5) + "    1" + blanks(4) + "   5.00000E-04" +
                                             blanks(4) + "       2500.00" + blanks(4) +
                                             "   5.00000E+06" + " ");
}

// Counts beyond the room that the tables might hold (set here by hand) reach no further than
// the rows that exist.
TEST_F(MomentCurvatureRecords, CopyOfAUserSetTakesNoMorePointsThanItsRoom) {
    nonlinear_section(10);
    u->UNPT[1] = MAX_USER_POINTS + 50;
    for (int p = 1; p <= MAX_USER_POINTS; ++p) u->UMOM[p][1] = p;
    copy_user_set(*s, 1, *u, 1);
    EXPECT_EQ(s->NPT[1][1], MAX_USER_POINTS);
    EXPECT_EQ(s->MOM[1][1][MAX_USER_POINTS], MAX_USER_POINTS);
    EXPECT_EQ(s->MOM[1][1][MAX_USER_POINTS + 1], 0.0);
}

TEST_F(MomentCurvatureRecords, EchoOfASetTakesNoMorePointsThanItsRoom) {
    nonlinear_section(2);
    s->NPT[1][1] = MAX_SET_POINTS + 50;
    write_section_sets(CH_REPORT, *s, *t, 1);
    EXPECT_EQ(point_rows(files.report()), static_cast<std::size_t>(MAX_SET_POINTS));
}

TEST_F(MomentCurvatureRecords, EchoOfAUserSetTakesNoMorePointsThanItsRoom) {
    nonlinear_section(10);
    u->UNPT[1] = MAX_USER_POINTS + 50;
    write_user_sets(CH_REPORT, *u, 1, *t);
    EXPECT_EQ(point_rows(files.report()), static_cast<std::size_t>(MAX_USER_POINTS));
}

}  // namespace
}  // namespace korvan

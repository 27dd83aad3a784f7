#include "engine/report/mphi_echo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/test_channel_files.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The tables on the heap (the per-section sets are too large for the stack), English labels.
class MomentCurvatureEcho : public ::testing::Test {
  protected:
    void SetUp() override {
        const int english = 1;
        SETUNITS(english);
    }
    // Cross section 1, the only one, is nonlinear of the given type; a type-10 section uses
    // user set 1.
    void nonlinear_section(int type) {
        t->SECHDR[1][SECHDR_COL::IPROP] = 1;
        t->NLSECI[1][NLSECI_COL::NLTYPE] = type;
        t->NLSECI[1][NLSECI_COL::UDEI_SET] = 1;
        t->NUM_NONLINEAR = 1;
        t->NUM_NL_USER = type == 10 ? 1 : 0;
        t->NUM_NL_OTHER = type == 10 ? 0 : 1;
    }
    std::unique_ptr<UserMomentCurvature> u = std::make_unique<UserMomentCurvature>();
    std::unique_ptr<SectionMomentCurvature> s = std::make_unique<SectionMomentCurvature>();
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    ChannelFiles files;
};

// The rows of the point table in an echo: the lines after the unit line of a set block, up to
// the line holding one blank that ends the echo.
std::size_t point_rows(const Lines& report) {
    std::size_t units = 0;
    for (std::size_t l = 0; l < report.size(); ++l) {
        if (report[l].find("RAD/IN") != std::string::npos) units = l;
    }
    return report.size() - units - 2;
}

// Counts beyond the room that the tables might hold (set here by hand) reach no further than
// the rows that exist.
TEST_F(MomentCurvatureEcho, EchoOfASetTakesNoMorePointsThanItsRoom) {
    nonlinear_section(2);
    s->NPT[1][1] = MAX_SET_POINTS + 50;
    write_section_sets(CH_REPORT, *s, *t, 1);
    EXPECT_EQ(point_rows(files.report()), static_cast<std::size_t>(MAX_SET_POINTS));
}

TEST_F(MomentCurvatureEcho, EchoOfAUserSetTakesNoMorePointsThanItsRoom) {
    nonlinear_section(10);
    u->UNPT[1] = MAX_USER_POINTS + 50;
    write_user_sets(CH_REPORT, *u, 1, *t);
    EXPECT_EQ(point_rows(files.report()), static_cast<std::size_t>(MAX_USER_POINTS));
}

}  // namespace
}  // namespace korvan

#include "engine/report/mphi_echo.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "engine/report/mphi_echo_test_support.h"
#include "include/sections.h"

namespace korvan {
namespace {

using testing::point_rows;
using MomentCurvatureEcho = testing::MomentCurvatureTables;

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

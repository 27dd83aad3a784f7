#include "engine/wall/user_sets.h"

#include <gtest/gtest.h>

#include <memory>

namespace korvan {
namespace {

// Counts beyond the room that the tables might hold (set here by hand) reach no further than
// the rows that exist.
TEST(UserSets, CopyOfAUserSetTakesNoMorePointsThanItsRoom) {
    auto u = std::make_unique<UserMomentCurvature>();
    auto s = std::make_unique<SectionMomentCurvature>();
    u->UNPT[1] = MAX_USER_POINTS + 50;
    for (int p = 1; p <= MAX_USER_POINTS; ++p) u->UMOM[p][1] = p;
    copy_user_set(*s, 1, *u, 1);
    EXPECT_EQ(s->NPT[1][1], MAX_USER_POINTS);
    EXPECT_EQ(s->MOM[1][1][MAX_USER_POINTS], MAX_USER_POINTS);
    EXPECT_EQ(s->MOM[1][1][MAX_USER_POINTS + 1], 0.0);
}

}  // namespace
}  // namespace korvan

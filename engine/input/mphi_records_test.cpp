#include "engine/input/mphi_records.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/records/test_channel_files.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The tables of one process, on the heap (the per-section sets are too large for the stack).
// Each test reads them more than once, as the problems of one run or the calls of one process
// do.
class MomentCurvatureRecords : public ::testing::Test {
  protected:
    std::unique_ptr<UserMomentCurvature> u = std::make_unique<UserMomentCurvature>();
    std::unique_ptr<SectionMomentCurvature> s = std::make_unique<SectionMomentCurvature>();
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    ChannelFiles files;
};

// A count beyond the room is refused and leaves the count of the earlier problem in place.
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
    Found read(const Lines& input) {
        files.input(input);
        return GetParam().user ? read_user_sets(*u, 1) : read_section_sets(*s, 1);
    }
};

TEST_P(RefusedSetCounts, AreNotStored) {
    const RefusedSetCountCase& c = GetParam();
    ASSERT_EQ(read(c.earlier), Found::Read);
    ASSERT_EQ(c.count(*u, *s), c.kept);
    EXPECT_EQ(read(c.refused), Found::BeyondRoom);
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

}  // namespace
}  // namespace korvan

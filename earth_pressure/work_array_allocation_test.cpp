#include "earth_pressure/work_array_allocation.h"

#include <gtest/gtest.h>

#include "include/work_arrays.h"

namespace korvan {
namespace {

// Every test starts and ends with no array allocated.
class WorkArraysTest : public ::testing::Test {
  protected:
    void SetUp() override { release_all(); }
    void TearDown() override { release_all(); }
    static void release_all() {
        for (int k = 1; k <= WORK_ARRAY_COUNT; ++k) {
            work_array(k).clear();
        }
    }
    // The number of arrays allocated, each checked to hold `rows` rows.
    static int allocated_with(int rows) {
        int count = 0;
        for (int k = 1; k <= WORK_ARRAY_COUNT; ++k) {
            if (!work_array_allocated(k)) continue;
            EXPECT_EQ(work_array(k).size(), static_cast<std::size_t>(rows) + 1) << "W" << k;
            ++count;
        }
        return count;
    }
};

TEST_F(WorkArraysTest, AllocatesTwentyOneArraysOfOneLengthAndReleasesThem) {
    int stat = -1;
    EPALLOC(2010, stat);
    EXPECT_EQ(stat, 0);
    EXPECT_EQ(allocated_with(2010), 21);
    WORK_ARRAYS.W17[2010] = 1.5;  // the last row is in reach
    EPFREE(stat);
    EXPECT_EQ(stat, 0);
    EXPECT_EQ(allocated_with(0), 0);
    EXPECT_TRUE(WORK_ARRAYS.W01.empty());
}

TEST_F(WorkArraysTest, NegativeLengthAllocatesEmptyArrays) {
    int stat = -1;
    EPALLOC(-5, stat);
    EXPECT_EQ(stat, 0);
    EXPECT_EQ(allocated_with(0), 21);
}

// Arrays still allocated: the first one met (W21) stops the allocation and nothing changes.
TEST_F(WorkArraysTest, AllocatingTwiceReports151) {
    int stat = -1;
    EPALLOC(2000, stat);
    EPALLOC(3000, stat);
    EXPECT_EQ(stat, WORK_STAT_ALLOCATED);
    EXPECT_EQ(allocated_with(2000), 21);
}

// An array in the middle still allocated: the ones above it are allocated, the rest not.
TEST_F(WorkArraysTest, AllocationStopsAtTheFirstArrayAlreadyAllocated) {
    WORK_ARRAYS.W05.assign(8, 0.0);
    int stat = -1;
    EPALLOC(2000, stat);
    EXPECT_EQ(stat, WORK_STAT_ALLOCATED);
    for (int k = 1; k <= WORK_ARRAY_COUNT; ++k) {
        EXPECT_EQ(work_array_allocated(k), k >= 5) << "W" << k;
        if (k > 5) {
            EXPECT_EQ(work_array(k).size(), 2001u) << "W" << k;
        }
    }
    EXPECT_EQ(WORK_ARRAYS.W05.size(), 8u);
}

TEST_F(WorkArraysTest, LengthBeyondTheLimitIsMemoryShort) {
    int stat = -1;
    EPALLOC(MAX_WORK_ROWS + 1, stat);
    EXPECT_EQ(stat, WORK_STAT_NO_MEMORY);
    EXPECT_EQ(allocated_with(0), 0);
}

TEST_F(WorkArraysTest, ReleasingWhatIsNotAllocatedReports153) {
    int stat = -1;
    EPFREE(stat);
    EXPECT_EQ(stat, WORK_STAT_NOT_ALLOCATED);
}

// W15 not allocated: W21 to W16 are released, W14 to W01 stay.
TEST_F(WorkArraysTest, ReleaseStopsAtTheFirstArrayNotAllocated) {
    int stat = -1;
    EPALLOC(2000, stat);
    WORK_ARRAYS.W15.clear();
    EPFREE(stat);
    EXPECT_EQ(stat, WORK_STAT_NOT_ALLOCATED);
    for (int k = 1; k <= WORK_ARRAY_COUNT; ++k) {
        EXPECT_EQ(work_array_allocated(k), k < 15) << "W" << k;
    }
    EXPECT_EQ(WORK_ARRAYS.W14.size(), 2001u);
}

}  // namespace
}  // namespace korvan

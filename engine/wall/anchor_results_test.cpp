#include "engine/wall/anchor_results.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/wall/anchor_results_test_support.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/stations.h"

namespace korvan {
namespace {

// The tie-back and the strut of set_english_anchors at their deflections.
class AnchorResults : public ::testing::Test {
  protected:
    void SetUp() override {
        w = std::make_unique<double[]>(SLOT_ROOM);
        testing::set_english_anchors(w.get());
    }
    std::unique_ptr<double[]> w;
};

TEST_F(AnchorResults, ForcesAndWalesFromTheDeflections) {
    compute_anchor_results(w.get());
    const AnchorTable& a = ANCHOR_TABLE;
    // Tie-back: H = -5000 - 22656.25 * (-0.125); per anchor 8 ft of the 1 ft strip.
    EXPECT_EQ(a.HFORCE[1], -2167.96875);
    EXPECT_EQ(a.AXFORCE[1], -2167.96875);
    EXPECT_EQ(a.FORCE_EACH[1], -17343.75);
    EXPECT_EQ(a.WALE_TYPE[1], 2);
    EXPECT_EQ(a.WALE_REACT[1], 17343.75);
    EXPECT_EQ(a.WALE_LOAD[1], 2167.96875);
    EXPECT_EQ(a.WALE_MOM[1], 13875.0);  // w L^2 / 10
    // Strut: no load, H = -1000 * 0.5.
    EXPECT_EQ(a.HFORCE[2], -500.0);
    EXPECT_EQ(a.FORCE_EACH[2], -5000.0);
    EXPECT_EQ(a.WALE_REACT[2], 5000.0);
    EXPECT_EQ(a.WALE_LOAD[2], 500.0);
    EXPECT_EQ(a.WALE_MOM[2], 5000.0);
}

// Simply supported spans: w L^2 / 8 = 2167.96875 lbs/ft * 64 ft^2 / 8.
TEST_F(AnchorResults, SimplySupportedWaleMoment) {
    CONTROL.IWALESUP = 1;
    compute_anchor_results(w.get());
    EXPECT_EQ(ANCHOR_TABLE.WALE_TYPE[1], 1);
    EXPECT_EQ(ANCHOR_TABLE.WALE_MOM[1], 17343.75);
}

TEST_F(AnchorResults, WithoutWalesTheWaleResultsStayAsTheyWere) {
    CONTROL.NWALES = 0;
    ANCHOR_TABLE.WALE_MOM[1] = 77.0;
    compute_anchor_results(w.get());
    EXPECT_EQ(ANCHOR_TABLE.HFORCE[1], -2167.96875);
    EXPECT_EQ(ANCHOR_TABLE.WALE_MOM[1], 77.0);
}

}  // namespace
}  // namespace korvan

#include "soil_curves/ab_coefficients.h"

#include <gtest/gtest.h>

#include "include/py_generation.h"
#include "include/soil_layers.h"
#include "soil_curves/station_conditions.h"

namespace korvan {
namespace {

class AbCoefficients : public ::testing::Test {
  protected:
    void SetUp() override {
        PY_GENERATION = PyGeneration{};
        PY_GENERATION.PY_WIDTH = 12.0;
        PY_GENERATION.SPACING_RATIO = 4.0;
        SOIL_BLOCK_WIDTHS = {48.0, 12.0, 1};
    }
};

// On the grid the table's value (single precision widened: 2.83 is 2.8299999237); between
// grid points the straight line (z/b = 0.25: (2.83 + 2.48)/2 = 2.655); beyond 6 the flat last
// segment (z/b = 7: A 0.88, B 0.50).
TEST_F(AbCoefficients, GridLineAndBeyond) {
    EXPECT_EQ(ABCOEF(0.0, A_STATIC), static_cast<double>(2.83f));
    EXPECT_EQ(ABCOEF(24.0, A_STATIC), static_cast<double>(1.48f));
    EXPECT_EQ(ABCOEF(36.0, B_CYCLIC), static_cast<double>(0.70f));
    EXPECT_NEAR(ABCOEF(3.0, A_STATIC), 2.655, 1e-6);
    EXPECT_NEAR(ABCOEF(42.0, B_STATIC), (0.71 + 0.53) / 2.0, 1e-6);  // z/b = 3.5
    EXPECT_EQ(ABCOEF(84.0, A_STATIC), static_cast<double>(0.88f));
    EXPECT_EQ(ABCOEF(84.0, B_STATIC), static_cast<double>(0.50f));
    EXPECT_EQ(ABCOEF(1.0e4, A_CYCLIC), static_cast<double>(0.88f));
}

// A continuous wall (s/b below the single-precision 1.1) with the strip width set reads the
// tables at depth over the strip of 12, not over the width of 24.
TEST_F(AbCoefficients, StripWidthOfAContinuousWall) {
    PY_GENERATION.PY_WIDTH = 24.0;
    EXPECT_EQ(ABCOEF(24.0, A_STATIC), static_cast<double>(2.11f));  // 24/24 = 1
    PY_GENERATION.SPACING_RATIO = 1.1;
    EXPECT_TRUE(continuous_wall());
    EXPECT_EQ(ABCOEF(24.0, A_STATIC), static_cast<double>(1.48f));  // 24/12 = 2
    SOIL_BLOCK_WIDTHS.STRIP_WIDTH_FLAG = 0;
    EXPECT_EQ(ABCOEF(24.0, A_STATIC), static_cast<double>(2.11f));
    PY_GENERATION.SPACING_RATIO = 1.1000001;
    EXPECT_FALSE(continuous_wall());
}

}  // namespace
}  // namespace korvan

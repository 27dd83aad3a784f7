#include "soil_curves/multipliers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

class Multipliers : public ::testing::Test {
  protected:
    void SetUp() override {
        WALL = Wall{};
        WALL.XEXC = 120.0;
        SOIL_LAYERS = SoilLayers{};
        SOIL_LAYERS.WP = 12.0;
        PMULT_TABLE = PmultTable{};
    }
    void spacing(double r) { SOIL_LAYERS.WA = r * SOIL_LAYERS.WP; }
    // Table rows (depth, p-factor, y-factor).
    void table(int ipmform, std::initializer_list<std::initializer_list<double>> rows) {
        PmultTable& t = PMULT_TABLE;
        t.IPMFORM = ipmform;
        int i = 0;
        for (const auto& r : rows) {
            ++i;
            const double* v = r.begin();
            t.PMX[i] = v[0];
            t.PMF[i] = v[1];
            t.YMF[i] = v[2];
        }
        t.NPMULT_LOOKUP = i;
        t.NPMULT_ECHO = i;
    }
};

// The spacing rule 0.64 r^0.34 between the continuous wall (r below the single-precision 1.1)
// and the wide spacing (r of 3.75 and more), below the excavation level only.
TEST_F(Multipliers, SpacingRule) {
    struct Case {
        double r, z, pm;
    } cases[] = {
        {1.5, 200.0, 0.7346},  // 0.64 x 1.1479
        {2.0, 200.0, 0.8101},  // 0.64 x 1.2658
        {3.0, 200.0, 0.9298},  // 0.64 x 1.4528
        {3.7499, 200.0, 1.0031},
        {3.75, 200.0, 1.0},
        {4.0, 200.0, 1.0},
        {2.0, 119.9, 1.0},  // above the excavation level
        {2.0, 120.0, 0.8101},
        {1.1, 200.0, 1.0},  // the double 1.1 lies below the single-precision 1.1
        {1.1000001, 200.0, 0.6399999856948853 * 1.03294},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        spacing(c.r);
        EXPECT_NEAR(PMULT(c.z), c.pm, 5e-5);
        EXPECT_EQ(YMULT(c.z), 1.0);
        EXPECT_EQ(PY_GENERATION.SPACING_RATIO, SOIL_LAYERS.WA / SOIL_LAYERS.WP);
    }
    // The factor and the exponent are the single-precision 0.64 and 0.34 widened.
    spacing(2.0);
    EXPECT_EQ(PMULT(200.0), 0.6399999856948853 * std::pow(2.0, 0.3400000035762787));
    // The ratio is stored as it is, without the lower bound of 1.
    spacing(0.5);
    EXPECT_EQ(PMULT(200.0), 1.0);
    EXPECT_EQ(PY_GENERATION.SPACING_RATIO, 0.5);
}

// A table 0 -> 0.5, 240 -> 1.0 without the spacing rule: inside it the factors are
// interpolated, outside it they are 1.
TEST_F(Multipliers, TableFactors) {
    spacing(2.0);
    table(0, {{0.0, 0.5, 2.0}, {240.0, 1.0, 1.0}});
    EXPECT_EQ(PMULT(120.0), 0.75);
    EXPECT_EQ(YMULT(120.0), 1.5);
    EXPECT_EQ(PMULT(240.0), 1.0);
    EXPECT_EQ(PMULT(0.0), 0.5);
    EXPECT_EQ(PMULT(300.0), 1.0);
    EXPECT_EQ(YMULT(-1.0), 1.0);
}

// At the depth of a step the deeper row's factor holds.
TEST_F(Multipliers, StepTakesTheDeeperRow) {
    spacing(4.0);
    table(0, {{0.0, 0.5, 1.0}, {100.0, 0.6, 1.0}, {100.0, 0.8, 1.0}, {200.0, 1.0, 1.0}});
    EXPECT_EQ(PMULT(100.0), 0.8);
    EXPECT_NEAR(PMULT(150.0), 0.9, 1e-15);
    EXPECT_NEAR(PMULT(50.0), 0.55, 1e-15);
}

// A table of one row has no effect; a negative row count is a table whose factor is 1.
TEST_F(Multipliers, TablesWithoutEffect) {
    spacing(2.0);
    table(0, {{100.0, 0.5, 0.5}});
    EXPECT_EQ(PMULT(100.0), 1.0);
    EXPECT_EQ(YMULT(100.0), 1.0);
    table(1, {});
    PMULT_TABLE.NPMULT_LOOKUP = -1;
    EXPECT_NEAR(PMULT(200.0), 0.8101, 5e-5);
    EXPECT_EQ(YMULT(200.0), 1.0);
}

// With IPMFORM = 1 the rule and the table multiply: r = 2 and a factor 0.5 give 0.4050.
TEST_F(Multipliers, RuleAndTableTogether) {
    spacing(2.0);
    table(1, {{0.0, 0.5, 1.0}, {400.0, 0.5, 1.0}});
    EXPECT_NEAR(PMULT(200.0), 0.4050, 5e-5);
    PMULT_TABLE.IPMFORM = 2;
    EXPECT_EQ(PMULT(200.0), 0.5);
}

}  // namespace
}  // namespace korvan

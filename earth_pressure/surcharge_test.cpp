#include "earth_pressure/surcharge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "earth_pressure/test_support.h"
#include "include/epcom.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

// The definition of the staircase: the largest of the 200 samples j * dz that lies strictly above
// z, by looking at every sample.
int deepest_of_all(double z, double dz) {
    int found = 0;
    for (int j = 1; j <= 200; ++j) {
        if (static_cast<double>(j) * dz < z) found = j;
    }
    return found;
}

TEST(DeepestSample, IsTheDeepestOfTheTwoHundredSamples) {
    // Steps that binary fractions hold exactly and steps that they do not, depths on the samples,
    // a rounding step either side of them, between them, above the first and beyond the last.
    for (double length : {200.0, 123.7, 0.3, 1.0e-9, 7.0e5, 0.0, -50.0}) {
        const double dz = length / 200.0;
        for (int j = -2; j <= 203; ++j) {
            const double on = static_cast<double>(j) * dz;
            for (double z : {on, std::nextafter(on, 1.0e300), std::nextafter(on, -1.0e300),
                             on + 0.5 * dz, on - 0.25 * dz}) {
                ASSERT_EQ(deepest_sample(z, dz), deepest_of_all(z, dz))
                    << "length " << length << " z " << z;
            }
        }
    }
    for (double z : {HUGE_VAL, -HUGE_VAL, static_cast<double>(NAN)}) {
        EXPECT_EQ(deepest_sample(z, 1.0), deepest_of_all(z, 1.0)) << z;
        EXPECT_EQ(deepest_sample(z, NAN), deepest_of_all(z, NAN)) << z;
    }
}

// Loads on a wall 200 long, so that the samples lie at 1, 2, ... 200 below the load level, with a
// free height of 10.
class SurchargeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        table_ = SurchTable{};
        EPCOM.H = 10.0;
        EPCOM.WALL_LENGTH = 200.0;
    }
    // Load j of the table: type, load, distance, width, level, factor.
    void load(int type, double q, double sx, double sb = 0.0, double sz = 0.0, double fac = 1.0) {
        testing_soil::add_surcharge(table_, type, q, sx, sb, sz, fac);
    }
    double at(double depth) const {
        return surcharge_pressure(table_, EPCOM.H, EPCOM.WALL_LENGTH, depth);
    }
    SurchTable table_;
};

// Hand evaluation of the forms at the sample s = 4 (n = 0.4) for Q = 100 and H = 10:
//   point, x = 5 (m = 0.5): 1.77*100*0.25*0.16 / (100*0.41^3) = 7.08/6.8921 = 1.0272631
//   point, x = 4 (m = 0.4, near): 0.28*100*0.16 / (100*0.32^3) = 4.48/3.2768 = 1.3671875
//   line, x = 5: 4*100*0.25*0.4 / (3.1416*10*0.41^2) = 40/5.2810296 = 7.5742808
//   line, x = 2 (m = 0.2): 0.203*100*0.4 / (10*0.32^2) = 8.12/1.024 = 7.9296875
//   strip 2 wide centred at x = 5: a1 = atan(4/4), a2 = atan(6/4), beta = 0.1973956,
//     2*100*(0.1973956 + 0.1961161*0.1961161)/3.1416 = 15.015095
TEST_F(SurchargeTest, FormsAgainstTheirHandEvaluation) {
    struct Case {
        const char* name;
        int type;
        double sx;
        double sb;
        double expected;
    } cases[] = {
        {"point far", 1, 5.0, 0.0, 1.0272631},
        {"point near", 1, 4.0, 0.0, 1.3671875},
        {"line far", 2, 5.0, 0.0, 7.5742808},
        {"line near", 2, 2.0, 0.0, 7.9296875},
        {"strip", 3, 5.0, 2.0, 15.015095},
        {"type 0 is a point", 0, 5.0, 0.0, 1.0272631},
        {"type 4 is a point", 4, 4.0, 0.0, 1.3671875},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table_ = SurchTable{};
        load(c.type, 100.0, c.sx, c.sb);
        // Depth 4.5 lies between the samples 4 and 5.
        EXPECT_NEAR(at(4.5), c.expected, 1.0e-6 * c.expected);
    }
}

// The factor scales the load, and the level of the load shifts the wall point below it.
TEST_F(SurchargeTest, FactorAndLevelOfTheLoad) {
    load(1, 50.0, 5.0, 0.0, 2.0, 2.0);
    EXPECT_NEAR(at(2.5), 1.0272631, 1.0e-6);  // z = 2 + 2.5 = 4.5: sample 4
}

TEST_F(SurchargeTest, StaircaseEdges) {
    load(1, 100.0, 4.0);
    // Depth 4 = 4 dz exactly takes sample 3 (n = 0.3): 0.28*100*0.09/(100*0.25^3) = 1.6128.
    EXPECT_NEAR(at(4.0), 1.6128, 1.0e-6);
    EXPECT_EQ(at(std::nextafter(4.0, 5.0)), at(4.5));
    // Down to the first sample the load gives nothing.
    EXPECT_EQ(at(1.0), 0.0);
    EXPECT_EQ(at(0.0), 0.0);
    EXPECT_GT(at(std::nextafter(1.0, 2.0)), 0.0);
    // Deeper than the wall length below the load: the last sample, s = 200 (n = 20),
    // 0.28*100*400/(100*400.16^3) = 1.7479017E-6.
    EXPECT_NEAR(at(250.0), 1.7479017e-6, 1.0e-12);
    EXPECT_EQ(at(250.0), at(200.5));
}

// m equal to the double 0.4 lies below the single-precision 0.4 widened, and so does a distance
// a little beyond it: both take the form near the wall.
TEST_F(SurchargeTest, SwitchAtTheWidenedPointFour) {
    load(1, 100.0, 4.00000001);
    EXPECT_NEAR(at(4.5), 1.3671875, 1.0e-6);
    // m = 0.40001 lies beyond it: 1.77*100*0.40001^2*0.16/(100*(0.40001^2 + 0.16)^3) = 1.3827779.
    table_.SX[1] = 4.0001;
    EXPECT_NEAR(at(4.5), 1.3827779, 1.0e-6);
}

TEST_F(SurchargeTest, LoadsAdd) {
    load(1, 100.0, 5.0);
    const double one = at(4.5);
    load(1, 100.0, 5.0);
    EXPECT_EQ(at(4.5), 2.0 * one);
    load(2, 100.0, 2.0);
    EXPECT_NEAR(at(4.5), 2.0 * 1.0272631 + 7.9296875, 1.0e-5);
}

TEST_F(SurchargeTest, NoLoadsNoPressure) {
    EXPECT_EQ(at(4.5), 0.0);
    table_.NSURCH = -1;
    EXPECT_EQ(at(4.5), 0.0);
}

// A strip straddling the wall: a1 = atan(-1/4) = -0.2449787, a2 = atan(3/4) = 0.6435011,
// beta = 0.8884798, 2*100*(0.8884798 - sin(0.8884798)*cos(0.3985224))/3.1416
// = 200*(0.8884798 - 0.7761140*0.9216354)/3.1416 = 11.025315.
TEST_F(SurchargeTest, StripStraddlingTheWall) {
    load(3, 100.0, 1.0, 4.0);
    EXPECT_NEAR(at(4.5), 11.025315, 1.0e-5);
}

// Without a free height the forms are taken at their limit: the far forms do not depend on the
// free height, so they give what they give with H = 10; loads at the wall face give nothing.
TEST_F(SurchargeTest, FreeHeightBelowOneMillionth) {
    load(1, 100.0, 5.0);
    load(2, 100.0, 5.0);
    load(3, 100.0, 5.0, 2.0);
    const double with_height = at(4.5);
    for (double h : {0.0, 9.0e-7, -3.0}) {
        EPCOM.H = h;
        EXPECT_NEAR(at(4.5), with_height, 1.0e-12 * with_height) << h;
    }
    table_ = SurchTable{};
    load(1, 100.0, 0.0);
    load(2, 100.0, -1.0);
    EXPECT_EQ(at(4.5), 0.0);
}

TEST_F(SurchargeTest, SurchgLeavesItsResultInEpcom) {
    load(1, 100.0, 5.0);
    SURCH_TABLE = table_;
    EPCOM.SURCH_RESULT = -1.0;
    SURCHG(4.5);
    EXPECT_NEAR(EPCOM.SURCH_RESULT, 1.0272631, 1.0e-6);
}

}  // namespace
}  // namespace korvan

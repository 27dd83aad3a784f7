#include "engine/wall/anchor_springs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/anchors.h"
#include "include/problem.h"

namespace korvan {
namespace {

class Anchors : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        WALL = Wall{};
        ANCHOR_TABLE = AnchorTable{};
    }
};

// SI: 0.001 m2 of steel at 2.0E8 kPa, 10 m unbonded, horizontal, every 2 m, on a 1 m wide strip,
// prestressed to 100 kN: k = A E / L = 20000 kN/m per anchor, 10000 per metre of wall, and half
// the prestress per metre.
TEST_F(Anchors, SiTieBackSpringAndLoad) {
    CONTROL.IUNITS = 2;
    WALL.HINCR = 0.5;
    WALL.WIDTH = 1.0;
    AnchorTable& a = ANCHOR_TABLE;
    a.ADEPTH[1] = 3.0;
    a.AAREA[1] = 0.001;
    a.AMOD[1] = 2.0e8;
    a.ALEN[1] = 10.0;
    a.AANGLE[1] = 0.0;
    a.ASPAC[1] = 2.0;
    a.APRES[1] = 100.0;
    convert_anchor(1);
    EXPECT_EQ(a.STA[1], 6);
    EXPECT_EQ(a.COSA[1], 1.0);
    EXPECT_DOUBLE_EQ(a.SPRING[1], 10000.0);
    EXPECT_EQ(a.LOAD[1], -50.0);
}

// English: depth 10 ft on a 6 in increment is station 20; 20 ft unbonded and 8 ft spacing on a
// 12 in strip give A E c / (240 * 8).
TEST_F(Anchors, EnglishTieBackTakesFeetForLengthsAndSpacing) {
    CONTROL.IUNITS = 1;
    WALL.HINCR = 6.0;
    WALL.WIDTH = 12.0;
    AnchorTable& a = ANCHOR_TABLE;
    a.ADEPTH[1] = 10.0;
    a.AAREA[1] = 1.5;
    a.AMOD[1] = 29.0e6;
    a.ALEN[1] = 20.0;
    a.AANGLE[1] = 0.0;
    a.ASPAC[1] = 8.0;
    a.APRES[1] = 40000.0;
    convert_anchor(1);
    EXPECT_EQ(a.STA[1], 20);
    EXPECT_EQ(a.SPRING[1], 1.5 * 29.0e6 / (240.0 * 8.0));  // 22656.25
    EXPECT_EQ(a.LOAD[1], -(12.0 / 96.0) * 40000.0);        // one foot of wall in eight
}

TEST_F(Anchors, AngleUsesSinglePrecisionPi) {
    const double c = anchor_cosine(30.0);
    EXPECT_EQ(c, std::cos(30.0 * 3.1415998935699463 / 180.0));
    EXPECT_NE(c, std::cos(M_PI / 6.0));
    EXPECT_NEAR(c, std::sqrt(3.0) / 2.0, 1.0e-5);

    CONTROL.IUNITS = 2;
    WALL.HINCR = 1.0;
    WALL.WIDTH = 1.0;
    AnchorTable& a = ANCHOR_TABLE;
    a.AAREA[1] = 0.001;
    a.AMOD[1] = 2.0e8;
    a.ALEN[1] = 10.0;
    a.AANGLE[1] = 30.0;
    a.ASPAC[1] = 2.0;
    a.APRES[1] = 100.0;
    convert_anchor(1);
    EXPECT_EQ(a.COSA[1], c);
    EXPECT_EQ(a.SPRING[1], (0.001 * 2.0e8 * c) / ((2.0 / 1.0) * 10.0));
    EXPECT_EQ(a.LOAD[1], -(1.0 / 2.0) * 100.0 * c);
    // The axial force is the horizontal one over the same cosine.
    const AnchorForces f = anchor_forces(2, a.LOAD[1], a.SPRING[1], c, 0.0, 2.0, 1.0);
    EXPECT_EQ(f.H, a.LOAD[1]);
    EXPECT_EQ(f.F, a.LOAD[1] / c);
    EXPECT_DOUBLE_EQ(f.F, -50.0);
}

TEST_F(Anchors, StrutHasNoLoadAndPushesBackOnlyAsTheWallMoves) {
    const double load = anchor_load(2, 3.0, 1.0, 0.0, 1.0);
    EXPECT_EQ(load, 0.0);
    const AnchorForces f = anchor_forces(2, load, 20000.0, 1.0, 0.01, 3.0, 1.0);
    EXPECT_EQ(f.H, -200.0);
    EXPECT_EQ(f.F, -200.0);
    EXPECT_EQ(f.each, -600.0);  // 3 m of wall per strut
}

TEST_F(Anchors, ForcePerAnchorByUnitSystem) {
    // H = -50 - 10000 * (-0.001) = -40 over the width of the strip.
    EXPECT_EQ(anchor_forces(2, -50.0, 10000.0, 1.0, -0.001, 2.0, 1.0).each, -80.0);
    // English: the spacing in feet, the width in inches.
    EXPECT_EQ(anchor_forces(1, -100.0, 0.0, 1.0, 0.0, 8.0, 12.0).each, -800.0);
    // Any other unit code: the force over the strip.
    EXPECT_EQ(anchor_forces(3, -100.0, 0.0, 1.0, 0.0, 8.0, 12.0).each, -100.0);
}

// A wale over tie-backs 8 ft apart on a 12 in strip, each carrying H = -1000 lbs per strip:
// R = 8000 lbs per anchor, w = 1000 lbs/ft; M = w L^2 / 8 simply supported, w L^2 / 10
// continuous.
TEST_F(Anchors, WaleMomentForBothSupports) {
    const WaleForces simple = wale_forces(1, 1, -1000.0, 8.0, 12.0);
    EXPECT_EQ(simple.reaction, 8000.0);
    EXPECT_EQ(simple.load, 1000.0);
    EXPECT_EQ(simple.moment, 1000.0 * 64.0 / 8.0);
    const WaleForces continuous = wale_forces(1, 2, -1000.0, 8.0, 12.0);
    EXPECT_EQ(continuous.reaction, 8000.0);
    EXPECT_EQ(continuous.moment, 1000.0 * 64.0 / 10.0);
    // Any support code other than 1 is a continuous span.
    EXPECT_EQ(wale_forces(1, 0, -1000.0, 8.0, 12.0).moment, continuous.moment);
    // SI and other unit codes.
    EXPECT_EQ(wale_forces(2, 1, 40.0, 2.0, 1.0).reaction, 80.0);
    EXPECT_EQ(wale_forces(3, 1, -40.0, 2.0, 1.0).reaction, 40.0);
}

TEST_F(Anchors, StrutsFollowTheTieBacksAndNegativeCountsMeanNone) {
    CONTROL.NTIEB = 3;
    CONTROL.NSTRUT = 2;
    EXPECT_EQ(strut_entry(1), 4);
    CONTROL.NTIEB = -1;
    EXPECT_EQ(tieback_count(), 0);
    EXPECT_EQ(strut_entry(1), 1);
    CONTROL.NSTRUT = -2;
    EXPECT_EQ(strut_count(), 0);
}

}  // namespace
}  // namespace korvan

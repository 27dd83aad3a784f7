#include "earth_pressure/coefficients.h"

#include <gtest/gtest.h>

#include <cmath>

#include "include/epcom.h"
#include "include/soil_types.h"

namespace korvan {
namespace {

const double kPi = std::acos(-1.0);

// One sub-layer of the given friction angle, type and optional coefficient, its top at 0 above
// an excavation at 5.
Epcom one_sublayer(double phi, int type = SAND, double kopt = 0.0) {
    Epcom ep;
    ep.NL = 1;
    ep.H = 5.0;
    ep.ZTOP[1] = 0.0;
    ep.PHI[1] = phi;
    ep.LTYPE[1] = type;
    ep.KOPT[1] = kopt;
    return ep;
}

// Level backfill: Rankine, Ka = tan^2(45 - phi/2), Kp = tan^2(45 + phi/2), K0 = 1 - sin phi. The
// degrees are converted by 57.2958, 3.6E-7 relative off 180/pi: the coefficients lie within 2E-6
// of the closed form.
TEST(Coefficients, RankineOfALevelBackfill) {
    for (double phi : {20.0, 30.0, 37.5}) {
        SCOPED_TRACE(phi);
        Epcom ep = one_sublayer(phi);
        const CoefficientRows rows = set_coefficients(ep, 0.0, 2);
        const double ka = std::pow(std::tan((45.0 - phi / 2.0) * kPi / 180.0), 2);
        const double kp = std::pow(std::tan((45.0 + phi / 2.0) * kPi / 180.0), 2);
        EXPECT_NEAR(ep.KA[1], ka, 2.0e-6 * ka);
        EXPECT_NEAR(ep.SQKA[1] * ep.SQKA[1], ep.KA[1], 1.0e-15);
        EXPECT_NEAR(ep.KP[1], kp, 2.0e-6 * kp);
        EXPECT_NEAR(ep.SQKP[1] * ep.SQKP[1], ep.KP[1], 1.0e-14);
        EXPECT_NEAR(ep.K0[1], 1.0 - std::sin(phi * kPi / 180.0), 2.0e-6);
        EXPECT_EQ(rows.KA_COMPUTED[1], ep.KA[1]);
        EXPECT_FALSE(rows.SLOPE_WARNING[1]);
    }
    Epcom ep = one_sublayer(30.0);
    set_coefficients(ep, 0.0, 2);
    EXPECT_NEAR(ep.KA[1], 1.0 / 3.0, 1.0e-6);
    EXPECT_NEAR(ep.KP[1], 3.0, 1.0e-5);
}

// phi = 0: t = tan(45/57.2958) lies 5.4E-7 below 1 and Ka = Kp = t^2 1.1E-6 below it; K0 = 1.
TEST(Coefficients, NoFriction) {
    Epcom ep = one_sublayer(0.0, SOFT_CLAY);
    set_coefficients(ep, 0.0, 2);
    EXPECT_NEAR(1.0 - ep.SQKA[1], 5.41e-7, 0.01e-7);
    EXPECT_EQ(ep.SQKA[1], ep.SQKP[1]);
    EXPECT_NEAR(1.0 - ep.KA[1], 1.082e-6, 0.001e-6);
    EXPECT_EQ(ep.KA[1], ep.KP[1]);
    EXPECT_EQ(ep.K0[1], 1.0);
}

// Backfill sloping at 15 degrees over phi = 30: Rankine's
// Ka = cos b (cos b - sqrt(cos^2 b - cos^2 phi)) / (cos b + sqrt(cos^2 b - cos^2 phi))
//    = 0.9659258 (0.9659258 - 0.4278) / (0.9659258 + 0.4278) = 0.3729499.
TEST(Coefficients, RankineOfASlopingBackfill) {
    for (double beta : {15.0, -15.0}) {
        Epcom ep = one_sublayer(30.0);
        const CoefficientRows rows = set_coefficients(ep, beta, 2);
        EXPECT_NEAR(ep.KA[1], 0.3729499, 2.0e-6) << beta;
        EXPECT_DOUBLE_EQ(ep.SQKA[1], std::sqrt(ep.KA[1]));
        EXPECT_FALSE(rows.SLOPE_WARNING[1]);
    }
}

// Under a backfill sloping at 10 degrees, phi = 175 has cos^2 phi = 0.9924 above cos^2 b =
// 0.9698: the sloping form would take the root of -0.0226, and the sub-layer is named; phi = 120
// (cos^2 phi = 0.25) still has a real value.
TEST(Coefficients, SlopingFormWithoutARealValue) {
    Epcom ep = one_sublayer(120.0);
    ep.NL = 3;
    ep.PHI[2] = 175.0;
    ep.PHI[3] = 175.0;
    const CoefficientRows rows = set_coefficients(ep, 10.0, 2);
    EXPECT_TRUE(std::isfinite(ep.KA[1]));
    EXPECT_TRUE(std::isnan(ep.KA[2]));
    EXPECT_EQ(rows.NO_REAL_KA, 2);
    Epcom real = one_sublayer(120.0);
    EXPECT_EQ(set_coefficients(real, 10.0, 2).NO_REAL_KA, 0);
}

// A slope as steep as phi (either sign) falls back to the level coefficient; sand above the
// excavation is warned about, sand below it and clay are not.
TEST(Coefficients, SlopeAsSteepAsTheFrictionAngle) {
    Epcom level = one_sublayer(20.0);
    set_coefficients(level, 0.0, 2);
    for (double beta : {20.0, -20.0, 25.0}) {
        Epcom ep = one_sublayer(20.0);
        const CoefficientRows rows = set_coefficients(ep, beta, 2);
        EXPECT_EQ(ep.KA[1], level.KA[1]) << beta;
        EXPECT_TRUE(rows.SLOPE_WARNING[1]) << beta;
    }
    Epcom below = one_sublayer(20.0);
    below.ZTOP[1] = 5.0;
    EXPECT_FALSE(set_coefficients(below, 20.0, 2).SLOPE_WARNING[1]);
    Epcom clay = one_sublayer(20.0, SILT);
    EXPECT_FALSE(set_coefficients(clay, 20.0, 2).SLOPE_WARNING[1]);
}

// Codes outside 1 to 7 are not sand: under a slope as steep as phi they fall back to the level
// coefficient without the warning.
TEST(Coefficients, NoSlopeWarningForCodesOutsideTheTypes) {
    Epcom level = one_sublayer(20.0);
    set_coefficients(level, 0.0, 2);
    for (int type : {0, -2, 8, 9}) {
        Epcom ep = one_sublayer(20.0, type);
        const CoefficientRows rows = set_coefficients(ep, 20.0, 2);
        EXPECT_EQ(ep.KA[1], level.KA[1]) << type;
        EXPECT_FALSE(rows.SLOPE_WARNING[1]) << type;
    }
}

// An optional coefficient of 0.5 replaces Ka and removes the cohesion term; the table shows the
// computed Ka.
TEST(Coefficients, OptionalCoefficient) {
    Epcom ep = one_sublayer(30.0, SAND, 0.5);
    const CoefficientRows rows = set_coefficients(ep, 0.0, 2);
    EXPECT_EQ(ep.KA[1], 0.5);
    EXPECT_EQ(ep.SQKA[1], 0.0);
    EXPECT_NEAR(rows.KA_COMPUTED[1], 1.0 / 3.0, 1.0e-6);
}

// Option 5 (uniform clay) takes the optional coefficient in every sub-layer, also when it is 0;
// the cohesion term stays where none is given.
TEST(Coefficients, UniformClayOption) {
    Epcom ep = one_sublayer(0.0, SOFT_CLAY, 0.0);
    set_coefficients(ep, 0.0, 5);
    EXPECT_EQ(ep.KA[1], 0.0);
    EXPECT_NEAR(ep.SQKA[1], 1.0, 1.0e-6);
    Epcom given = one_sublayer(0.0, SOFT_CLAY, 0.7);
    set_coefficients(given, 0.0, 5);
    EXPECT_EQ(given.KA[1], 0.7);
    EXPECT_EQ(given.SQKA[1], 0.0);
}

}  // namespace
}  // namespace korvan

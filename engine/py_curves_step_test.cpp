#include <gtest/gtest.h>

#include <string>

#include "engine/input/py_curve_records.h"
#include "engine/problem_steps.h"
#include "engine/py_curve_test_fixture.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::Lines;
using testing_files::PyCurveFiles;

const Lines kHeading = {
    "",
    "",
    "      **************************************************",
    "      *     INPUTTED  SOIL RESISTANCE (P-Y) CURVES     *",
    "      **************************************************",
    "",
};

const Lines kTooMuch = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};
const Lines kOutside = {"", "",
                        "     ERROR STOP -- P-Y CURVE AT STATION          -4 ABOVE STATION -3"};

const std::string kCurveHeader =
    "     FROM TO CONTD      P-MULTIPLIER  Y-MULTIPLIER      POINTS     ";

// The point header with the English labels.
const Lines kPointHeader = {
    "",
    blanks(18) + "    Y    " + blanks(12) + "   P    ",
    blanks(20) + " IN" + blanks(16) + " LBS/IN",
    blanks(18) + "---------" + blanks(12) + "--------",
};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::string point_row(const std::string& y, const std::string& p) {
    return blanks(17) + y + blanks(10) + p;
}

class PyCurvesStep : public PyCurveFiles {
  protected:
    void SetUp() override {
        PyCurveFiles::SetUp();
        preset_user_curve_multipliers();
    }
};

TEST_F(PyCurvesStep, PathsThatMakeNoCurvesKeepThePreviousOnes) {
    struct Case {
        int iopt_py, npy;
        bool units_record;
    } cases[] = {
        {0, 0, true},    // the plot record of no curves
        {1, 0, false},   // user curves asked for but none given
        {-1, 0, false},  // any option below 2 is one of user curves
        {3, 5, false},   // no curves at all, none read
        {2, -1, false},  // generated curves refused by the count: the generator is not called
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.iopt_py);
        TearDown();
        SetUp();
        CONTROL.IOPT_PY = c.iopt_py;
        CONTROL.NPY = c.npy;
        RUN_STATE.NCURVES = 7;
        input({});
        EXPECT_EQ(take_py_curves(), StepEnd::Go);
        EXPECT_EQ(RUN_STATE.NCURVES, 7);
        EXPECT_EQ(plot(), c.units_record ? Lines{list_record({1, 0})} : Lines{});
        EXPECT_TRUE(report().empty());
    }
}

// Curves at stations 1, 2 and 3 on h = 6 with the excavation at 12 in (station 2): the first
// lies above it, the second exactly at it and blends with the next, the third blends too. The
// second and third records leave the multipliers out and keep 2 and 0.5.
TEST_F(PyCurvesStep, UserCurvesAreEchoedByTheirPlaceToTheExcavation) {
    WALL.HINCR = 6.0;
    WALL.XEXC = 12.0;
    CONTROL.IOPT_PY = 1;
    CONTROL.NPY = 3;
    input({"1 2 2.0 0.5", "-1.0 3.0", "1.0 -3.0",  //
           "2 2 /", "-2.0 4.0", "2.0 -4.0",        //
           "3 2 /", "-2.0 4.0", "2.0 -4.0"});
    EXPECT_EQ(take_py_curves(), StepEnd::Go);

    const std::string pm = "     0.200E+01";
    const std::string ym = "     0.500E+00";
    const std::string pm1 = "     2.000E+00";
    const std::string ym1 = "     5.000E-01";
    const Lines expected =
        kHeading +
        Lines{"", "", kCurveHeader,
              "     " + std::string("   1   1  0") + blanks(5) + pm + ym + blanks(8) + "   2"} +
        kPointHeader +
        Lines{point_row("-5.000E-01", " 6.000E+00"), point_row(" 5.000E-01", "-6.000E+00")} +
        Lines{"", "", kCurveHeader,
              "     " + std::string("   2") + blanks(4) + "  1" + blanks(5) + pm1 + ym1 +
                  blanks(10) + "  2"} +
        kPointHeader +
        Lines{point_row("-1.000E+00", " 8.000E+00"), point_row(" 1.000E+00", "-8.000E+00")} +
        Lines{"", "", kCurveHeader,
              blanks(9) + "   3  1" + blanks(5) + pm1 + ym1 + blanks(10) + "  2"} +
        kPointHeader +
        Lines{point_row("-1.000E+00", " 8.000E+00"), point_row(" 1.000E+00", "-8.000E+00")};
    EXPECT_EQ(report(), expected);

    const PyCurveTable& t = PY_CURVE_TABLE;
    EXPECT_EQ(RUN_STATE.NCURVES, 3);
    const int contd[] = {0, 0, 1, 1};
    for (int c = 1; c <= 3; ++c) {
        EXPECT_EQ(t.CONTD[c], contd[c]) << c;
        EXPECT_EQ(t.FROM[c], c + 4) << c;
        EXPECT_EQ(t.TO[c], c + 4) << c;
        EXPECT_EQ(t.NPT[c], 2) << c;
    }
    // Stored (0.5 y, 2 p h); echoed and plotted (0.5 y, 2 p).
    EXPECT_EQ(t.Y[1][1], -0.5);
    EXPECT_EQ(t.P[1][1], 36.0);
    EXPECT_EQ(t.Y[3][2], 1.0);
    EXPECT_EQ(t.P[3][2], -48.0);
    EXPECT_EQ(plot(),
              (Lines{list_record({1, 3}), list_record({1, 2}), list_record({-0.5, 6.0}),
                     list_record({0.5, -6.0}), list_record({2, 2}), list_record({-1.0, 8.0}),
                     list_record({1.0, -8.0}), list_record({3, 2}), list_record({-1.0, 8.0}),
                     list_record({1.0, -8.0})}));
}

TEST_F(PyCurvesStep, MoreUserCurvesThanTheTableHoldsEndTheRunBeforeReading) {
    CONTROL.IOPT_PY = 1;
    CONTROL.NPY = 201;
    input({"1 2 1.0 1.0"});
    EXPECT_EQ(take_py_curves(), StepEnd::EndAnalysis);
    EXPECT_EQ(report(), kHeading + kTooMuch);
    EXPECT_TRUE(plot().empty());
}

TEST_F(PyCurvesStep, CurveOfMorePointsThanTheTableHoldsEndsTheRun) {
    CONTROL.IOPT_PY = 1;
    CONTROL.NPY = 1;
    input({"4 35 1.0 1.0"});
    EXPECT_EQ(take_py_curves(), StepEnd::EndAnalysis);
    EXPECT_EQ(report(), kHeading + kTooMuch);
}

TEST_F(PyCurvesStep, CurveAboveTheWallEndsTheRun) {
    CONTROL.IOPT_PY = 1;
    CONTROL.NPY = 1;
    input({"-4 2 1.0 1.0"});
    EXPECT_EQ(take_py_curves(), StepEnd::EndAnalysis);
    EXPECT_EQ(report(), kHeading + kOutside);
}

// With generated curves the user curves are echoed in the layout of blended curves, kept for
// the generator, and plotted only when the curve file is read back.
TEST_F(PyCurvesStep, UserCurvesForTheGeneratorAreHandedOver) {
    CONTROL.IOPT_PY = 2;
    CONTROL.NPY = 1;
    input({"1 2 2.0 0.5", "-1.0 3.0", "1.0 -3.0"});
    // The file the generator would write: the user curve alone.
    curve_file({"1", "1 2", "1 6.0 -0.5", "2 -6.0 0.5"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(take_py_curves_from(+[] { return StepEnd::Go; }), StepEnd::Go);
    ::testing::internal::GetCapturedStderr();
    const PyUserCurves& u = PY_USER_CURVES;
    EXPECT_EQ(u.KU[1], 1);
    EXPECT_EQ(u.NU[1], 2);
    EXPECT_EQ(u.PM[1][1], 6.0);
    EXPECT_EQ(u.YM[1][1], -0.5);
    EXPECT_EQ(PY_CURVE_TABLE.P[1][1], 6.0 * 12.0);
    EXPECT_EQ(PY_CURVE_TABLE.CONTD[1], 1);
    const Lines r = report();
    ASSERT_GE(r.size(), 10u);
    EXPECT_EQ(r[9], blanks(9) + "   1  1" + blanks(5) + "     2.000E+00     5.000E-01" +
                        blanks(10) + "  2");
    EXPECT_EQ(plot(), (Lines{list_record({1, 1}), list_record({12.0, 2}), list_record({-0.5, 6.0}),
                             list_record({0.5, -6.0})}));
}

}  // namespace
}  // namespace korvan

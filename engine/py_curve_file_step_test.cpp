#include <gtest/gtest.h>

#include <string>

#include "engine/problem_steps.h"
#include "engine/py_curve_test_fixture.h"
#include "include/py_curves.h"
#include "soil_curves/pygen.h"
#include "soil_curves/soft_clay_test_support.h"

namespace korvan {
namespace {

using testing_files::Lines;
using testing_files::PyCurveFiles;

// A generated station block: depth and 34, then rows j p y with p = 10 j and y = j / 100, so
// that every row can be told apart.
Lines generated_block(const std::string& depth) {
    Lines b = {depth + "  34"};
    for (int j = 1; j <= 34; ++j) {
        b.push_back(std::to_string(j) + " " + std::to_string(10 * j) + ".0 " +
                    std::to_string(j / 100.0));
    }
    return b;
}

Lines join(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

using PyCurveFileRead = PyCurveFiles;

TEST_F(PyCurveFileRead, GeneratedCurveJoinsBothSidesAtItsStation) {
    curve_file(join({"1"}, generated_block("120.0")));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::Go);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), list_record({1}) + "\r\n");
    EXPECT_EQ(RUN_STATE.NCURVES, 1);

    const PyCurveTable& t = PY_CURVE_TABLE;
    EXPECT_EQ(t.FROM[1], 14);  // depth 120 on h = 12: station 10
    EXPECT_EQ(t.TO[1], 14);
    EXPECT_EQ(t.CONTD[1], 1);
    EXPECT_EQ(t.NPT[1], 33);
    // The backfill side (rows 34 down to 18) with deflections negated, then the excavation
    // side's rows 2 to 17 with resistances negated; resistances per station (times 12).
    for (int k = 1; k <= 17; ++k) {
        EXPECT_DOUBLE_EQ(t.Y[1][k], -(35 - k) / 100.0) << k;
        EXPECT_DOUBLE_EQ(t.P[1][k], 10.0 * (35 - k) * 12.0) << k;
    }
    for (int k = 18; k <= 33; ++k) {
        EXPECT_DOUBLE_EQ(t.Y[1][k], (k - 16) / 100.0) << k;
        EXPECT_DOUBLE_EQ(t.P[1][k], -10.0 * (k - 16) * 12.0) << k;
    }

    const Lines plot_records = plot();
    ASSERT_EQ(plot_records.size(), 2u + 33u);
    EXPECT_EQ(plot_records[0], list_record({1, 1}));
    EXPECT_EQ(plot_records[1], "     120.00    33");
    EXPECT_EQ(plot_records[2], list_record({-0.34, 340.0}));
    EXPECT_EQ(plot_records[34], list_record({0.17, -170.0}));
}

TEST_F(PyCurveFileRead, CountBeyondTheTableEndsTheRun) {
    curve_file({"201"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::EndAnalysis);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(report(), (Lines{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}));
    EXPECT_EQ(plot(), (Lines{list_record({1, 201})}));
}

TEST_F(PyCurveFileRead, NegativeCountEndsTheRunSilently) {
    curve_file({"-1"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::EndAnalysis);
    ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(report().empty());
}

TEST_F(PyCurveFileRead, NoCurveLeavesTheTableEmpty) {
    RUN_STATE.NCURVES = 5;
    curve_file({"0"});
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::Go);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(RUN_STATE.NCURVES, 0);
    EXPECT_EQ(report(), (Lines{"", std::string(20, ' ')}));
}

TEST_F(PyCurveFileRead, UserCurvesComeFirstAndKeepTheirInputPoints) {
    // The user curve at station 5 as the input left it in the table, without the increment.
    CONTROL.NPY = 1;
    PyCurveTable& t = PY_CURVE_TABLE;
    t.Y[1][1] = -1.0;
    t.P[1][1] = 4.0;
    t.Y[1][2] = 1.0;
    t.P[1][2] = -4.0;
    curve_file(join({"2", "5 2", "1 99.0 -9.0", "2 -99.0 9.0"}, generated_block("60.0")));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::AfterUserCurves), StepEnd::Go);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(RUN_STATE.NCURVES, 2);
    EXPECT_EQ(t.FROM[1], 9);
    EXPECT_EQ(t.CONTD[1], 1);
    EXPECT_EQ(t.NPT[1], 2);
    EXPECT_EQ(t.P[1][1], 48.0);
    EXPECT_EQ(t.Y[1][2], 1.0);
    EXPECT_EQ(t.FROM[2], 9);  // depth 60: station 5 as well
    const Lines p = plot();
    ASSERT_EQ(p.size(), 1u + 3u + 34u);
    EXPECT_EQ(p[0], list_record({1, 2}));
    EXPECT_EQ(p[1], list_record({60.0, 2}));  // the user curve named by its depth, 5 h
    EXPECT_EQ(p[2], list_record({-1.0, 4.0}));
    EXPECT_EQ(p[4], list_record({60.0, 33}));
    EXPECT_EQ(p[5], list_record({-0.34, 340.0}));
}

TEST_F(PyCurveFileRead, SoilMovementCurvesGetNoPlotRecords) {
    CONTROL.NPY = 1;
    PY_CURVE_TABLE.NPT[1] = 6;
    curve_file(join({"2", "1 0"}, generated_block("24.0")));
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::AfterSoilMovement), StepEnd::Go);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PY_CURVE_TABLE.FROM[1], 5);
    EXPECT_EQ(PY_CURVE_TABLE.FROM[2], 6);
    const Lines p = plot();
    ASSERT_EQ(p.size(), 1u + 34u);
    EXPECT_EQ(p[0], list_record({1, 1}));  // the generated curves alone are counted
    EXPECT_EQ(p[1], list_record({24.0, 33}));
}

// A curve below the wall is taken: the springs skip the slots below station N.
TEST_F(PyCurveFileRead, CurveBelowTheWallIsTaken) {
    curve_file(join({"1"}, generated_block("288.0")));  // station 24, below the wall's 20
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::Go);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(PY_CURVE_TABLE.FROM[1], 28);
    EXPECT_TRUE(report().empty());
}

// A curve above station -3 has no slot and ends the run.
TEST_F(PyCurveFileRead, CurveAboveTheSlotsEndsTheRun) {
    curve_file(join({"1"}, generated_block("-48.0")));  // station -4
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(read_py_curve_file(CurveFileUse::GeneratedOnly), StepEnd::EndAnalysis);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(
        report(),
        (Lines{"", "", "     ERROR STOP -- P-Y CURVE AT STATION          -4 ABOVE STATION -3"}));
}

// The curves as the generator writes them: a free height of 60 in soft clay from 0 to 120 and
// from 120 to 400, on the wall of 20 increments of 12, generated down to 240 + 24 - 60 = 204
// below the excavation level; one user curve of 3 points at station 5 ahead of them. Read back,
// the user curve keeps its points from the input and each of the 10 stations is one curve of 33
// points, the backfill side first.
TEST_F(PyCurveFileRead, CurvesOfTheGeneratorReadBack) {
    WALL.WALL_LENGTH = 240.0;
    testing_soil::soft_clay_block(60.0, {{120.0, 3.0}, {280.0, 3.0}});
    PMULT_TABLE = PmultTable{};
    CONTROL.NPY = 1;
    PY_USER_CURVES.KU[1] = 5;
    PY_USER_CURVES.NU[1] = 3;
    PyCurveTable& t = PY_CURVE_TABLE;
    const double ym[] = {0.0, -1.0, 0.0, 1.0};
    const double pm[] = {0.0, 50.0, 0.0, -50.0};
    for (int j = 1; j <= 3; ++j) {
        PY_USER_CURVES.YM[1][j] = t.Y[1][j] = ym[j];
        PY_USER_CURVES.PM[1][j] = t.P[1][j] = pm[j];
    }
    curve_file({});
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(PYGEN(), StepEnd::Go);
    ASSERT_EQ(read_py_curve_file(CurveFileUse::AfterUserCurves), StepEnd::Go);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              " READ SOIL DATA....\r\n" + list_record({11}) + "\r\n");
    EXPECT_EQ(RUN_STATE.NCURVES, 11);
    EXPECT_EQ(t.NPT[1], 3);
    EXPECT_EQ(t.FROM[1], 9);
    EXPECT_EQ(t.P[1][1], 600.0);  // 50 times the increment
    EXPECT_EQ(t.NPT[2], 33);
    EXPECT_EQ(t.FROM[2], 9);    // 60.1 / 12: station 5
    EXPECT_EQ(t.FROM[11], 26);  // (60 + 204 - 0.1) / 12: station 22
    // Both sides at the excavation level have one y50 and the backfill side, 60 deeper, resists
    // more; the middle point is the backfill side's first, (0, 0).
    EXPECT_LT(t.Y[2][1], 0.0);
    EXPECT_EQ(t.Y[2][17], 0.0);
    EXPECT_EQ(t.P[2][17], 0.0);
    EXPECT_EQ(t.Y[2][1], -t.Y[2][33]);
    EXPECT_GT(t.P[2][1], -t.P[2][33]);
    EXPECT_GT(-t.P[2][33], 0.0);
}

}  // namespace
}  // namespace korvan

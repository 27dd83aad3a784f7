/*
 * Takes read_pmult_table() through a zero count, two rows and a refused count on one PMULT_TABLE,
 * so each call is checked against what the one before left.
 */
#include <gtest/gtest.h>

#include "engine/problem_steps.h"
#include "engine/py_curve_test_fixture.h"
#include "include/problem.h"
#include "include/py_curves.h"

namespace korvan {
namespace {

using testing_files::Lines;

using PmultTableStep = testing_files::PyCurveFiles;

const Lines kTooMuch = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};

TEST_F(PmultTableStep, CountsAndRows) {
    // A marker unlike the 1 in the input record, so a read of IPMFORM at count zero would show.
    PMULT_TABLE.IPMFORM = 9;
    CONTROL.NPMULT = 0;
    input({"1"});
    EXPECT_EQ(read_pmult_table(), StepEnd::Go);
    EXPECT_EQ(PMULT_TABLE.NPMULT_ECHO, 0);
    EXPECT_EQ(PMULT_TABLE.NPMULT_LOOKUP, 0);
    EXPECT_EQ(PMULT_TABLE.IPMFORM, 9);  // not read

    CONTROL.NPMULT = 2;
    input({"1", "0.0 0.8 1.2", "120.0 0.9 1.1"});
    EXPECT_EQ(read_pmult_table(), StepEnd::Go);
    EXPECT_EQ(PMULT_TABLE.IPMFORM, 1);
    EXPECT_EQ(PMULT_TABLE.NPMULT_ECHO, 2);
    EXPECT_EQ(PMULT_TABLE.NPMULT_LOOKUP, 2);
    EXPECT_EQ(PMULT_TABLE.PMX[2], 120.0);
    EXPECT_EQ(PMULT_TABLE.PMF[2], 0.9);
    EXPECT_EQ(PMULT_TABLE.YMF[2], 1.1);

    // No further input is given; the refused count must leave the 2 of the previous call in
    // NPMULT_ECHO.
    CONTROL.NPMULT = 52;
    EXPECT_EQ(read_pmult_table(), StepEnd::EndAnalysis);
    EXPECT_EQ(PMULT_TABLE.NPMULT_ECHO, 2);
    EXPECT_EQ(report(), kTooMuch);
}

}  // namespace
}  // namespace korvan

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/problem_steps.h"
#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"
#include "engine/report/plot_block.h"
#include "engine/wall/wall_setup_test_support.h"
#include "include/problem.h"
#include "include/results.h"
#include "include/run_state.h"
#include "include/solution.h"
#include "include/station_table.h"
#include "include/stations.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::crlf_lines;

// Report, monitor and plot file of one test, each in a scratch file.
class ResultsFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        WALL = Wall{};
        RUN_STATE = RunState{};
        SOLUTION_OUTCOME = SolutionOutcome{};
        STATION_DATA = StationData{};
        SPEC_COND = SpecCond{};
        DEFL_HISTORY = DeflHistory{};
        WORK_LOADS = WorkLoads{};
        RESULT_ARRAYS = ResultArrays{};
        NLOAD = 0;
        COUPLE_TABLE = CoupleTable{};
        RESTRAINT_TABLE = RestraintTable{};
        const int english = 1;
        SETUNITS(english);
    }
    std::string report() { return files_.written(CH_REPORT); }
    std::string monitor() { return files_.written(CH_MONITOR); }
    std::string plot() { return files_.written(CH_PLOT); }

    // An English wall of 2 increments of 6 in with EI = 144 lb-in2 and a deflected shape whose
    // differences are exact in binary: y = 0.5, 0.25, 0.125, 0.0625, 0 at stations -1 to 3.
    void set_up_english_wall() {
        CONTROL.IUNITS = 1;
        WALL.NINCR = 2;
        WALL.HINCR = 6.0;
        WALL.MAXIT = 20;
        const double y[] = {0.5, 0.25, 0.125, 0.0625, 0.0};
        for (int s = -1; s <= 3; ++s) DEFL_HISTORY.W[slot_of(s)] = y[s + 1];
        for (int s = 0; s <= 2; ++s) STATION_DATA.EI[slot_of(s)] = 144.0;
        WORK_LOADS.PR[slot_of(0)] = 1.5;
        WORK_LOADS.PR[slot_of(1)] = -2.0;
        SOLUTION_OUTCOME.NITER = 3;
    }

  private:
    testing_files::ChannelFiles files_{CH_REPORT, CH_MONITOR, CH_PLOT};
};

const std::string HEADING_LINES = crlf_lines({"", "", "     RESULTS", "     -------"});

TEST_F(ResultsFiles, DeflectionWarningReplacesTheTablesInReportAndMonitor) {
    WALL.MAXIT = 10;
    SOLUTION_OUTCOME = {1, 3, 7};
    RESULT_ARRAYS.NROWS = 12;  // a previous problem's tables
    RESULT_ARRAYS.X[1] = 99.0;
    take_results();
    const std::string warning =
        "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   3  *** STATIONS *****";
    EXPECT_EQ(report(),
              HEADING_LINES + crlf_lines({"     NUMBER OF ITERATIONS :   1", "", warning}));
    EXPECT_EQ(monitor(), crlf_lines({"", warning}));
    EXPECT_EQ(RUN_STATE.WARN_FLAG, 1);
    EXPECT_EQ(RESULT_ARRAYS.NROWS, 12);
    EXPECT_EQ(RESULT_ARRAYS.X[1], 99.0);
}

TEST_F(ResultsFiles, ClosureWarningWhenStationsStillChange) {
    WALL.MAXIT = 25;
    SOLUTION_OUTCOME = {25, 0, 5};
    RUN_STATE.WARN_FLAG = 0;
    take_results();
    const std::vector<std::string> warning = {
        "", "     ***** MAXIMUM NUMBER OF ITERATIONS  REACHED *****",
        "     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED TOLERANCE *****"};
    std::vector<std::string> lines = {"     NUMBER OF ITERATIONS :  25"};
    lines.insert(lines.end(), warning.begin(), warning.end());
    EXPECT_EQ(report(), HEADING_LINES + crlf_lines(lines));
    EXPECT_EQ(monitor(), crlf_lines(warning));
    EXPECT_EQ(RUN_STATE.WARN_FLAG, 1);
}

TEST_F(ResultsFiles, WarningProblemWritesTheShortPlotBlockWithThePreviousRowCount) {
    set_up_english_wall();
    take_results();  // a problem with tables: 3 rows
    ASSERT_EQ(RUN_STATE.WARN_FLAG, 0);
    WALL.NINCR = 40;  // the next problem stops on its deflections
    SOLUTION_OUTCOME = {2, 1, 0};
    take_results();
    ASSERT_EQ(RUN_STATE.WARN_FLAG, 1);
    write_plot_block(3);
    EXPECT_EQ(plot(), crlf_lines({" " + std::string(11, ' ') + "0" + std::string(11, ' ') + "3" +
                                  std::string(11, ' ') + "1"}));
}

TEST_F(ResultsFiles, SingleLinearSolveIsNeverWarnedAbout) {
    set_up_english_wall();
    WALL.MAXIT = 0;
    SOLUTION_OUTCOME = {1, 2, 3};
    RUN_STATE.WARN_FLAG = 1;
    take_results();
    EXPECT_EQ(monitor(), "");
    EXPECT_EQ(RUN_STATE.WARN_FLAG, 0);
    EXPECT_EQ(RESULT_ARRAYS.NROWS, 3);
}

// The English wall with a couple c = 0.5 at station 1, a restraint row over stations 1 to 2 (and
// one running backwards), and conditions at stations -1, 0 and 2. By hand, with h = 6, 2h = 12,
// h^2 = 36 and EI/h^2 = 4: M = 0.5, 0.25, 0, 0 at stations 0 to 3; shear (M1-M0)/h = -1/24,
// then (M2-M0)/12 = -1/24, (M3-M1)/12 = -1/48, less the couple's 1/4, 1/2, 1/4; net force
// (0 - 1 + 0.25)/6 = -0.125 and (0.25)/6 with -0.5 and +0.5 from the couple at stations 0 and 2.
TEST_F(ResultsFiles, EnglishTablesPrintFeetAndKeepInchesForThePlot) {
    set_up_english_wall();
    NLOAD = 1;
    COUPLE_TABLE.STA[1] = 1;
    COUPLE_TABLE.C[1] = 0.5;
    RUN_STATE.NSTIFF = 2;
    RESTRAINT_TABLE.FROM[1] = 1;
    RESTRAINT_TABLE.TO[1] = 2;
    RESTRAINT_TABLE.S[1] = 100.0;
    RESTRAINT_TABLE.R[1] = 10.0;
    RESTRAINT_TABLE.FROM[2] = 2;
    RESTRAINT_TABLE.TO[2] = 1;
    RESTRAINT_TABLE.S[2] = 7.0;
    CONTROL.NSPEC = 3;
    SPEC_COND.STA[1] = -1;
    SPEC_COND.STA[2] = 0;
    SPEC_COND.STA[3] = 2;
    RUN_STATE.WARN_FLAG = 1;
    take_results();
    EXPECT_EQ(RUN_STATE.WARN_FLAG, 0);

    const std::string expected =
        HEADING_LINES +
        crlf_lines({
            "     NUMBER OF ITERATIONS :   3",
            "",
            "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    SOIL_REACT "
            "NET_FORCE/STA    EI",
            "             FT          IN          RAD      LBS-IN        LBS       LBS/IN"
            "        LBS      LBS-IN**2",
            "   ------    ----        ----       -----      ------      ------    ---------   "
            "---------   ---------",
            "     0   0.000E+00   2.500E-01  -3.125E-02   5.000E-01  -2.917E-01   1.500E+00"
            "  -6.250E-01   1.440E+02",
            "     1   5.000E-01   1.250E-01  -1.562E-02   2.500E-01  -5.417E-01  -2.000E+00"
            "   0.000E+00   1.440E+02",
            "     2   1.000E+00   6.250E-02  -1.042E-02   0.000E+00  -2.708E-01   0.000E+00"
            "   5.417E-01   1.440E+02",
            "",
            "",
            "     LATERAL AND ROTATIONAL RESTRAINT RESULTS",
            "     ----------------------------------------",
            "",
            "     STA         X             FORCE           MOMENT",
            "                FT              LBS           LBS- IN",
            "    -----    ---------       ---------       ---------",
            "       1     5.000E-01       1.2500E+01      -1.5625E-01",
            "       2     1.000E+00       6.2500E+00      -1.0417E-01",
            "",
            "",
            "     NODE REACTIONS",
            "     --------------",
            "",
            "     N     STA         X            FORCE    ",
            "                      FT            LBS",
            "   -----  -----    --------    --------------",
            "     1     -1    -5.000E-01       0.0000E+00",
            "     2      0     0.000E+00      -6.2500E-01",
            "     3      2     1.000E+00       5.4167E-01",
        });
    EXPECT_EQ(report(), expected);
    EXPECT_EQ(monitor(), "");

    // The stations 0 to N+1 are kept, X in inches; the toe's imaginary station has no moment.
    const ResultArrays& r = RESULT_ARRAYS;
    EXPECT_EQ(r.NROWS, 3);
    EXPECT_EQ(r.X[2], 6.0);
    EXPECT_EQ(r.X[4], 18.0);
    EXPECT_EQ(r.MOMENT[4], 0.0);
    EXPECT_EQ(DEFL_HISTORY.W[2], 0.75);              // station -2, extended
    EXPECT_EQ(DEFL_HISTORY.W[slot_of(4)], -0.0625);  // station N+2, extended

    write_plot_block(1);
    EXPECT_EQ(plot(),
              crlf_lines({" " + std::string(11, ' ') + "1" + std::string(11, ' ') + "3" +
                              std::string(11, ' ') + "1",
                          "    0.0000E+00    2.5000E-01    5.0000E-01   -2.9167E-01   -6.2500E-01"
                          "    1.4400E+02    1.5000E+00",
                          "    6.0000E+00    1.2500E-01    2.5000E-01   -5.4167E-01    0.0000E+00"
                          "    1.4400E+02   -2.0000E+00",
                          "    1.2000E+01    6.2500E-02    0.0000E+00   -2.7083E-01    5.4167E-01"
                          "    1.4400E+02    0.0000E+00",
                          " " + std::string(11, ' ') + "0", " " + std::string(11, ' ') + "0"}));
}

// A cantilever of 20 increments of 0.5 m, EI = 1000, a load P = 3 at its top and its toe fixed
// by deflection and slope, solved and reported. Equilibrium of the difference scheme by hand:
// M = P x down to station 19, so the shear is P and the net force nil below the top, where it is
// the load P; the toe's node reaction takes the load back, (M(19) - 2 M(20))/h = -P with the toe
// moment P L / 2 (the fixing couple straddles the toe).
TEST_F(ResultsFiles, SolvedCantileverShearAndMomentMatchTheLoad) {
    constexpr int n = 20;
    constexpr double h = 0.5, p = 3.0, length = n * h;
    testing::set_elastic_wall(n, h, 1000.0, 10);
    STATION_DATA.Q[slot_of(0)] = p;
    CONTROL.NSPEC = 1;
    testing::specify(1, 3, n, 0.0, 0.0);
    ASSERT_EQ(solve_wall(), StepEnd::Go);
    take_results();
    ASSERT_EQ(RUN_STATE.WARN_FLAG, 0);
    const ResultArrays& r = RESULT_ARRAYS;
    ASSERT_EQ(r.NROWS, n + 1);
    const double tol = 1e-9 * p * length;
    for (int s = 0; s <= n - 1; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(r.MOMENT[s + 1], p * s * h, tol);
        if (s <= n - 2) {
            EXPECT_NEAR(r.SHEAR[s + 1], p, tol);
            EXPECT_NEAR(r.NET_FORCE[s + 1], s == 0 ? p : 0.0, tol);
        }
    }
    EXPECT_NEAR(r.MOMENT[n + 1], p * length / 2.0, tol);
    EXPECT_NEAR(r.NET_FORCE[n + 1], -p, tol);
    double sum = 0.0;
    for (int s = 0; s <= n + 1; ++s) sum += r.NET_FORCE[s + 1];
    EXPECT_NEAR(sum, 0.0, tol);
    EXPECT_NE(report().find("\r\n     1     20     1.000E+01      -3.0000E+00\r\n"),
              std::string::npos);
}

}  // namespace
}  // namespace korvan

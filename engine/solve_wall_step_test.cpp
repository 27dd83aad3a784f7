#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/problem_steps.h"
#include "engine/records/test_channel_files.h"
#include "engine/report/iteration_monitor.h"
#include "engine/wall/wall_setup_test_support.h"
#include "engine/wall/wall_solution.h"

namespace korvan {
namespace {

using testing_files::Lines;

// The step of the problem loop on a cantilever of 4 increments of 1 (EI = 1, P = 6 at its top,
// fixed at its toe), with its report and monitor file.
class SolveWall : public ::testing::Test {
  protected:
    void SetUp() override {
        testing::set_elastic_wall(4, 1.0, 1.0, 10);
        STATION_DATA.Q[slot_of(0)] = 6.0;
        testing::specify(1, 3, 4, 0.0, 0.0);
        CONTROL.NSTAGE = 1;
        RUN_STATE.IPROB = 1;
        RUN_STATE.TITLE = "CANTILEVER";
    }
    Lines report() { return files_.records(CH_REPORT); }
    Lines monitor() { return files_.records(CH_MONITOR); }
    // The report written anew from its start.
    void restart_report() { files_.restart(CH_REPORT); }
    // What has reached the monitor file so far, while the run goes on.
    std::string monitor_on_file() { return files_.on_file(CH_MONITOR); }

  private:
    testing_files::ChannelFiles files_{CH_REPORT, CH_MONITOR};
};

const Lines kMonitorHeader = {
    "",
    "",
    "     ITERATION MONITORING",
    "     --------------------",
    "",
    "    ITER     NODES      MAX. CHANGE     DEF.        DEF.        DEF.        DEF. ",
    "            EXC. TOL.    DEFLECTION    NODE 0      NODE 1      NODE 2      NODE 3",
    "    ----    ---------   -----------    ------      ------      ------      ------",
};

Lines operator+(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The cantilever's three iterations. By hand (the toe's fixing couple straddles it, so M = 0, 6,
// 12, 18 and 12 at the toe): the curvatures y(k-1) - 2 y(k) + y(k+1) = M(k) with y(4) = 0 and
// y(5) = y(3) give y(3) = 6, y(2) = 30, y(1) = 66, y(0) = 108; the first solve changes all four
// stations above the toe from 0, the next two none.
const std::string kDeflections = "   1.080E+02   6.600E+01   3.000E+01   6.000E+00";
const Lines kCantileverRows = {"      1         4         1.080E+02" + kDeflections,
                               "      2         0         0.000E+00" + kDeflections,
                               "      3         0         0.000E+00" + kDeflections};

TEST_F(SolveWall, MonitorsEveryIterationUntilClosure) {
    EXPECT_EQ(solve_wall(), StepEnd::Go);
    EXPECT_EQ(SOLUTION_OUTCOME.NITER, 3);
    EXPECT_EQ(SOLUTION_OUTCOME.NCHANGE, 0);
    EXPECT_EQ(SOLUTION_OUTCOME.NEXCEED, 0);
    EXPECT_EQ(monitor(), kMonitorHeader + kCantileverRows);
    const Lines heading = {"", "      CANTILEVER" + std::string(60, ' ')};
    EXPECT_EQ(report(), heading);
}

// The monitor file followed while the run goes: the iteration is held after each row by a sink
// that hands the row to the monitor file and reads the file before it lets the iteration go on.
// Each time the file holds the header and every row so far, though far less than a block of
// output has gathered.
TEST_F(SolveWall, MonitorFileHoldsEveryRowWhileTheIterationIsHeld) {
    struct HeldAfterEachRow final : MonitorSink {
        explicit HeldAfterEachRow(std::function<std::string()> r) : read(std::move(r)) {}
        void take(const MonitorRow& row) override {
            file.take(row);
            seen.push_back(read());
        }
        std::function<std::string()> read;
        MonitorFile file{CH_MONITOR};
        std::vector<std::string> seen;
    } held([this] { return monitor_on_file(); });
    write_monitor_header(CH_MONITOR);
    solve_problem(held);
    ASSERT_EQ(held.seen.size(), kCantileverRows.size());
    Lines so_far = kMonitorHeader;
    for (std::size_t i = 0; i < kCantileverRows.size(); ++i) {
        SCOPED_TRACE("after iteration " + std::to_string(i + 1));
        so_far.push_back(kCantileverRows[i]);
        EXPECT_EQ(held.seen[i], testing_files::crlf_lines(so_far));
    }
}

TEST_F(SolveWall, SingleSolveMarksTheMonitorTableEmpty) {
    WALL.MAXIT = 0;
    EXPECT_EQ(solve_wall(), StepEnd::Go);
    EXPECT_EQ(SOLUTION_OUTCOME.NITER, 1);
    const Lines mark = {"", std::string(20, ' ')};
    EXPECT_EQ(monitor(), kMonitorHeader + mark);
    EXPECT_DOUBLE_EQ(DEFL_HISTORY.W[slot_of(0)], 108.0);
}

TEST_F(SolveWall, CurvePairRunningBackwardsEndsTheRun) {
    testing::straight_curve(1, 3, 1.0, 1.0);
    testing::straight_curve(2, 1, 1.0, 1.0);
    RUN_STATE.NCURVES = 2;
    EXPECT_EQ(solve_wall(), StepEnd::EndAnalysis);
    const Lines r = report();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[4], "     ERROR STOP -- STATIONS NOT IN ORDER");
}

// The rows of the solution are slots 3 to N+5 (stations -1 to N+1): a slope at station -1
// would need slot 2, a slope at N+1 slot N+6, a deflection at N+2 slot N+6, and none of them
// would be met. Two slopes one station apart, or a slope with a deflection on its last row, leave
// a slope's two rows unpaired. Each ends the run instead of being met in part.
TEST_F(SolveWall, ConditionsTheRowsCannotTakeEndTheRun) {
    struct Condition {
        int kspec, station;
    };
    struct Case {
        const char* name;
        std::vector<Condition> conditions;
        const char* message;
    } cases[] = {
        {"slope at -1",
         {{2, -1}},
         "     ERROR STOP -- THIS CONDITION CANNOT BE SPECIFIED AT STATION          -1"},
        {"slope at N+1",
         {{2, 5}},
         "     ERROR STOP -- THIS CONDITION CANNOT BE SPECIFIED AT STATION           5"},
        {"deflection at N+2",
         {{1, 6}},
         "     ERROR STOP -- THIS CONDITION CANNOT BE SPECIFIED AT STATION           6"},
        {"slope, deflection below",
         {{2, 1}, {1, 2}},
         "     ERROR STOP -- SPECIFIED CONDITIONS OVERLAP AT STATION           1"},
        {"two slopes",
         {{2, 1}, {2, 2}},
         "     ERROR STOP -- SPECIFIED CONDITIONS OVERLAP AT STATION           1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::set_elastic_wall(4, 1.0, 1.0, 10);
        int m = 0;
        for (const Condition& k : c.conditions)
            testing::specify(++m, k.kspec, k.station, 0.0, 0.01);
        restart_report();
        EXPECT_EQ(solve_wall(), StepEnd::EndAnalysis);
        EXPECT_EQ(report(), (Lines{"", "", c.message}));
    }
}

}  // namespace
}  // namespace korvan

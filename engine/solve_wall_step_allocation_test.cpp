// The iteration of the solution, as the step runs it with the monitor file for its sink,
// allocates nothing: its arrays are fixed and the monitoring row is written through records kept
// from write to write. Counted by the test binary's own operator new.
#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <string>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"
#include "engine/report/iteration_monitor.h"
#include "engine/wall/wall_setup_test_support.h"
#include "engine/wall/wall_solution.h"

namespace {
bool g_counting = false;
long g_allocations = 0;
}  // namespace

void* operator new(std::size_t n) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace korvan {
namespace {

TEST(SolutionAllocation, IterationsAllocateNothing) {
    // A long wall on softening springs that needs several iterations, monitored to a file.
    const int n = 100;
    const double h = 0.1;
    testing::set_elastic_wall(n, h, 5.0e4, 50);
    STATION_DATA.Q[slot_of(0)] = 2000.0;
    PyCurveTable& t = PY_CURVE_TABLE;
    for (int c = 1; c <= 51; ++c) {
        t.NPT[c] = 5;
        t.CONTD[c] = 1;
        t.FROM[c] = t.TO[c] = slot_of(2 * (c - 1));
        const double ys[] = {-0.1, -0.01, 0.0, 0.01, 0.1};
        const double ps[] = {200.0, 150.0, 0.0, -150.0, -200.0};
        for (int k = 1; k <= 5; ++k) {
            t.Y[c][k] = ys[k - 1];
            t.P[c][k] = ps[k - 1] * h;
        }
    }
    RUN_STATE.NCURVES = 51;
    testing_files::ScratchOutput monitor_file(CH_MONITOR);
    MonitorFile monitor(CH_MONITOR);
    solve_problem(monitor);  // the first run fills the layout cache and the records
    g_allocations = 0;
    g_counting = true;
    const SolveResult r = solve_problem(monitor);
    g_counting = false;
    close_all_channels();
    EXPECT_GT(r.NITER, 3);
    EXPECT_EQ(g_allocations, 0);
}

}  // namespace
}  // namespace korvan

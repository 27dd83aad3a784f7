// The solution against closed forms, read back from the plot file of a run through the host.
// The plot file carries five significant digits, so the checks are to that accuracy.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

struct PlotRow {
    double x, defl, moment, shear, net, ei, soil;
};

// The station rows of the first result block of a plot file.
std::vector<PlotRow> result_rows(const std::string& plot) {
    std::vector<PlotRow> rows;
    const std::vector<PlotBlock> blocks = plot_blocks(plot);
    if (blocks.empty()) return rows;
    for (const std::vector<double>& v : blocks[0].stations) {
        if (v.size() == 7) rows.push_back({v[0], v[1], v[2], v[3], v[4], v[5], v[6]});
    }
    return rows;
}

// A free cantilever of length L = N h fixed at its toe by a deflection and a slope, with a point
// load P at its top. The difference scheme holds the toe's slope through the stations above and
// below it, so that the fixing moment acts as a couple over 2h: the moments are M = P x down to
// station N-1 and P L / 2 at the toe, and summing the curvatures from the toe up gives
//   y(0) = (P h^3 / EI) (N^2/4 + (N-1) N (2N-1) / 6) = (P L^3 / 3 EI) (1 - 3/(4N) + 1/(2N^2)),
// which tends to the closed form P L^3 / (3 EI).
TEST(ClosedForm, CantileverFixedAtItsToe) {
    RunResult r = run_input("cantilever_toe_fixed", fixture("cantilever_toe_fixed.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<PlotRow> rows = result_rows(r.plot);
    ASSERT_EQ(rows.size(), 101u) << r.plot;
    const double P = 1000.0, EI = 100.0 * 29.0E6, h = 1.2, N = 100.0, L = N * h;
    const double scheme =
        P * h * h * h / EI * (N * N / 4.0 + (N - 1.0) * N * (2.0 * N - 1.0) / 6.0);
    const double closed = P * L * L * L / (3.0 * EI);
    EXPECT_NEAR(rows[0].defl, scheme, 1.0E-4 * scheme);
    EXPECT_NEAR(rows[0].defl, closed, 0.01 * closed);
    EXPECT_NEAR(rows[100].defl, 0.0, 1.0E-12);
    for (int s = 1; s <= 98; ++s) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(rows[static_cast<std::size_t>(s)].moment, P * s * h, 1.0E-4 * P * s * h);
        EXPECT_NEAR(rows[static_cast<std::size_t>(s)].shear, P, 1.0E-4 * P);
        EXPECT_NEAR(rows[static_cast<std::size_t>(s)].ei, EI, 1.0E-4 * EI);
    }
    EXPECT_NEAR(rows[100].moment, P * L / 2.0, 1.0E-4 * P * L);
    // The net force of the top station is the load; the report's node reaction takes it back.
    EXPECT_NEAR(rows[0].net, P, 1.0E-4 * P);
    EXPECT_NEAR(rows[100].net, -P, 1.0E-4 * P);
    EXPECT_NE(r.report.find("     1    100     1.000E+01      -1.0000E+03\r\n"), std::string::npos)
        << r.report;
    // A linear problem closes at iteration 3.
    EXPECT_NE(r.report.find("     NUMBER OF ITERATIONS :   3\r\n"), std::string::npos);
}

// A long elastic wall on straight p-y springs of modulus k with a load P at its free head: the
// beam on an elastic foundation, y(0) = 2 P beta / k and M = 0 at the head, with
// beta = (k / 4 EI)^(1/4). The wall is 6.9/beta long, so its far end does not matter to four
// digits; the springs of the two curves' pair are halved at the end stations, which is the
// spring of the half increment that each end station stands for.
TEST(ClosedForm, BeamOnElasticFoundation) {
    RunResult r = run_input("wall_on_springs", fixture("wall_on_springs.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<PlotRow> rows = result_rows(r.plot);
    ASSERT_EQ(rows.size(), 401u) << r.plot;
    const double P = 1000.0, EI = 100.0 * 29.0E6, k = 1000.0;
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const double y0 = 2.0 * P * beta / k;
    EXPECT_NEAR(rows[0].defl, y0, 2.0E-3 * y0);
    // The soil reaction at a station follows the spring: p = -k y.
    for (std::size_t s : {1u, 20u, 60u, 120u}) {
        SCOPED_TRACE(s);
        EXPECT_NEAR(rows[s].soil, -k * rows[s].defl, 1.0E-3 * k * y0);
    }
    // The largest moment, P / beta * exp(-pi/4) * sin(pi/4) / 1, lies at x = pi / (4 beta).
    double mmax = 0.0;
    for (const PlotRow& row : rows) mmax = std::max(mmax, std::fabs(row.moment));
    const double closed_m = P / beta * std::exp(-M_PI / 4.0) * std::sin(M_PI / 4.0);
    EXPECT_NEAR(mmax, closed_m, 5.0E-3 * closed_m);
}

// A closure tolerance of 0 asks for deflections that do not change at all from one iteration to
// the next. The wall on straight springs is linear: its second solve repeats the first exactly,
// so it closes at iteration 3, where closure is first tested, with the closed-form head
// deflection; the echo shows the tolerance asked for.
TEST(ClosedForm, LinearWallMeetsAClosureToleranceOfZero) {
    std::string input = fixture("wall_on_springs.dat");
    const std::string record = "400 1.0 10.0 1.0E-10 0.0 12.0 400.0 20 0 0 0";
    ASSERT_NE(input.find(record), std::string::npos);
    input.replace(input.find(record), record.size(), "400 1.0 10.0 0.0 0.0 12.0 400.0 20 0 0 0");
    RunResult r = run_input("wall_on_springs_tolerance_0", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.report.find("      DEFLECTION CLOSURE TOLERANCE                       =  0.000E+00"
                            " IN\r\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("     NUMBER OF ITERATIONS :   3\r\n"), std::string::npos);
    EXPECT_EQ(r.report.find("ERROR STOP"), std::string::npos);
    const std::vector<PlotRow> rows = result_rows(r.plot);
    ASSERT_EQ(rows.size(), 401u) << r.plot;
    const double P = 1000.0, EI = 100.0 * 29.0E6, k = 1000.0;
    const double y0 = 2.0 * P * std::pow(k / (4.0 * EI), 0.25) / k;
    EXPECT_NEAR(rows[0].defl, y0, 2.0E-3 * y0);
}

}  // namespace
}  // namespace korvan_e2e

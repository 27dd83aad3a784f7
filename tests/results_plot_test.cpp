// Results and plot file through the whole engine: an English cantilever plate solved in stage 1
// and stopped by its allowable deflection in stage 2, in a fresh process through the host.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// The plate: 4 increments of 6 in (L = 24 in), EI = 1000 lb-in2, P = 3 lb at the top, the toe
// fixed by deflection and slope. Hand calculation of the difference scheme: M = P x down to
// station 3 and M = P L / 2 at the toe, whose fixed slope gives y(5) = y(3); from M the
// deflections are y = 11.664, 7.128, 3.24, 0.648, 0 in at stations 0 to 4 (y(-1) = 16.2).
// Stage 1 allows 100 in, stage 2 only 10 in, which station 0 exceeds at iteration 1.
struct StationRow {
    double x_ft, defl, slope, moment, shear, soil, net, ei;
};
const StationRow kRows[] = {
    {0.0, 11.664, -0.756, 0.0, 3.0, 0.0, 3.0, 1000.0},
    {0.5, 7.128, -0.702, 18.0, 3.0, 0.0, 0.0, 1000.0},
    {1.0, 3.24, -0.54, 36.0, 3.0, 0.0, 0.0, 1000.0},
    {1.5, 0.648, -0.27, 54.0, 0.0, 0.0, -6.0, 1000.0},
    {2.0, 0.0, 0.0, 36.0, -4.5, 0.0, -3.0, 1000.0},
};

std::vector<double> numbers(const std::string& rec) {
    std::istringstream in(rec);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// The records from the one that equals `first` on, n of them.
std::vector<std::string> records_from(const std::string& text, const std::string& first,
                                      std::size_t n) {
    const std::vector<std::string> all = records(text);
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i] == first) {
            return std::vector<std::string>(
                all.begin() + static_cast<long>(i),
                all.begin() + static_cast<long>(std::min(i + n, all.size())));
        }
    }
    return {};
}

const std::string kTableHeading =
    "   STA I      X         DEFL.       SLOPE      MOMENT      SHEAR    SOIL_REACT "
    "NET_FORCE/STA    EI";

TEST(ResultsAndPlot, StationTableInFeetMatchesTheLoadAndNodeReactionTakesItBack) {
    RunResult r = run_input("cantilever", fixture("english_cantilever_stages.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> table = records_from(r.report, kTableHeading, 8);
    ASSERT_EQ(table.size(), 8u) << r.report;
    const char* const x_text[] = {"0.000E+00", "5.000E-01", "1.000E+00", "1.500E+00", "2.000E+00"};
    for (int s = 0; s <= 4; ++s) {
        SCOPED_TRACE(s);
        const std::string& rec = table[3 + s];
        EXPECT_EQ(rec.substr(0, 18),
                  "  " + std::string(3, ' ') + std::to_string(s) + "   " + x_text[s]);
        const std::vector<double> v = numbers(rec);
        ASSERT_EQ(v.size(), 9u) << rec;
        const StationRow& e = kRows[s];
        const double want[] = {double(s), e.x_ft, e.defl, e.slope, e.moment,
                               e.shear,   e.soil, e.net,  e.ei};
        for (int k = 0; k < 9; ++k) {
            EXPECT_NEAR(v[k], want[k], 1e-3 * std::fabs(want[k]) + 1e-9) << rec;
        }
    }
    const std::vector<std::string> nodes = records_from(r.report, "     NODE REACTIONS", 7);
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(nodes[6], "     1      4     2.000E+00      -3.0000E+00");
}

TEST(ResultsAndPlot, WarningStageReportsOnceAndEndsWithTheShortPlotBlock) {
    RunResult r = run_input("cantilever_warning", fixture("english_cantilever_stages.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string warning =
        "     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***   1  *** STATIONS *****";
    const std::vector<std::string> tail = {
        "     RESULTS",
        "     -------",
        "     NUMBER OF ITERATIONS :   1",
        "",
        warning,
        "",
        "",
        "     END OF ANALYSIS                             ",
    };
    const std::vector<std::string> rep = records(r.report);
    ASSERT_GE(rep.size(), tail.size());
    EXPECT_EQ(std::vector<std::string>(rep.end() - static_cast<long>(tail.size()), rep.end()),
              tail);
    // One table only: the warning stage has none.
    EXPECT_EQ(r.report.find(kTableHeading), r.report.rfind(kTableHeading));
    const std::vector<std::string> mon = records(r.monitor);
    ASSERT_GE(mon.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(mon.end() - 5, mon.end()),
              (std::vector<std::string>{"", warning, "", "", tail.back()}));

    // Each stage opens with the plot record 0 of its earth-pressure option 0 (no pressure rows).
    // Stage 1's block after its end key 5 (code NSTAGE = 2), X in inches; then the end of the
    // run after the warning: code 0 with stage 1's row count.
    const std::vector<std::string> plot = records(r.plot);
    ASSERT_EQ(plot.size(), 11u) << r.plot;
    EXPECT_EQ(plot[0], "            0");
    EXPECT_EQ(plot[1], "            2           5           1");
    const char* const x_in[] = {"    0.0000E+00", "    6.0000E+00", "    1.2000E+01",
                                "    1.8000E+01", "    2.4000E+01"};
    for (int s = 0; s <= 4; ++s) {
        SCOPED_TRACE(s);
        EXPECT_EQ(plot[2 + s].substr(0, 14), x_in[s]);
        const std::vector<double> v = numbers(plot[2 + s]);
        ASSERT_EQ(v.size(), 7u);
        const StationRow& e = kRows[s];
        const double want[] = {e.x_ft * 12.0, e.defl, e.moment, e.shear, e.net, e.ei, e.soil};
        for (int k = 0; k < 7; ++k) {
            EXPECT_NEAR(v[k], want[k], 1e-3 * std::fabs(want[k]) + 1e-9) << plot[2 + s];
        }
    }
    EXPECT_EQ(plot[7], "            0");
    EXPECT_EQ(plot[8], "            0");
    EXPECT_EQ(plot[9], "            0");
    EXPECT_EQ(plot[10], "            0           5           1");
}

}  // namespace
}  // namespace korvan_e2e

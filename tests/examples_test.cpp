// The bundled examples run to their end, and their solved walls are in equilibrium: the loads
// entered, the anchor forces and the soil reactions add up to zero.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

std::string example(const std::string& name) {
    return read_file(fs::path(KORVAN_FIXTURES) / ".." / ".." / "examples" / name);
}

// The sum of the soil reactions of a block times the increment: the soil force on the wall.
double soil_force(const PlotBlock& b, double h) {
    double sum = 0.0;
    for (const std::vector<double>& s : b.stations) sum += s[6] * h;
    return sum;
}

double anchor_force(const PlotBlock& b) {
    double sum = 0.0;
    for (const std::vector<double>& a : b.tiebacks) sum += a[6];
    for (const std::vector<double>& a : b.struts) sum += a[6];
    return sum;
}

// Soldier piles with a tie-back (stage 1) and a strut added (stage 2). Per foot of wall the
// earth-pressure load rows rise from 0 at the top to 200 lb a station at the excavation level
// (station 30, then 44) and fall to 0 at the toe (station 80); each range gives its end stations
// half their value, so the load is 200 (30 + 50) / 2 = 8000 lb in stage 1 and
// 200 (44 + 36) / 2 = 8000 lb in stage 2.
TEST(Examples, AnchoredWallInTwoStagesIsInEquilibrium) {
    RunResult r = run_input("anchored_wall_two_stages", example("anchored_wall_two_stages.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 2u) << r.plot;
    for (const PlotBlock& b : blocks) {
        EXPECT_EQ(b.code, 2);
        EXPECT_EQ(b.rows, 81);
        ASSERT_EQ(b.tiebacks.size(), 1u);
        const double total = 8000.0 + anchor_force(b) + soil_force(b, 6.0);
        EXPECT_NEAR(total, 0.0, 1.0)
            << "anchors " << anchor_force(b) << " soil " << soil_force(b, 6.0);
    }
    EXPECT_EQ(blocks[0].struts.size(), 0u);
    EXPECT_EQ(blocks[1].struts.size(), 1u);
    EXPECT_NE(r.report.find("     TIE BACK RESULTS\r\n"), std::string::npos);
    EXPECT_NE(r.report.find("     STRUT/RAKER RESULTS\r\n"), std::string::npos);
    EXPECT_NE(r.report.find("     WALES RESULTS\r\n"), std::string::npos);
}

// The sheet-pile wall carries 24 kPa on its upper 4 m as a triangle and on the 8 m below as a
// uniform load: 2.4 kN a station of 0.1 m over 40 / 2 + 80 stations, 240 kN per metre, all taken
// by the soil.
TEST(Examples, CantileverSheetPileIsInEquilibrium) {
    RunResult r = run_input("cantilever_sheet_pile", example("cantilever_sheet_pile.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    EXPECT_EQ(blocks[0].rows, 121);
    EXPECT_NEAR(240.0 + soil_force(blocks[0], 0.1), 0.0, 0.05);
}

// The specified table (0, 0), (4, 24), (10, 24) kN/m gains the strip load's pressure, taken at the
// deepest of 200 samples 0.05 m apart above each depth: at 4 m the sample 3.95 m, with
// a1 = atan(1/3.95), a2 = atan(3/3.95), beta = a2 - a1 = 0.4015946,
// 2*20*(0.4015946 - 0.2437424)/3.1416 = 2.0098; at 10 m the sample 9.95 m: 0.2010. The
// plot file's pressure rows show 26.010 and 24.201. Loading the 100 stations of 0.1 m with the
// pressures interpolated between the rows gives 203.862 kN per metre of wall, all of it taken by
// the soil.
TEST(Examples, SpecifiedPressureWithAStripLoadIsInEquilibrium) {
    RunResult r =
        run_input("specified_pressure_strip_load", example("specified_pressure_strip_load.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_EQ(r.report.find("ERROR"), std::string::npos);
    const std::vector<std::string> plot = records(r.plot);
    ASSERT_GE(plot.size(), 4u);
    EXPECT_EQ(plot[0], std::string(11, ' ') + " 3" + std::string(11, ' ') + "1");
    const std::vector<double> at4 = numbers(plot[2]);
    const std::vector<double> at10 = numbers(plot[3]);
    ASSERT_EQ(at4.size(), 9u);
    ASSERT_EQ(at10.size(), 9u);
    EXPECT_EQ(at4[0], 4.0);
    EXPECT_NEAR(at4[1], 26.0098, 0.001);
    EXPECT_NEAR(at10[1], 24.2010, 0.001);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    EXPECT_EQ(blocks[0].rows, 101);
    EXPECT_NEAR(203.862 + soil_force(blocks[0], 0.1), 0.0, 0.05);
}

// The sheet-pile wall in soft clay carries, per metre, the active pressure of a clay below its
// tension crack as load rows: a triangle from 0 at 1.8 m (station 18) to 2.1 kN a station at the
// excavation level (station 30), uniform below it to the toe: 2.1 (12 / 2 + 70) = 159.6 kN, all
// taken by the curves generated from its two soil layers, below the excavation level only.
TEST(Examples, CantileverSheetPileInSoftClayIsInEquilibrium) {
    RunResult r = run_input("cantilever_sheet_pile_soft_clay",
                            example("cantilever_sheet_pile_soft_clay.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_NE(r.report.find("         2 LAYER(S) OF SOIL\r\n"), std::string::npos);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    EXPECT_EQ(blocks[0].rows, 101);
    EXPECT_NEAR(159.6 + soil_force(blocks[0], 0.1), 0.0, 0.05);
    // No soil resistance above the excavation level.
    for (int s = 0; s < 30; ++s) EXPECT_EQ(blocks[0].stations[static_cast<std::size_t>(s)][6], 0.0);
}

// The anchored sheet-pile wall carries, per foot, an apparent earth pressure as load rows: 180 lb
// a station of 6 in from the top to the excavation level at 15 ft (station 30), falling to 0 at
// station 50; each range gives its end stations half their value, so the load is
// 180 x 30 + 180 x 20 / 2 = 7200 lb, taken by the tie-back at 5 ft and by the curves generated
// from the sand and the soft clay below it, below the excavation level only.
TEST(Examples, AnchoredWallInSandOverClayIsInEquilibrium) {
    RunResult r =
        run_input("anchored_wall_sand_over_clay", example("anchored_wall_sand_over_clay.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_NE(r.report.find("         THE SOIL IS A SAND\r\n"), std::string::npos);
    EXPECT_NE(r.report.find("         THE SOIL IS A SOFT CLAY\r\n"), std::string::npos);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    const PlotBlock& b = blocks[0];
    EXPECT_EQ(b.rows, 71);
    ASSERT_EQ(b.tiebacks.size(), 1u);
    EXPECT_LT(anchor_force(b), 0.0);
    EXPECT_LT(soil_force(b, 6.0), 0.0);
    EXPECT_NEAR(7200.0 + anchor_force(b) + soil_force(b, 6.0), 0.0, 1.0)
        << "anchor " << anchor_force(b) << " soil " << soil_force(b, 6.0);
    for (int s = 0; s < 30; ++s) EXPECT_EQ(b.stations[static_cast<std::size_t>(s)][6], 0.0);
}

// A 7 m excavation in sand (19 kN/m^3, 34 degrees) held by two struts, under the Terzaghi-Peck
// rectangle 0.65 Ka gamma H = 0.65 tan^2(28 deg) 19 * 7 = 0.65 * 0.282715 * 133 = 24.441 kPa,
// on firm clay (c = 60) whose active pressure below the excavation level is 133 - 2 * 60 = 13:
// 70 stations of 0.1 m carry 2.4441 kN each and 60 carry 1.3, 249.09 kN per metre in all, taken
// by the struts and the soil.
TEST(Examples, BracedExcavationInSandIsInEquilibrium) {
    RunResult r = run_input("braced_excavation_sand", example("braced_excavation_sand.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_NE(r.report.find("      2.00000E-01         2.44410E+01\r\n"), std::string::npos);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    const PlotBlock& b = blocks[0];
    EXPECT_EQ(b.rows, 131);
    ASSERT_EQ(b.struts.size(), 2u);
    const double load = 70 * 2.44410 + 60 * 1.3;
    EXPECT_NEAR(load + anchor_force(b) + soil_force(b, 0.1), 0.0, 0.1)
        << "struts " << anchor_force(b) << " soil " << soil_force(b, 0.1);
    // Both struts carry a share of the rectangle's 171 kN.
    EXPECT_LT(b.struts[0][6], -50.0);
    EXPECT_LT(b.struts[1][6], -50.0);
}

// The drilled-shaft wall carries, per shaft (5 ft centres), an equivalent fluid pressure of
// 30 lb/ft^3 on its 12 ft cut as load rows: 0 at the top to 900 lb a station at the excavation
// level (station 24), 900 x 24 / 2 = 10800 lb, all taken by the curves generated from the stiff
// clay and the weak rock in which the shafts are socketed, below the excavation level only.
TEST(Examples, DrilledShaftWallSocketedInWeakRockIsInEquilibrium) {
    RunResult r =
        run_input("drilled_shaft_wall_weak_rock", example("drilled_shaft_wall_weak_rock.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_NE(r.report.find("         THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   \r\n"),
              std::string::npos);
    EXPECT_NE(r.report.find("         THE LAYER IS WEAK ROCK\r\n"), std::string::npos);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    EXPECT_EQ(blocks[0].rows, 71);
    EXPECT_NEAR(10800.0 + soil_force(blocks[0], 6.0), 0.0, 0.5);
    EXPECT_GT(blocks[0].stations[0][1], 0.0);
    for (int s = 0; s < 24; ++s) EXPECT_EQ(blocks[0].stations[static_cast<std::size_t>(s)][6], 0.0);
}

}  // namespace
}  // namespace korvan_e2e

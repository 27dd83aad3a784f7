// The bundled examples run to their end, and their solved walls hold what statics asks of them:
// the loads entered, the anchor forces and the soil reactions add up to zero; the moment is zero
// at a free top and toe and, where no soil acts, it is the moment of the loads above; every
// support holds the wall (a tie-back in tension, a strut in compression) with a force of the size
// the pressure diagram gives it, and a prestressed tie-back keeps at least its lock-off load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

std::string example(const std::string& name) {
    return read_file(fs::path(KORVAN_FIXTURES) / ".." / ".." / "examples" / name);
}

// Columns of a station record of the plot file and of an anchor record.
constexpr std::size_t X = 0, DEFLECTION = 1, MOMENT = 2, REACTION = 6;
constexpr std::size_t HORIZONTAL_FORCE = 6;

// The most the plot file's rounding can move a value: it prints five significant digits
// (1P,E13.4 for the stations, 1P,E15.4 for the anchors), so half a unit of the fifth.
double printed_half_unit(double v) {
    if (v == 0.0) return 0.0;
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(v))) - 4.0);
}

// The largest change of a deflection in the last iteration of each problem: the third value of
// the last row of each iteration monitoring table of the monitor file.
std::vector<double> last_changes(const std::string& monitor) {
    std::vector<double> out;
    bool in_table = false;
    for (const std::string& rec : records(monitor)) {
        if (rec.find("ITERATION MONITORING") != std::string::npos) {
            out.push_back(0.0);
            in_table = true;
        } else if (const std::vector<double> row = numbers(rec); in_table && row.size() == 7) {
            out.back() = row[2];
        }
    }
    return out;
}

// A support of a stage, per the width of wall the stations stand for. The tributary rule gives
// a support the load of the pressure diagram from midway to the support above (or the top) to
// midway to the support below (or to the excavation level), and the soil below the rest:
// `least`. The lowest support takes more when the soil takes less, up to all of the diagram down
// to the excavation level: its `most`; an upper support's `most` is its `least`. The rule treats
// the wall as a beam hinged at its supports; continuous over them, the wall shifts up to a
// quarter of a span's load to a neighbouring support (two equal spans: the middle support takes
// 1.25 w L, not w L), so a support's force must lie within 0.75 least and 1.25 most.
struct Support {
    double least;
    double most;
    double lock_off;  // the horizontal lock-off load of a tie-back, 0 for a strut
};

struct Stage {
    double load;            // the sum of the loads on the stations (hand calculation)
    double load_tolerance;  // the uncertainty of that sum, where it is not exact
    int excavation;         // the excavation station: no soil resistance above it
    int moment_station;     // a station above every soil reaction
    double moment;          // the moment of the loads above it about it (hand calculation)
    double moment_tolerance;
    std::vector<Support> tiebacks;
    std::vector<Support> struts;
};

struct ExampleCase {
    const char* name;
    const char* stem;
    double h;  // the increment, in the input's length unit
    int code;  // the plot code of its result blocks
    int rows;  // stations 0 to N
    std::vector<Stage> stages;
    std::vector<std::string> report_lines;  // lines its report holds
};

// 32000 cos 15 / 8 and 20000 cos 15 / 8 with cos 15 = 0.96593: the horizontal lock-off load of a
// tie-back 8 ft apart at 15 degrees, per foot of wall.
constexpr double LOCK_OFF_32_KIPS = 3863.7;
constexpr double LOCK_OFF_20_KIPS = 2414.8;

const ExampleCase kExamples[] = {
    // Soldier piles per foot of wall (lb, in), stations of 6 in. The Terzaghi-Peck rectangle of
    // the sand (120 pcf, 30 degrees, Ka = 1/3), 0.65 Ka gamma H, is 390 psf over 15 ft in stage 1
    // and 572 psf over 22 ft in stage 2: 195 and 286 lb a station, the end stations half, so
    // 30 x 195 = 5850 and 44 x 286 = 12584 lb. Below the excavation Ka gamma z acts on the
    // piles' 12-in flanges at 8 ft, 5 z lb/ft: (75 + 200) / 2 x 25 = 3437.5 and
    // (110 + 200) / 2 x 18 = 2790 lb. Stage 1: 9287.5 lb; stage 2: 15374 lb.
    // The moment at the tie-back (station 10) is that of the rectangle's stations 0 to 9 (the top
    // one at half): stage 1, 6 (97.5 x 10 + 195 x 45) = 58500 lb in; stage 2,
    // 6 (143 x 10 + 286 x 45) = 85800 lb in.
    // Tributary loads: stage 1, the tie-back 390 (5 + 10/2) = 3900 lb, up to 390 x 15 = 5850;
    // stage 2, the tie-back 572 x 8.5 = 4862, the strut 572 (17 - 8.5) = 4862, up to
    // 572 (22 - 8.5) = 7722.
    {"AnchoredWallInTwoStages",
     "anchored_wall_two_stages",
     6.0,
     2,
     81,
     {{9287.5, 0.0, 30, 10, 58500.0, 0.0, {{3900.0, 5850.0, LOCK_OFF_32_KIPS}}, {}},
      {15374.0,
       0.0,
       44,
       10,
       85800.0,
       0.0,
       {{4862.0, 4862.0, LOCK_OFF_32_KIPS}},
       {{4862.0, 7722.0, 0.0}}}},
     {"     TIE BACK RESULTS", "     STRUT/RAKER RESULTS", "     WALES RESULTS"}},
    // A sheet-pile wall per metre (kN, m), stations of 0.1 m: 24 kPa on its upper 4 m as a
    // triangle and on the 8 m below as a uniform load, 2.4 kN a station over 40 / 2 + 80
    // stations, 240 kN. The moment at the excavation level (station 40) is that of the triangle's
    // stations 0 to 39, 0.06 s kN at 0.1 (40 - s) m:
    // 0.006 (40 x 780 - 20540) = 63.96 kN m.
    {"CantileverSheetPile",
     "cantilever_sheet_pile",
     0.1,
     1,
     121,
     {{240.0, 0.0, 40, 40, 63.96, 0.0, {}, {}}},
     {}},
    // A sheet-pile wall per foot (lb, in), stations of 6 in, under the Terzaghi-Peck rectangle
    // of its sand (120 pcf, 32 degrees: 0.65 x 0.307 x 120 x 15 = 360 psf), 180 lb a station
    // from the top to the excavation level at 15 ft (station 30), falling to 0 at station 50:
    // 180 x 30 + 180 x 20 / 2 = 7200 lb. The moment at the tie-back (station 10):
    // 6 (90 x 10 + 180 x 45) = 54000 lb in. The tie-back's tributary load: 360 (5 + 10/2) = 3600,
    // up to 360 x 15 = 5400.
    {"AnchoredWallInSandOverClay",
     "anchored_wall_sand_over_clay",
     6.0,
     1,
     71,
     {{7200.0, 0.0, 30, 10, 54000.0, 0.0, {{3600.0, 5400.0, LOCK_OFF_20_KIPS}}, {}}},
     {"         THE SOIL IS A SAND", "         THE SOIL IS A SOFT CLAY"}},
    // A sheet-pile wall per metre in soft clay, the active pressure below the tension crack: a
    // triangle from 0 at 1.8 m (station 18) to 2.1 kN a station at the excavation level (station
    // 30), uniform below it to the toe: 2.1 (12 / 2 + 70) = 159.6 kN. The moment at the
    // excavation level: 0.1 (2.1 / 12) (12 x 66 - 506) = 5.005 kN m (stations 18 + i, i = 0 to
    // 11, carry 2.1 i / 12 at 0.1 (12 - i) m). The curves come from five layers of soft clay
    // below the excavation level.
    {"CantileverSheetPileInSoftClay",
     "cantilever_sheet_pile_soft_clay",
     0.1,
     1,
     101,
     {{159.6, 0.0, 30, 30, 5.005, 0.0, {}, {}}},
     {"         5 LAYER(S) OF SOIL"}},
    // A 7 m excavation in sand (19 kN/m^3, 34 degrees) held by two struts, under the
    // Terzaghi-Peck rectangle 0.65 Ka gamma H = 0.65 tan^2(28 deg) 19 x 7 = 24.441 kPa (the report
    // shows 24.4410), on firm clay (c = 60) whose active pressure below the excavation level is
    // 133 - 2 x 60 = 13: stations 1 to 70 carry 2.44410 kN each and 60 carry 1.3, 249.087 kN (the
    // printed 24.4410 leaves 70 x 0.1 x 0.00005 = 0.00035 kN open). The moment at the upper
    // strut (station 15): 2.44410 (14 + 13 + ... + 1) 0.1 = 25.663 kN m. Tributary loads: the
    // upper strut 24.441 x 3.0 = 73.32 kN; the lower one 24.441 (5.75 - 3.0) = 67.21, up to
    // 24.441 (7.0 - 3.0) = 97.76.
    {"BracedExcavationInSand",
     "braced_excavation_sand",
     0.1,
     1,
     131,
     {{70 * 2.44410 + 60 * 1.3,
       0.00035,
       70,
       15,
       25.663,
       0.0005,
       {},
       {{73.32, 73.32, 0.0}, {67.21, 97.76, 0.0}}}},
     {"      2.00000E-01         2.44410E+01"}},
    // A sheet-pile wall per metre in soft clay with a specified pressure at every station: 6 z
    // kPa down to the excavation level at 4 m, 24 kPa below, 0.06 s kN a station for s = 1 to 40
    // and 2.4 kN for s = 41 to 100 (station 0 takes no pressure load): 0.06 x 820 + 60 x 2.4 =
    // 193.2 kN. The strip load q = 20 kPa from 1 to 3 m behind the wall adds, by the closed form
    // of its pressure's integral, P = (q / 90) H (theta2 - theta1) with theta1 = atan(1 / H) and
    // theta2 = atan(3 / H) in degrees, for H = 10: (20 / 90) 10 (16.699 - 5.711) = 24.419 kN, so
    // 217.619 kN in all. The engine takes the strip's pressure at one depth 0.05 m above each
    // station (its sampling), which sums to within 0.01 kN of the integral.
    // The moment at the excavation level: the table's stations, 0.006 (40 x 780 - 20540) =
    // 63.96 kN m, and the strip's, the integral of p (4 - z) over 0 to 4 m, 46.833 kN m, less the
    // sampling's 0.05 m of lever arm under the strip's 20.297 kN above the excavation level
    // (see SpecifiedPressureTableWithAStripLoad), 1.015: 109.78 kN m.
    {"SpecifiedPressureWithAStripLoad",
     "specified_pressure_strip_load",
     0.1,
     1,
     101,
     {{193.2 + 24.419, 0.01, 40, 40, 109.78, 0.05, {}, {}}},
     {}},
    // Concrete shafts (lb, in) at 5 ft centres under an equivalent fluid pressure of 30 lb/ft^3 on
    // the 12 ft cut: 0 at the top to 900 lb a station at the excavation level (station 24),
    // 900 x 24 / 2 = 10800 lb a shaft. The moment at the excavation level: stations j = 0 to 23
    // carry 37.5 j at 6 (24 - j) in: 225 (24 x 276 - 4324) = 517500 lb in.
    {"DrilledShaftWallSocketedInWeakRock",
     "drilled_shaft_wall_weak_rock",
     6.0,
     1,
     71,
     {{10800.0, 0.0, 24, 24, 517500.0, 0.0, {}, {}}},
     {"         THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   ",
      "         THE LAYER IS WEAK ROCK"}},
};

// The supports' forces of one kind: each holds the wall against the earth pressure (its
// horizontal force acts against the loads, which push towards the excavation, so it is
// negative: a tie-back in tension, a strut in compression), with a force of the size its
// tributary load gives it, and a tie-back keeps at least its lock-off load (it is not pulled
// back, as a wall drawn into the retained soil would pull it).
void expect_supports(const std::vector<std::vector<double>>& rows,
                     const std::vector<Support>& supports, const char* kind) {
    ASSERT_EQ(rows.size(), supports.size()) << kind;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(kind) + " " + std::to_string(i + 1));
        const double h = rows[i][HORIZONTAL_FORCE];
        const Support& s = supports[i];
        EXPECT_LT(h, 0.0);
        EXPECT_GE(-h, 0.75 * s.least);
        EXPECT_LE(-h, 1.25 * s.most);
        EXPECT_GE(-h + printed_half_unit(h), s.lock_off);
    }
}

class BundledExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(BundledExample, RunsToItsEndInEquilibrium) {
    const ExampleCase& c = GetParam();
    RunResult r = run_input(c.stem, example(std::string(c.stem) + ".dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    EXPECT_EQ(r.report.find("ERROR"), std::string::npos);
    EXPECT_NE(r.report.find("     END OF ANALYSIS"), std::string::npos);
    for (const std::string& line : c.report_lines) {
        EXPECT_NE(r.report.find(line + "\r\n"), std::string::npos) << line;
    }
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), c.stages.size()) << r.plot;
    const std::vector<double> changes = last_changes(r.monitor);
    ASSERT_EQ(changes.size(), c.stages.size()) << r.monitor;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        SCOPED_TRACE("stage " + std::to_string(k + 1));
        const PlotBlock& b = blocks[k];
        const Stage& stage = c.stages[k];
        EXPECT_EQ(b.code, c.code);
        ASSERT_EQ(b.rows, c.rows);
        ASSERT_EQ(b.stations.size(), static_cast<std::size_t>(c.rows));
        for (const std::vector<double>& s : b.stations) ASSERT_EQ(s.size(), 7u);

        // Horizontal equilibrium of the loads, the supports and the soil, up to the printing and
        // the closure. The soil reactions are those of the deflections of the solve before the
        // last, at which the springs of the last were formed; the last solve changed no
        // deflection by more than the monitor's last change. On a concave p-y curve (every
        // curve here) a segment is no steeper than the secant p/y, so that a reaction misses the
        // spring force that balances the loads by at most that change times p/y.
        double sum = stage.load;
        double tolerance = stage.load_tolerance + 1.0e-12 * stage.load;
        // The monitor prints the change with four significant digits.
        const double change = 1.001 * changes[k];
        for (const std::vector<double>& s : b.stations) {
            sum += s[REACTION] * c.h;
            tolerance += printed_half_unit(s[REACTION]) * c.h;
            if (s[DEFLECTION] != 0.0)
                tolerance += change * std::fabs(s[REACTION] / s[DEFLECTION]) * c.h;
        }
        for (const auto* anchors : {&b.tiebacks, &b.struts}) {
            for (const std::vector<double>& a : *anchors) {
                sum += a[HORIZONTAL_FORCE];
                tolerance += printed_half_unit(a[HORIZONTAL_FORCE]);
            }
        }
        EXPECT_NEAR(sum, 0.0, tolerance);

        // No soil acts above the excavation level, and the earth pressure moves the top towards
        // the excavation.
        for (int s = 0; s < stage.excavation; ++s) {
            EXPECT_EQ(b.stations[static_cast<std::size_t>(s)][REACTION], 0.0) << "station " << s;
        }
        EXPECT_NE(b.stations[static_cast<std::size_t>(stage.excavation) + 1][REACTION], 0.0);
        EXPECT_GT(b.stations.front()[DEFLECTION], 0.0);

        // The moment: zero at the free top and toe; at a station above the soil, that of the
        // loads above it.
        double largest = 0.0;
        for (const std::vector<double>& s : b.stations) {
            largest = std::max(largest, std::fabs(s[MOMENT]));
        }
        EXPECT_NEAR(b.stations.front()[MOMENT], 0.0, 1.0e-9 * largest);
        EXPECT_NEAR(b.stations.back()[MOMENT], 0.0, 1.0e-9 * largest);
        const std::vector<double>& at = b.stations[static_cast<std::size_t>(stage.moment_station)];
        EXPECT_DOUBLE_EQ(at[X], stage.moment_station * c.h);
        EXPECT_NEAR(at[MOMENT], stage.moment,
                    stage.moment_tolerance + printed_half_unit(stage.moment));

        expect_supports(b.tiebacks, stage.tiebacks, "tie-back");
        expect_supports(b.struts, stage.struts, "strut");
    }
}

INSTANTIATE_TEST_SUITE_P(Examples, BundledExample, ::testing::ValuesIn(kExamples),
                         [](const auto& info) { return std::string(info.param.name); });

// The specified table gives a row at every station, so that the strip load's pressure, which is
// added at the table's rows only, reaches every station. It is taken at the deepest of 200
// samples 0.05 m apart above each row's depth z: with a1 = atan(1 / t), a2 = atan(3 / t) and
// beta = a2 - a1 at the sample t, p = 2 x 20 (beta - sin beta cos(a1 + a2)) / 3.1416:
//   z = 1 m, t = 0.95: a1 = 0.811034, a2 = 1.264120, beta = 0.453086, sin beta = 0.437743,
//     cos(a1 + a2) = -0.483245: p = 40 x 0.664623 / 3.1416 = 8.4622 on the table's 6.0;
//   z = 4 m, t = 3.95: a1 = 0.2480, a2 = 0.6495, beta = 0.4016: 2.0098 on 24;
//   z = 10 m, t = 9.95: 0.2010 on 24.
// Above the excavation level the strip adds, by the closed form of its pressure's integral,
// (20 / 90) 4 (atan(3 / 4) - atan(1 / 4)) = (80 / 90)(36.870 - 14.036) = 20.297 kN per metre
// (a table of three rows at 0, 4 and 10 m gave the wall some 4 kN of it); the engine's sampling
// sums to within 0.01 kN of that.
TEST(Examples, SpecifiedPressureTableWithAStripLoad) {
    RunResult r =
        run_input("specified_pressure_strip_load", example("specified_pressure_strip_load.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> plot = records(r.plot);
    ASSERT_GE(plot.size(), 102u);
    EXPECT_EQ(plot[0], std::string(10, ' ') + "101" + std::string(11, ' ') + "1");
    double strip_above = 0.0;
    for (int s = 1; s <= 100; ++s) {
        SCOPED_TRACE(s);
        const std::vector<double> row = numbers(plot[static_cast<std::size_t>(s) + 1]);
        ASSERT_EQ(row.size(), 9u);
        EXPECT_NEAR(row[0], 0.1 * s, 1.0e-9);
        const double table = s <= 40 ? 0.6 * s : 24.0;
        if (s <= 40) strip_above += (row[1] - table) * 0.1;
        if (s == 10) {
            EXPECT_NEAR(row[1], 6.0 + 8.4622, 0.0005);
        } else if (s == 40) {
            EXPECT_NEAR(row[1], 24.0 + 2.0098, 0.0005);
        } else if (s == 100) {
            EXPECT_NEAR(row[1], 24.0 + 0.2010, 0.0005);
        }
    }
    EXPECT_NEAR(strip_above, 20.297, 0.01);
}

}  // namespace
}  // namespace korvan_e2e

// Walls loaded by the pressure tables that the engine generates from their soil layers (every
// earth-pressure option from 2 to 6), held by two struts and by p-y curves generated from the
// soil below the excavation, run through the host and checked against hand calculations.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// A sheet-pile wall of 12 m on 120 increments of 0.1 m (SI), EI = 2.0E8 kPa * 2.5E8 mm^4 =
// 5.0E4 kN m^2 per metre, excavated to 6 m, struts at 1.5 m and 4.5 m (stations 15 and 45),
// widths 1 m for pressure and resistance, no water; p-y curves generated from the layers below
// the excavation.
std::string braced_wall(int iopt_ep, const std::string& layers) {
    return "BRACED EXCAVATION, EARTH-PRESSURE OPTION " + std::to_string(iopt_ep) +
           "\r\n"
           "2 0 1 1 0 " +
           std::to_string(iopt_ep) +
           " 2 0 1 0 0 0 0 0 2\r\n"
           "120 0.1 0.5 1.0E-6 6.0 1.0 12.0 100 0 0 0\r\n"
           "0.0 12.0 1\r\n"
           "0 0 0 0\r\n"
           "'PZ SHEET PILE, PER METRE OF WALL'\r\n"
           "1000.0 0 0 0 0 0 0 0\r\n"
           "0 0 0 2.5E8 0 0 0 0 2.0E8 0 0 0\r\n"
           "0 0 0.0 0 0 0 0 0 0\r\n"
           "'NONE'\r\n"
           "0 0\r\n"
           "0\r\n"
           "0\r\n"
           "1.5 0.01 2.0E8 10.0 0.0 3.0\r\n"
           "4.5 0.01 2.0E8 10.0 0.0 3.0\r\n"
           "6.0 1.0 1.0 100.0 100.0 1.0 0 0 0\r\n"
           "0 0 0 0 0 0\r\n"
           "0\r\n" +
           layers + "0\r\n";
}

// Sand (18 kN/m^3, 30 degrees, Ka = 1/3) down to the excavation level, soft clay (17.5 kN/m^3,
// c = 40 kPa) below it.
const std::string kSandOverClay =
    "2 1 0\r\n"
    "4 0.0 6.0\r\n18.0 0 30 0 0 0\r\n18.0 0 30 0 0 0\r\n"
    "1 6.0 16.0\r\n17.5 40.0 0 0.01 0 0\r\n17.5 40.0 0 0.01 0 0\r\n";

// Soft clay throughout with the optional coefficient 0.5 (the uniform clay of option 5): 18 kN/m^3
// and c = 25 kPa above the excavation level, 17.5 and 60 below.
const std::string kUniformClay =
    "2 1 0\r\n"
    "1 0.0 6.0\r\n18.0 25.0 0 0.01 0 0.5\r\n18.0 25.0 0 0.01 0 0.5\r\n"
    "1 6.0 16.0\r\n17.5 60.0 0 0.01 0 0.5\r\n17.5 60.0 0 0.01 0 0.5\r\n";

// Below the excavation level of the sand over clay the stress stays at 18 * 6 = 108: the clay's
// active pressure 108 - 2 * 40 = 28 kPa.
constexpr double kClayBelow = 28.0;

struct Case {
    int iopt;
    const std::string* layers;
    // The load pressure at depth z (kPa), as worked out by hand.
    std::function<double(double)> pressure;
    int first_loaded;       // the first station that takes a load
    const char* banner;     // the option's banner in the report
    const char* row_at_3m;  // the report's table row at 3 m
};

// Two struts at 0.25 H and 0.75 H: the FHWA trapezoid has ramps of 2 * 1.5 / 3 = 1 m at the top
// and at the bottom and the height 1.3 PATOT / (H - (1.5 + 1.5) / 3) = 1.3 * 108 / 5 = 28.08,
// PATOT = 0.5 Ka gamma H^2 = 108; its area 28.08 * 5 = 140.4 is 0.65 Ka gamma H^2.
double fhwa(double z) {
    if (z <= 1.0) return 28.08 * z;
    if (z <= 5.0) return 28.08;
    if (z <= 6.0) return 28.08 * (6.0 - z);
    return kClayBelow;
}

const Case kCases[] = {
    // Triangular: Ka gamma z = 6 z down to the excavation level.
    {2, &kSandOverClay, [](double z) { return z <= 6.0 ? 6.0 * z : kClayBelow; }, 1,
     "     * GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE",
     "      3.00000E+00         1.80000E+01"},
    {3, &kSandOverClay, fhwa, 1,
     "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, FHWA)",
     "      3.00000E+00         2.80800E+01"},
    // Soil movement: stations 1 to 60 take p-y curves from the table, station 61 nothing.
    {4, &kSandOverClay, [](double z) { return z <= 6.0 ? 6.0 * z : kClayBelow; }, 62,
     "     * EARTH PRESSURE GENERATED  BASED ON SOIL MOVEMENT",
     "      3.00000E+00         1.80000E+01"},
    // Uniform clay with a soft-clay first layer: a ramp over the top quarter (1.5 m) to
    // 0.5 * 18 * 6 = 54, constant to the excavation level (area 54 * 5.25 = 283.5); below it the
    // stress of the excavation level with Ka = 0.5 and no cohesion term, 54.
    {5, &kUniformClay, [](double z) { return z < 1.5 ? 54.0 * z / 1.5 : 54.0; }, 1,
     "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS IN UNIFORM CLAY "
     "LAYER)",
     "      3.00000E+00         5.40000E+01"},
    // Terzaghi and Peck, sand: the rectangle 0.65 Ka gamma H = 0.65 * 6 * 6 = 23.4 (area 140.4).
    {6, &kSandOverClay, [](double z) { return z <= 6.0 ? 23.4 : kClayBelow; }, 1,
     "     * GENERATED TRAPEZOIDAL-DISTRIBUTION EARTH PRESSURE (ANCHORED WALLS, TERZAGHI AND "
     "PECK)",
     "      3.00000E+00         2.34000E+01"},
};

double soil_force(const PlotBlock& b, double h) {
    double sum = 0.0;
    for (const std::vector<double>& s : b.stations) sum += s[6] * h;
    return sum;
}

// Every option analyses the wall on the loads of its generated table: the loads at the stations
// (the pressure at each station's depth times h, station 0 none), the strut forces and the soil
// reactions add up to zero.
TEST(GeneratedPressure, EveryOptionLoadsTheWall) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.iopt);
        const RunResult r =
            run_input("braced_" + std::to_string(c.iopt), braced_wall(c.iopt, *c.layers));
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string rep = masked(r.report);
        EXPECT_EQ(rep.find("     ***** M"), std::string::npos) << "a solution warning";
        EXPECT_NE(rep.find("\n" + std::string(c.banner) + "\n"), std::string::npos);
        EXPECT_NE(rep.find("\n" + std::string(c.row_at_3m) + "\n"), std::string::npos) << rep;
        EXPECT_NE(rep.find("     STRUT/RAKER RESULTS\n"), std::string::npos);

        const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
        ASSERT_EQ(blocks.size(), 1u);
        const PlotBlock& b = blocks[0];
        ASSERT_EQ(b.rows, 121);
        ASSERT_EQ(b.struts.size(), 2u);
        double applied = 0.0;
        for (int s = c.first_loaded; s <= 120; ++s) applied += c.pressure(s / 10.0) * 0.1;
        const double struts = b.struts[0][6] + b.struts[1][6];
        EXPECT_NEAR(applied + struts + soil_force(b, 0.1), 0.0, 0.1)
            << "applied " << applied << " struts " << struts << " soil " << soil_force(b, 0.1);
    }
}

// The struts listed from the bottom up, the first at 7 m and the last at 1 m, under an
// excavation of 3 m: the FHWA diagram spreads 1.3 PATOT over 3 - ((3 - 1) + 7) / 3 = 0, which
// has no finite pressure. The run ends with a message naming the diagram, the free height and
// the support levels, before any table is shown or any load is put on the wall.
TEST(GeneratedPressure, SupportsThatLeaveTheDiagramNoHeightEndTheRun) {
    std::string input =
        braced_wall(3,
                    "2 1 0\r\n"
                    "4 0.0 3.0\r\n18.0 0 30 0 0 0\r\n18.0 0 30 0 0 0\r\n"
                    "1 3.0 16.0\r\n17.5 40.0 0 0.01 0 0\r\n17.5 40.0 0 0.01 0 0\r\n");
    const auto replace = [&input](const std::string& from, const std::string& to) {
        const std::size_t p = input.find(from);
        ASSERT_NE(p, std::string::npos) << from;
        input.replace(p, from.size(), to);
    };
    replace("120 0.1 0.5 1.0E-6 6.0 ", "120 0.1 0.5 1.0E-6 3.0 ");
    replace("1.5 0.01 2.0E8 10.0 0.0 3.0\r\n4.5 0.01 2.0E8 10.0 0.0 3.0\r\n",
            "7.0 0.01 2.0E8 10.0 0.0 3.0\r\n1.0 0.01 2.0E8 10.0 0.0 3.0\r\n");
    replace("6.0 1.0 1.0 100.0 100.0 1.0 0 0 0", "3.0 1.0 1.0 100.0 100.0 1.0 0 0 0");
    const RunResult r = run_input("diagram_without_height", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string rep = masked(r.report);
    const std::string message =
        "\n\n"
        "     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM (ANCHORED WALLS, FHWA) HAS NO FINITE "
        "VALUE\n"
        "     FREE HEIGHT OF WALL          =  3.000E+00  M\n"
        "     NUMBER OF SUPPORT LEVELS     =          2\n"
        "     DEPTH OF THE TOP SUPPORT     =  7.000E+00  M\n"
        "     DEPTH OF THE LOWEST SUPPORT  =  1.000E+00  M\n"
        "\n\n     END OF ANALYSIS";
    EXPECT_NE(rep.find(message), std::string::npos) << rep;
    EXPECT_EQ(rep.find("GENERATED TRAPEZOIDAL"), std::string::npos);
    EXPECT_EQ(rep.find("Infinity"), std::string::npos);
    EXPECT_EQ(rep.find("     RESULTS\n"), std::string::npos);
    EXPECT_TRUE(plot_blocks(r.plot).empty());
}

}  // namespace
}  // namespace korvan_e2e

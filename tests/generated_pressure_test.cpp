// Walls loaded by the pressure tables that the engine generates from their soil layers (every
// earth-pressure option from 2 to 6), held by two struts and by p-y curves generated from the
// soil below the excavation, run through the host and checked against hand calculations.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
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

// The wall of braced_wall analysed on the loads of its table: the loads at the stations (the
// pressure at each station's depth times h, from first_loaded on, station 0 none), the strut
// forces and the soil reactions add up to zero.
void expect_loads_balance(const RunResult& r, const std::function<double(double)>& pressure,
                          int first_loaded) {
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u);
    const PlotBlock& b = blocks[0];
    ASSERT_EQ(b.rows, 121);
    ASSERT_EQ(b.struts.size(), 2u);
    double applied = 0.0;
    for (int s = first_loaded; s <= 120; ++s) applied += pressure(s / 10.0) * 0.1;
    const double struts = b.struts[0][6] + b.struts[1][6];
    EXPECT_NEAR(applied + struts + soil_force(b, 0.1), 0.0, 0.1)
        << "applied " << applied << " struts " << struts << " soil " << soil_force(b, 0.1);
}

// The text with its one `from` replaced.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

// The report's lines from `first` on to the first empty line after `last` (the whole rest when
// `last` does not follow), or nothing when `first` is not there.
std::string report_part(const std::string& rep, const std::string& first, const std::string& last) {
    const std::size_t from = rep.find(first);
    if (from == std::string::npos) return "";
    const std::size_t at = rep.find(last, from);
    if (at == std::string::npos) return rep.substr(from);
    const std::size_t end = rep.find("\n\n", at);
    return rep.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

// Runs the input through the host and expects the run to end normally on an error: the masked
// report holds `text`, then two empty lines and END OF ANALYSIS, and the plot file no result
// block. The masked report.
std::string expect_run_ending_in(const std::string& name, const std::string& input,
                                 const std::string& text) {
    const RunResult r = run_input(name, input);
    EXPECT_EQ(r.status, 0) << r.errors;
    const std::string rep = masked(r.report);
    EXPECT_NE(rep.find(text + "\n\n     END OF ANALYSIS"), std::string::npos) << rep;
    EXPECT_TRUE(plot_blocks(r.plot).empty());
    return rep;
}

// The rows of the pressure table in the report: depth and pressure, as printed.
std::vector<std::vector<double>> pressure_table_rows(const std::string& rep) {
    const std::string heading = "        --------       ------------------------\n";
    std::vector<std::vector<double>> rows;
    const std::size_t at = rep.find(heading);
    if (at == std::string::npos) return rows;
    std::size_t line = at + heading.size();
    while (line < rep.size() && rep[line] != '\n') {
        const std::size_t end = rep.find('\n', line);
        rows.push_back(numbers(rep.substr(line, end - line)));
        line = end + 1;
    }
    return rows;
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
        expect_loads_balance(r, c.pressure, c.first_loaded);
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
    const std::string rep = expect_run_ending_in(
        "diagram_without_height", input,
        "\n\n"
        "     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM (ANCHORED WALLS, FHWA) HAS NO FINITE "
        "VALUE\n"
        "     FREE HEIGHT OF WALL          =  3.000E+00  M\n"
        "     NUMBER OF SUPPORT LEVELS     =          2\n"
        "     DEPTH OF THE TOP SUPPORT     =  7.000E+00  M\n"
        "     DEPTH OF THE LOWEST SUPPORT  =  1.000E+00  M\n");
    EXPECT_EQ(rep.find("GENERATED TRAPEZOIDAL"), std::string::npos);
    EXPECT_EQ(rep.find("Infinity"), std::string::npos);
    EXPECT_EQ(rep.find("     RESULTS\n"), std::string::npos);
}

// The layers of the sand over clay with the sand standing from 0.5 m above the top of the wall.
const std::string kSandAboveTheTop =
    "2 1 0\r\n"
    "4 -0.5 6.0\r\n18.0 0 30 0 0 0\r\n18.0 0 30 0 0 0\r\n"
    "1 6.0 16.0\r\n17.5 40.0 0 0.01 0 0\r\n17.5 40.0 0 0.01 0 0\r\n";

// Below the excavation level of the sand from -0.5 m the stress stays at 18 * 6.5 = 117: the
// clay's active pressure 117 - 2 * 40 = 37 kPa.
constexpr double kClayBelowRaisedSand = 37.0;

// Walls under a backfill that stands above their top, whose diagrams had no value there (a ramp of
// no length divided by it) although those rows load no station, end normally on the loads of
// their tables, which are finite throughout:
//  - the sand of kSandOverClay standing from 0.5 m above the top of the wall, option 6: the
//    rectangle 0.65 gamma H Ka on the wall, gamma H the weight 18 * 6.5 = 117 of all the soil
//    above the excavation level and the mean friction angle of that soil, 30 degrees (not
//    6.5 * 30 / 6 = 32.5 over the wall's height alone), Ka = 1/3: 0.65 * 117 / 3 = 25.35 kPa;
//  - the same under option 3, the first strut moved to the top of the wall (station 0), the
//    other at 4.5 m: no top ramp, a bottom ramp over 2 (6 - 4.5) / 3 = 1 m, and the height
//    1.3 PATOT / (6 - (1.5 + 0) / 3) = 1.3 * 126.75 / 5.5 = 29.959 kPa, PATOT = 0.5 Ka gamma
//    6.5^2 = 126.75 the active force of all the sand above the excavation level.
// Rows above the top of the wall show no pressure.
TEST(GeneratedPressure, BackfillAboveTheTopOfTheWallLoadsTheWall) {
    struct Case {
        const char* name;
        std::string input;
        std::function<double(double)> pressure;
    } cases[] = {
        {"terzaghi_peck_raised_sand", braced_wall(6, kSandAboveTheTop),
         [](double z) { return z <= 6.0 ? 25.35 : kClayBelowRaisedSand; }},
        {"fhwa_strut_at_the_top",
         with(braced_wall(3, kSandAboveTheTop), "1.5 0.01 2.0E8 10.0 0.0 3.0",
              "0.0 0.01 2.0E8 10.0 0.0 3.0"),
         [](double z) {
             if (z <= 5.0) return 29.959;
             if (z <= 6.0) return 29.959 * (6.0 - z);
             return kClayBelowRaisedSand;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RunResult r = run_input(c.name, c.input);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string rep = masked(r.report);
        EXPECT_EQ(rep.find("ERROR STOP"), std::string::npos) << rep;
        EXPECT_EQ(rep.find("Infinity"), std::string::npos);
        EXPECT_EQ(rep.find("NaN"), std::string::npos);
        EXPECT_EQ(rep.find("     ***** M"), std::string::npos) << "a solution warning";
        const std::vector<std::vector<double>> rows = pressure_table_rows(rep);
        ASSERT_GE(rows.size(), 4u);
        EXPECT_EQ(rows[1], (std::vector<double>{-0.3, 0.0}));
        EXPECT_EQ(rows[2], (std::vector<double>{-0.1, 0.0}));
        expect_loads_balance(r, c.pressure, 1);
    }
}

// The Terzaghi and Peck rectangle of a sand over clay is one pressure in both unit systems. In
// English units: 160 in of sand (0.07 pci, 30 degrees) over 80 in of clay (0.07 pci, c = 5 psi)
// above the excavation level at 240 in; SI the same wall, 4.064 m of sand (19.0013 kN/m^3) over
// 2.032 m of clay (c = 34.4738 kPa) above 6.096 m. The clay counts with the angle whose tangent
// is its cohesion over the total stress at its bottom, 5 / (0.07 * 240) = 5 / 16.8 = 0.297619
// (in SI 34.4738 / 115.832, the same ratio): 16.5740 degrees. The mean angle over the height is
// (160 * 30 + 80 * 16.5740) / 240 = 25.5247 degrees, Ka = tan^2(45 - 12.7623) = 0.630652^2 =
// 0.397722, and the rectangle 0.65 gamma H Ka = 0.65 * 16.8 * 0.397722 = 4.34312 psi =
// 29.9448 kPa. The pressure exchange file holds five digits, 0.43431E+01 and 0.29945E+02, and the
// table shows them times the width for earth pressure: 12 in, 52.1172 lb/in (4.3431 psi =
// 29.9446 kPa); 1 m, 29.945 kN/m. They agree within the five digits of the file. (The sum over
// the clay of THICK atan(C / (THICK cum)) gave 5.33985 psi = 36.8170 kPa in English units and
// 33.2635 kPa in SI.)
TEST(GeneratedPressure, TerzaghiPeckSandOverClayInBothUnitSystems) {
    const double psi = 4.4482216152605e-3 / (0.0254 * 0.0254);  // kPa
    const double pci = psi / 0.0254;                            // kN/m^3
    char values[200];
    std::snprintf(values, sizeof values,
                  "2 1 0\r\n"
                  "4 0.0 4.064\r\n%.15g 0 30 0 0 0\r\n%.15g 0 30 0 0 0\r\n"
                  "1 4.064 12.192\r\n%.15g %.15g 0 0.01 0 0\r\n%.15g %.15g 0 0.01 0 0\r\n",
                  0.07 * pci, 0.07 * pci, 0.07 * pci, 5.0 * psi, 0.07 * pci, 5.0 * psi);
    const std::string si =
        with(with(braced_wall(6, values), "120 0.1 0.5 1.0E-6 6.0 ", "120 0.1 0.5 1.0E-6 6.096 "),
             "6.0 1.0 1.0 100.0 100.0 1.0 0 0 0", "6.096 1.0 1.0 100.0 100.0 1.0 0 0 0");
    const std::string english =
        "BRACED EXCAVATION IN ENGLISH UNITS, EARTH-PRESSURE OPTION 6\r\n"
        "1 0 1 1 0 6 2 0 1 0 0 0 0 0 2\r\n"
        "120 4.0 20.0 1.0E-5 240.0 12.0 480.0 100 0 0 0\r\n"
        "0.0 40.0 1\r\n"
        "0 0 0 0\r\n"
        "'PZ 27 SHEET PILE, PER FOOT OF WALL'\r\n"
        "12.0 0 0 0 0 0 0 0\r\n"
        "0 0 0 184.2 0 0 0 0 29.0E6 0 0 0\r\n"
        "0 0 0.0 0 0 0 0 0 0\r\n"
        "'NONE'\r\n"
        "0 0\r\n"
        "0\r\n"
        "0\r\n"
        "5.0 2.0 29.0E6 240.0 0.0 8.0\r\n"
        "15.0 2.0 29.0E6 240.0 0.0 8.0\r\n"
        "240.0 12.0 12.0 10000.0 10000.0 1.0 0 0 0\r\n"
        "0 0 0 0 0 0\r\n"
        "0\r\n"
        "2 1 0\r\n"
        "4 0.0 160.0\r\n0.07 0 30 0 0 0\r\n0.07 0 30 0 0 0\r\n"
        "1 160.0 480.0\r\n0.07 5.0 0 0.01 0 0\r\n0.07 5.0 0 0.01 0 0\r\n"
        "0\r\n";
    struct Case {
        const char* name;
        std::string input;
        double height;      // the excavation level, as the table prints depths (m, ft)
        const char* shown;  // the rectangle as the table prints it
        double kpa;         // one unit of the printed pressure over the width, in kPa
    } cases[] = {
        {"si", si, 6.096, " 2.99450E+01", 1.0},
        {"english", english, 20.0, " 5.21172E+01", psi / 12.0},
    };
    double pressure[2] = {};
    for (int k = 0; k < 2; ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(c.name);
        const RunResult r = run_input(c.name, c.input);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::string rep = masked(r.report);
        const std::vector<std::vector<double>> rows = pressure_table_rows(rep);
        int inside = 0;
        for (const std::vector<double>& row : rows) {
            ASSERT_EQ(row.size(), 2u);
            if (row[0] <= 0.0 || row[0] >= c.height) continue;
            ++inside;
            EXPECT_EQ(row[1], std::strtod(c.shown, nullptr)) << row[0];
        }
        EXPECT_GT(inside, 10);
        EXPECT_NE(rep.find(c.shown), std::string::npos);
        pressure[k] = std::strtod(c.shown, nullptr) * c.kpa;
    }
    // Half a unit of the fifth digit of each: 0.0005 kPa and 0.00005 psi = 0.00034 kPa.
    EXPECT_NEAR(pressure[0], pressure[1], 0.0005 + 0.00005 * psi);
}

// Soil layers that end above the wall tip, 8 m under a wall of 12 m, and under a wall of 200 m
// on 400 increments of 0.5 m: the table the wall takes reaches below the layers. The run says so
// after the soil information and ends (before, the first ended on the end of the pressure
// exchange file, the second on the room of the work arrays).
TEST(GeneratedPressure, SoilLayersEndingAboveTheWallTipEndTheRun) {
    const std::string short_layers =
        "2 1 0\r\n"
        "4 0.0 6.0\r\n18.0 0 30 0 0 0\r\n18.0 0 30 0 0 0\r\n"
        "1 6.0 8.0\r\n17.5 40.0 0 0.01 0 0\r\n17.5 40.0 0 0.01 0 0\r\n";
    struct Case {
        const char* name;
        std::string input;
        const char* tip;
    } cases[] = {
        {"short_wall", braced_wall(2, short_layers), "1.200E+01"},
        {"long_wall",
         with(with(braced_wall(2, short_layers), "120 0.1 0.5 1.0E-6 6.0 1.0 12.0 ",
                   "400 0.5 0.5 1.0E-6 6.0 1.0 200.0 "),
              "0.0 12.0 1\r\n", "0.0 200.0 1\r\n"),
         "2.000E+02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expect_run_ending_in(
            c.name, c.input,
            "         2      2.0      40.0       0.0   17.500     F      6.00\n"
            "\n\n"
            "     ERROR STOP -- THE SOIL LAYERS END AT DEPTH 8.000E+00  M ABOVE THE WALL TIP AT " +
                std::string(c.tip) + "  M\n");
    }
}

// A soil layer of no thickness (entered from 9 m to 9 m, between two clays) holds no soil: the
// earth pressure is that of the layers without it, from the echo of the soil to the pressure
// table. Before, it ended the layers at 9 m, and the run on the end of the pressure exchange file.
TEST(GeneratedPressure, SoilLayerOfNoThicknessIsLeftOut) {
    const std::string clay = "17.5 40.0 0 0.01 0 0\r\n17.5 40.0 0 0.01 0 0\r\n";
    const std::string sand = "4 0.0 6.0\r\n18.0 0 30 0 0 0\r\n18.0 0 30 0 0 0\r\n";
    const std::string without =
        "3 1 0\r\n" + sand + "1 6.0 9.0\r\n" + clay + "1 9.0 16.0\r\n" + clay;
    const std::string with_empty = "4 1 0\r\n" + sand + "1 6.0 9.0\r\n" + clay +
                                   "1 9.0 9.0\r\n17.5 90.0 0 0.01 0 0\r\n17.5 90.0 0 0.01 0 0\r\n" +
                                   "1 9.0 16.0\r\n" + clay;
    const RunResult a = run_input("layers", braced_wall(3, with_empty), "with_empty_layer");
    const RunResult b = run_input("layers", braced_wall(3, without), "without_it");
    ASSERT_EQ(a.status, 0) << a.errors;
    ASSERT_EQ(b.status, 0) << b.errors;
    const std::string first = "      *                WALL INFORMATION                *";
    const std::string last = "        --------       ------------------------";
    const std::string part = report_part(masked(a.report), first, last);
    EXPECT_NE(part.find("         3      7.0      40.0       0.0   17.500     F      9.00\n"),
              std::string::npos)
        << part;
    EXPECT_GT(pressure_table_rows(part).size(), 50u);
    EXPECT_EQ(part, report_part(masked(b.report), first, last));
    EXPECT_NE(masked(a.report).find("     END OF ANALYSIS"), std::string::npos);
}

// A water table that is not a number leaves the pressures of its side without a value: under
// every generated option the run names it after the echo of the soil and ends (before, option 3
// blamed the support levels of its diagram, the others the load of station 1).
TEST(GeneratedPressure, WaterTableThatIsNotANumberEndsTheRun) {
    for (int iopt = 2; iopt <= 6; ++iopt) {
        SCOPED_TRACE(iopt);
        const std::string input =
            with(braced_wall(iopt, kSandOverClay), "6.0 1.0 1.0 100.0 100.0 1.0 0 0 0",
                 "6.0 1.0 1.0 NaN 100.0 1.0 0 0 0");
        const std::string rep = expect_run_ending_in(
            "water_" + std::to_string(iopt), input,
            "         2     10.0      40.0       0.0   17.500     F      6.00\n"
            "\n\n"
            "     ERROR STOP -- DEPTH TO THE WATER TABLE AT BACKFILL IS NOT A FINITE NUMBER:"
            "         NaN\n");
        EXPECT_EQ(rep.find("SUPPORT"), std::string::npos);
    }
}

}  // namespace
}  // namespace korvan_e2e

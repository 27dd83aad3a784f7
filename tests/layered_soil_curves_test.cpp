// Walls in layered soil on p-y curves generated from every soil model, run through the host: the
// stations of each layer get the curves of their layer's model, the wall closes, and the values
// that one model leaves in the soil block (the number of load cycles) reach the later layers and
// problems.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// A soil layer of the input: type, thickness, and the six values (unit weight, strength,
// friction angle, E50, subgrade modulus, sixth value) at its top and bottom alike.
struct Layer {
    int type;
    double thick;
    double values[6];
};

// One unit system's pile: a free-head steel pipe of width b at a spacing of four widths (no
// group reduction, not a continuous wall), 100 increments of h, a head load H, and its layers
// from the head down (free height 0).
struct Pile {
    int units;
    double h;
    double b;
    const char* dims;  // the cross-section record: outside diameter (in, or mm in SI units)
    double inertia;    // in^4, or mm^4
    double modulus;    // psi, or kPa
    double head_load;
    double length;  // the wall-section limit: ft, or m
};

const Pile ENGLISH = {1, 6.0, 24.0, "24.0", 2000.0, 29.0e6, 20000.0, 50.0};
const Pile SI = {2, 0.15, 0.6, "600.0", 1.0e9, 2.0e8, 80.0, 15.0};

// The layers of both unit systems in the order of the type codes 1 to 7: soft clay, stiff clay
// with free water, stiff clay without free water, sand, silt, rock, weak rock (to below the tip).
const std::vector<Layer> ENGLISH_LAYERS = {
    {1, 60.0, {0.025, 3.0, 0.0, 0.02, 0.0, 0.0}},
    {2, 60.0, {0.03, 10.0, 0.0, 0.005, 500.0, 0.0}},
    {3, 60.0, {0.035, 15.0, 0.0, 0.005, 0.0, 0.0}},
    {4, 60.0, {0.04, 0.0, 35.0, 0.0, 90.0, 0.0}},
    {5, 60.0, {0.035, 2.0, 25.0, 0.01, 50.0, 0.0}},
    {6, 60.0, {0.08, 1000.0, 0.0, 0.0, 0.0, 0.0}},
    {7, 400.0, {0.08, 500.0, 0.0, 0.0005, 20000.0, 50.0}},
};
const std::vector<Layer> SI_LAYERS = {
    {1, 1.5, {8.0, 20.0, 0.0, 0.02, 0.0, 0.0}},
    {2, 1.5, {9.0, 70.0, 0.0, 0.005, 135000.0, 0.0}},
    {3, 1.5, {19.0, 100.0, 0.0, 0.005, 0.0, 0.0}},
    {4, 1.5, {10.0, 0.0, 35.0, 0.0, 24000.0, 0.0}},
    {5, 1.5, {9.0, 15.0, 25.0, 0.01, 14000.0, 0.0}},
    {6, 1.5, {22.0, 7000.0, 0.0, 0.0, 0.0, 0.0}},
    {7, 10.0, {22.0, 3500.0, 0.0, 0.0005, 140000.0, 50.0}},
};

std::string number(double v) {
    std::ostringstream s;
    s.precision(10);
    s << v;
    return s.str();
}

// The soil block's layers, one below the other from the head of the pile.
std::string soil_layers(const std::vector<Layer>& layers) {
    std::string out;
    double top = 0.0;
    for (const Layer& l : layers) {
        out += std::to_string(l.type) + " " + number(top) + " " + number(top + l.thick) + "\r\n";
        for (int side = 0; side < 2; ++side) {
            for (int j = 0; j < 6; ++j) out += (j == 0 ? "" : " ") + number(l.values[j]);
            out += "\r\n";
        }
        top += l.thick;
    }
    return out;
}

// One problem: the pile on the layers with the loading code and the number of cycles as the
// layer header gives them (a slash leaves the number of the problem before), then the end key.
std::string problem(const Pile& p, const std::vector<Layer>& layers, int istatic,
                    const std::string& cycles, int end_key) {
    const std::string u = std::to_string(p.units);
    return "PILE IN LAYERED SOIL, LOAD AT ITS HEAD, GENERATED P-Y CURVES\r\n" + u +
           " 0 1 1 0 0 2 0 1 0 0 0 0 0 0\r\n"
           "100 " +
           number(p.h) + " 100.0 1.0E-7 0.0 " + number(p.b) + " " + number(100 * p.h) +
           " 500 0 0 0\r\n0.0 " + number(p.length) + " 1\r\n0 0 0 0\r\n'STEEL PIPE'\r\n" + p.dims +
           " 0 0 0 0 0 0 0\r\n0 0 0 " + number(p.inertia) + " 0 0 0 0 " + number(p.modulus) +
           " 0 0 0\r\n0 0 0.0 0 0 0 0 0 0\r\n'NONE'\r\n0 0\r\n1\r\n1 0 0 " + number(p.head_load) +
           " 0.0 0.0\r\n0\r\n0.0 " + number(4.0 * p.b) + " " + number(p.b) +
           " 1.0E6 1.0E6 1.0 0 0 0\r\n0 0 0 0 0 0\r\n0\r\n" + std::to_string(layers.size()) + " " +
           std::to_string(istatic) + " " + cycles + "\r\n" + soil_layers(layers) +
           std::to_string(end_key) + "\r\n";
}

// The first text line of each station heading in the report, in order: the model that made each
// station's curve on each side.
std::vector<std::string> station_headings(const std::string& report) {
    const std::vector<std::string> lines = records(report);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& l = lines[i];
        if (l.find("DEPTH-EXCAVATION SIDE") != std::string::npos ||
            l.find("DEPTH-BACKFILL SIDE") != std::string::npos) {
            out.push_back("rock");
            continue;
        }
        if (l != "         AT THE EXCAVATION SIDE" && l != "         AT THE BACKFILL SIDE")
            continue;
        std::size_t j = i + 1;
        while (j < lines.size() && lines[j].empty()) ++j;
        if (j < lines.size()) out.push_back(lines[j]);
    }
    return out;
}

// The model each heading line stands for; the models of sand and silt by elimination.
std::string model_of(const std::string& heading) {
    if (heading == "rock") return "rock";
    if (heading.rfind("         DEPTH BELOW GS       DIAM", 0) == 0) return "soft clay";
    if (heading.rfind("         DEPTH BELOW GS      DIAM        C         CAVG", 0) == 0) {
        return "stiff clay with free water";
    }
    if (heading.rfind("          DEPTH BELOW GS     DIAM        C       CAVG", 0) == 0) {
        return "stiff clay without free water";
    }
    if (heading.rfind("              DEPTH     DIAM       Qu", 0) == 0) return "weak rock";
    return "other: " + heading;
}

const char* const MODEL_NAMES[] = {"",
                                   "soft clay",
                                   "stiff clay with free water",
                                   "stiff clay without free water",
                                   "sand",
                                   "silt",
                                   "rock",
                                   "weak rock"};

// The run of one profile: every station of each layer (five a layer, both sides) gets its
// layer's model, the curve file holds their 35 or 25 station blocks of numbers, and the
// iteration closes.
void expect_profile_runs(const Pile& p, const std::vector<Layer>& layers, const std::string& name) {
    RunResult r = run_input(name, problem(p, layers, 1, "0", 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(r.report.find("ERROR STOP"), std::string::npos);
    EXPECT_NE(r.report.find("     END OF ANALYSIS"), std::string::npos);
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";

    const std::vector<std::string> headings = station_headings(r.report);
    ASSERT_EQ(headings.size(), 10u * layers.size());
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const int type = layers[k].type;
        for (std::size_t j = 0; j < 10; ++j) {
            const std::string model = model_of(headings[10 * k + j]);
            SCOPED_TRACE(10 * k + j);
            if (type == 4 || type == 5) {
                EXPECT_EQ(model.rfind("other: ", 0), 0u) << model;
                EXPECT_EQ(headings[10 * k + j], headings[10 * k]);
            } else {
                EXPECT_EQ(model, MODEL_NAMES[type]);
            }
        }
    }

    // The curve file: the count, then per station its depth record and 34 point records whose
    // two values are numbers.
    const std::vector<std::string> file = records(read_file(r.dir / (name + ".pyf")));
    const std::size_t stations = 5 * layers.size();
    ASSERT_EQ(file.size(), 1 + 35 * stations);
    EXPECT_EQ(numbers(file[0]), std::vector<double>{static_cast<double>(stations)});
    for (std::size_t i = 1; i < file.size(); ++i) {
        const std::vector<double> v = numbers(file[i]);
        ASSERT_EQ(v.size(), (i - 1) % 35 == 0 ? 2u : 3u) << file[i];
        for (double x : v) EXPECT_TRUE(std::isfinite(x)) << file[i];
    }

    // The solved pile: one result block of 101 stations, its head pushed in the load's direction,
    // the soil taking the whole load.
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks[0].stations.size(), 101u);
    EXPECT_GT(blocks[0].stations[0][1], 0.0);
    double soil = 0.0;
    for (const std::vector<double>& s : blocks[0].stations) soil += s[6] * p.h;
    EXPECT_NEAR(soil + p.head_load, 0.0, 1e-3 * p.head_load);
}

// The 17 report rows of the curve of each station block whose heading starts with the text, in
// report order.
std::vector<std::vector<std::string>> curve_rows(const std::string& report,
                                                 const std::string& heading) {
    const std::vector<std::string> lines = records(report);
    std::vector<std::vector<std::string>> out;
    for (std::size_t i = 0; i + 22 < lines.size(); ++i) {
        if (lines[i].rfind(heading, 0) != 0) continue;
        out.emplace_back(lines.begin() + static_cast<long>(i) + 6,
                         lines.begin() + static_cast<long>(i) + 23);
    }
    return out;
}

const std::string STIFF_CLAY_HEADING = "          DEPTH BELOW GS     DIAM        C       CAVG";
const Layer STIFF_CLAY = {3, 600.0, {0.035, 15.0, 0.0, 0.005, 0.0, 0.0}};

// Static loading sets the number of load cycles to 1 in the soil block: a later cyclic problem
// that gives no number of its own (a slash ends its layer header) sees 1 cycle, and its stiff
// clay the static curve; a cyclic problem that gives 100 cycles gets the stretched curve, whose
// point 16 at 30 y50 (y50 = 2.5 x 0.005 x 24 = 0.3) lies at 9.0 in.
TEST(LayeredSoilCurves, StaticLoadingLeavesOneCycleForTheProblemsThatFollow) {
    const std::vector<Layer> clay = {STIFF_CLAY};
    const std::string input = problem(ENGLISH, clay, 1, "100", 9) +
                              problem(ENGLISH, clay, 0, "/", 9) +
                              problem(ENGLISH, clay, 0, "100", 0);
    RunResult r = run_input("cycles_across_problems", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(plot_blocks(r.plot).size(), 3u);
    const std::vector<std::vector<std::string>> rows = curve_rows(r.report, STIFF_CLAY_HEADING);
    ASSERT_EQ(rows.size(), 30u);
    for (std::size_t s = 0; s < 10; ++s) EXPECT_EQ(rows[10 + s], rows[s]) << s;
    EXPECT_NE(rows[20], rows[0]);
    EXPECT_EQ(rows[0][15].substr(21, 20), "             5.40000");   // 18 y50
    EXPECT_EQ(rows[20][15].substr(21, 20), "             9.00000");  // 30 y50
}

// Weak rock sets a number of load cycles of 0 to 1 for the layers below it: stiff clay below
// weak rock, with a loading code other than 0 and 1 that takes the number as given, gets its
// curves; below soft clay the same stiff clay has no number of cycles (log10 0) and the run
// ends with a message naming the layer, its first station and the number.
TEST(LayeredSoilCurves, WeakRockLeavesOneCycleForTheLayersBelow) {
    const Layer weak_rock = {7, 60.0, {0.08, 500.0, 0.0, 0.0005, 20000.0, 50.0}};
    const Layer soft_clay = {1, 60.0, {0.025, 3.0, 0.0, 0.02, 0.0, 0.0}};
    RunResult below_rock =
        run_input("clay_below_weak_rock", problem(ENGLISH, {weak_rock, STIFF_CLAY}, 2, "0", 0));
    ASSERT_EQ(below_rock.status, 0) << below_rock.errors;
    EXPECT_EQ(below_rock.report.find("ERROR STOP"), std::string::npos);
    EXPECT_EQ(curve_rows(below_rock.report, STIFF_CLAY_HEADING).size(), 10u);
    EXPECT_EQ(plot_blocks(below_rock.plot).size(), 1u);

    RunResult below_clay =
        run_input("clay_below_soft_clay", problem(ENGLISH, {soft_clay, STIFF_CLAY}, 2, "0", 0));
    ASSERT_EQ(below_clay.status, 0) << below_clay.errors;
    EXPECT_NE(
        below_clay.report.find(
            "\r\n\r\n\r\n     ERROR STOP -- NO P-Y CURVE FOR LAYER  2 (STIFF CLAY WITHOUT FREE "
            "WATER) AT X =      5.01 FT, EXCAVATION SIDE\r\n"
            "                   NUMBER OF LOAD CYCLES =  0.0000E+00 MUST BE ABOVE      0.46\r\n"),
        std::string::npos)
        << below_clay.report;
    EXPECT_NE(below_clay.report.find("     END OF ANALYSIS"), std::string::npos);
    EXPECT_TRUE(plot_blocks(below_clay.plot).empty());
}

// Rock without strength would give curves that are not numbers: the run ends with a message at
// its first station. Weak rock without strength below its layer's first station ends the process
// as a plain stop after its warning on the standard error stream.
TEST(LayeredSoilCurves, RockWithoutStrength) {
    const Layer rock = {6, 600.0, {0.08, 0.0, 0.0, 0.0, 0.0, 0.0}};
    RunResult r = run_input("rock_without_strength", problem(ENGLISH, {rock}, 1, "0", 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.report.find("     ERROR STOP -- NO P-Y CURVE FOR LAYER  1 (ROCK) AT X =      0.01 "
                            "FT, EXCAVATION SIDE\r\n"
                            "                   ROCK STRENGTH SU =  0.0000E+00 MUST BE ABOVE      "
                            "0.00\r\n"),
              std::string::npos)
        << r.report;
    EXPECT_NE(r.report.find("     END OF ANALYSIS"), std::string::npos);

    const Layer weak_rock = {7, 600.0, {0.08, 0.0, 0.0, 0.0005, 20000.0, 50.0}};
    RunResult w = run_input("weak_rock_without_strength", problem(ENGLISH, {weak_rock}, 1, "0", 0));
    EXPECT_EQ(w.status, 0);
    EXPECT_NE(w.errors.find(" READ SOIL DATA....\r\n\r\n"
                            "       --------------------WARNING----------------------\r\n"
                            "       THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT\r\n"
                            "       DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.\r\n"),
              std::string::npos)
        << w.errors;
    EXPECT_EQ(w.report.find("END OF ANALYSIS"), std::string::npos);
    // The first station's curves were written: its excavation side has a heading.
    EXPECT_NE(w.report.find("              DEPTH     DIAM       Qu"), std::string::npos);
}

std::vector<Layer> without_sand_and_silt(std::vector<Layer> layers) {
    layers.erase(layers.begin() + 3, layers.begin() + 5);
    return layers;
}

TEST(LayeredSoilCurves, FiveModelsOneBelowTheOther) {
    for (const Pile* p : {&ENGLISH, &SI}) {
        SCOPED_TRACE(p->units);
        const std::vector<Layer>& layers = p->units == 1 ? ENGLISH_LAYERS : SI_LAYERS;
        expect_profile_runs(*p, without_sand_and_silt(layers),
                            "five_models_" + std::to_string(p->units));
    }
}

// All seven layer types one below the other.
TEST(LayeredSoilCurves, SevenModelsOneBelowTheOther) {
    for (const Pile* p : {&ENGLISH, &SI}) {
        SCOPED_TRACE(p->units);
        const std::vector<Layer>& layers = p->units == 1 ? ENGLISH_LAYERS : SI_LAYERS;
        expect_profile_runs(*p, layers, "seven_models_" + std::to_string(p->units));
    }
}

}  // namespace
}  // namespace korvan_e2e

// Soil layer boundaries at and next to the two cuts that the p-y generator makes in the soil
// layers (the excavation level, and two increments below the wall tip), and layers too thin to
// hold a station, through the host. The stations lie d (the station offset: 0.01 m, or 0.1 in)
// inside their layers; a boundary closer than 2d to a cut leaves a layer too thin for that.
// Such a run ends normally and agrees with the run whose boundary lies on the cut; a layer
// thinner than 2d gives no curve; the stations of a layer of a few d keep their depth order.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// A soil layer of the input: type, top and bottom depth, and the six values (unit weight,
// strength, friction angle, E50, subgrade modulus, sixth value) at its top and bottom alike.
struct Layer {
    int type;
    double top;
    double bottom;
    std::vector<double> values;
};

// The pile of one unit system: a free-head steel pipe of width b at a spacing of four widths,
// n increments of h, excavated to `excavation` (the free height of the soil block), loaded at
// its head. The layers end well below the generation limit, n h + 2 h.
struct Pile {
    int units;
    double h;
    int n;
    double excavation;
    double b;
    const char* dims;  // the cross-section record: outside diameter (in, or mm in SI units)
    double inertia;    // in^4, or mm^4
    double modulus;    // psi, or kPa
    double head_load;
    double section;  // the wall-section limit: ft, or m
    double offset;   // half the station offset d: a boundary this far from a cut
    double bottom;   // the bottom of the soil layers
    double limit() const { return n * h + 2.0 * h; }
};

const Pile SI = {2, 0.05, 200, 4.0, 0.6, "600.0", 1.0e9, 2.0e8, 80.0, 10.0, 0.005, 20.0};
const Pile ENGLISH = {1, 2.0, 180, 180.0, 24.0, "24.0", 2000.0, 29.0e6, 20000.0, 30.0, 0.05, 800.0};

std::string number(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

std::string input(const Pile& p, const std::vector<Layer>& layers) {
    std::string s =
        "PILE ON GENERATED P-Y CURVES, A LAYER BOUNDARY AT OR NEAR A CUT\r\n" +
        std::to_string(p.units) + " 0 1 1 0 0 2 0 1 0 0 0 0 0 0\r\n" + std::to_string(p.n) + " " +
        number(p.h) + " 100.0 1.0E-7 " + number(p.excavation) + " " + number(p.b) + " " +
        number(p.n * p.h) + " 500 0 0 0\r\n0.0 " + number(p.section) +
        " 1\r\n0 0 0 0\r\n'STEEL PIPE'\r\n" + p.dims + " 0 0 0 0 0 0 0\r\n0 0 0 " +
        number(p.inertia) + " 0 0 0 0 " + number(p.modulus) +
        " 0 0 0\r\n0 0 0.0 0 0 0 0 0 0\r\n'NONE'\r\n0 0\r\n1\r\n1 0 0 " + number(p.head_load) +
        " 0.0 0.0\r\n0\r\n" + number(p.excavation) + " " + number(4.0 * p.b) + " " + number(p.b) +
        " 1.0E6 1.0E6 1.0 0 0 0\r\n0 0 0 0 0 0\r\n0\r\n" + std::to_string(layers.size()) +
        " 1 0\r\n";
    for (const Layer& l : layers) {
        s += std::to_string(l.type) + " " + number(l.top) + " " + number(l.bottom) + "\r\n";
        for (int side = 0; side < 2; ++side) {
            for (std::size_t j = 0; j < l.values.size(); ++j) {
                s += (j == 0 ? "" : " ") + number(l.values[j]);
            }
            s += "\r\n";
        }
    }
    return s + "0\r\n";
}

// A soil model under test and the soil beside it: the layer above it at the excavation level,
// and below it at the generation limit. The soil beside has the model's unit weight, so that the
// mean unit weights of the stations do not depend on where the boundary lies.
struct Model {
    const char* name;
    int type;
    std::vector<double> values;
    int beside_type;
    std::vector<double> beside;
};

// Unit weight, strength, friction angle, E50, subgrade modulus, sixth value.
std::vector<Model> models(int units) {
    if (units == 2) {
        return {
            {"Rock", 6, {22.0, 7000.0, 0, 0, 0, 0}, 4, {22.0, 0, 30.0, 0, 0, 0}},
            {"WeakRock", 7, {22.0, 3500.0, 0, 0.0005, 140000.0, 50.0}, 4, {22.0, 0, 30.0, 0, 0, 0}},
            {"Sand", 4, {10.0, 0, 35.0, 0, 24000.0, 0}, 1, {10.0, 20.0, 0, 0.02, 0, 0}},
            {"StiffClayFreeWater",
             2,
             {9.0, 70.0, 0, 0.005, 135000.0, 0},
             4,
             {9.0, 0, 30.0, 0, 0, 0}},
        };
    }
    return {
        {"Rock", 6, {0.08, 1000.0, 0, 0, 0, 0}, 4, {0.08, 0, 30.0, 0, 0, 0}},
        {"WeakRock", 7, {0.08, 500.0, 0, 0.0005, 20000.0, 50.0}, 4, {0.08, 0, 30.0, 0, 0, 0}},
        {"Sand", 4, {0.04, 0, 35.0, 0, 90.0, 0}, 1, {0.04, 3.0, 0, 0.02, 0, 0}},
        {"StiffClayFreeWater", 2, {0.03, 10.0, 0, 0.005, 500.0, 0}, 4, {0.03, 0, 30.0, 0, 0, 0}},
    };
}

// Every record that holds a run of asterisks is a frame of a heading: none is a number that did
// not fit its field.
void expect_no_field_of_asterisks(const std::string& text) {
    for (const std::string& rec : records(text)) {
        if (rec.find("***") == std::string::npos) continue;
        const std::size_t first = rec.find_first_not_of(' ');
        const std::size_t last = rec.find_last_not_of(' ');
        EXPECT_EQ(rec.substr(first, last - first + 1), std::string(50, '*')) << rec;
    }
}

// A run that ends normally with the results of its wall and no value that is not a number.
void expect_normal_end(const RunResult& r) {
    EXPECT_EQ(r.status, 0) << r.errors;
    EXPECT_NE(r.report.find("     END OF ANALYSIS"), std::string::npos) << r.errors;
    EXPECT_EQ(r.report.find("ERROR STOP"), std::string::npos);
    EXPECT_EQ(r.report.find("     ***** M"), std::string::npos) << "a solution warning";
    for (const std::string* text : {&r.report, &r.plot}) {
        EXPECT_EQ(text->find("NaN"), std::string::npos);
        EXPECT_EQ(text->find("Infinity"), std::string::npos);
    }
    expect_no_field_of_asterisks(r.report);
}

// The largest deflection and the largest moment along the wall (magnitudes).
struct Extremes {
    double deflection = 0.0;
    double moment = 0.0;
};

Extremes extremes(const RunResult& r) {
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    EXPECT_EQ(blocks.size(), 1u);
    Extremes e;
    if (blocks.empty()) return e;
    for (const std::vector<double>& s : blocks[0].stations) {
        e.deflection = std::fmax(e.deflection, std::fabs(s[1]));
        e.moment = std::fmax(e.moment, std::fabs(s[2]));
    }
    return e;
}

// The depths of the station blocks of the curve file, in file order.
std::vector<double> curve_depths(const RunResult& r, const std::string& stem) {
    const std::vector<std::string> file = records(read_file(r.dir / (stem + ".pyf")));
    std::vector<double> out;
    for (std::size_t i = 1; i < file.size(); i += 35) out.push_back(numbers(file[i])[0]);
    return out;
}

struct TableCase {
    const Pile* pile;
    Model model;
};

void PrintTo(const TableCase& c, std::ostream* os) {
    *os << c.model.name << (c.pile->units == 2 ? " in SI units" : " in English units");
}

class BoundaryNearACut : public ::testing::TestWithParam<TableCase> {};

// For each cut, the boundary on it, half a station offset above it and half below it: the two
// runs beside the cut end normally, and their largest deflection and moment lie within 1 % of
// those of the run with the boundary on the cut. At the excavation level the soil beside lies
// above the model's layer; at the generation limit below it.
TEST_P(BoundaryNearACut, EndsNormallyAndAgreesWithTheBoundaryOnTheCut) {
    const Pile& p = *GetParam().pile;
    const Model& m = GetParam().model;
    const std::string stem = std::string(m.name) + std::to_string(p.units);
    for (const bool at_excavation : {true, false}) {
        const double cut = at_excavation ? p.excavation : p.limit();
        Extremes control;
        for (const double shift : {0.0, -p.offset, p.offset}) {
            const double b = cut + shift;
            SCOPED_TRACE(
                (at_excavation ? "excavation level, boundary at " : "limit, boundary at ") +
                number(b));
            const std::vector<Layer> layers =
                at_excavation ? std::vector<Layer>{{m.beside_type, 0.0, b, m.beside},
                                                   {m.type, b, p.bottom, m.values}}
                              : std::vector<Layer>{{m.beside_type, 0.0, p.excavation, m.beside},
                                                   {m.type, p.excavation, b, m.values},
                                                   {m.beside_type, b, p.bottom, m.beside}};
            const RunResult r = run_input(stem, input(p, layers));
            expect_normal_end(r);
            const Extremes e = extremes(r);
            if (shift == 0.0) {
                control = e;
                ASSERT_GT(control.deflection, 0.0);
                ASSERT_GT(control.moment, 0.0);
                continue;
            }
            EXPECT_NEAR(e.deflection, control.deflection, 0.01 * control.deflection);
            EXPECT_NEAR(e.moment, control.moment, 0.01 * control.moment);
        }
    }
}

std::vector<TableCase> table_cases() {
    std::vector<TableCase> out;
    for (const Pile* p : {&SI, &ENGLISH}) {
        for (const Model& m : models(p->units)) out.push_back({p, m});
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(ThinSoilLayers, BoundaryNearACut, ::testing::ValuesIn(table_cases()),
                         [](const ::testing::TestParamInfo<TableCase>& info) {
                             return std::string(info.param.model.name) +
                                    (info.param.pile->units == 2 ? "SI" : "English");
                         });

// A layer of no thickness on top of the model's layer gives no curve of its own and changes no
// other: the curve file is the one of the same profile without it, and the run ends normally with
// every value a number (the average strength of stiff clay with free water among them, a running
// average over the depths of its stations).
TEST(ThinSoilLayers, LayerOfNoThicknessGivesNoCurve) {
    const Pile& p = SI;
    for (const Model& m : models(p.units)) {
        SCOPED_TRACE(m.name);
        const std::vector<Layer> without = {{m.beside_type, 0.0, 8.0, m.beside},
                                            {m.type, 8.0, p.bottom, m.values}};
        const std::vector<Layer> with = {{m.beside_type, 0.0, 8.0, m.beside},
                                         {m.beside_type, 8.0, 8.0, m.beside},
                                         {m.type, 8.0, p.bottom, m.values}};
        const RunResult r = run_input("no_thickness", input(p, with));
        expect_normal_end(r);
        const RunResult control = run_input("no_thickness", input(p, without), "control");
        expect_normal_end(control);
        EXPECT_EQ(read_file(r.dir / "no_thickness.pyf"),
                  read_file(control.dir / "no_thickness.pyf"));
        // Five stations in each of the two layers that hold some.
        EXPECT_EQ(curve_depths(r, "no_thickness").size(), 10u);
    }
}

// The layer cut at the generation limit (10.1 m below the top of the wall) 34 mm below its top,
// between 2d and 4d thick: its stations lie d inside its top, at its middle and d inside its
// bottom, 10.076, 10.083 and 10.090 m below the top of the wall, so that every station of the
// curve file lies below the one before (its quarter points, 10.0745 and 10.0915 m, would not).
TEST(ThinSoilLayers, LayerOfAFewOffsetsKeepsItsStationsInOrder) {
    const Pile& p = SI;
    const Model m = models(p.units)[1];  // weak rock
    const double top = p.limit() - 0.034;
    const RunResult r =
        run_input("few_offsets", input(p, {{m.beside_type, 0.0, 4.0, m.beside},
                                           {m.type, 4.0, top, m.values},
                                           {m.beside_type, top, p.bottom, m.beside}}));
    expect_normal_end(r);
    const std::vector<double> depths = curve_depths(r, "few_offsets");
    ASSERT_EQ(depths.size(), 8u);
    for (std::size_t i = 1; i < depths.size(); ++i) EXPECT_LT(depths[i - 1], depths[i]) << i;
    EXPECT_NEAR(depths[5], 10.076, 1e-9);
    EXPECT_NEAR(depths[6], 10.083, 1e-9);
    EXPECT_NEAR(depths[7], 10.090, 1e-9);
    // The layer above keeps its five, the last d inside its bottom.
    EXPECT_NEAR(depths[4], top - 0.01, 1e-9);
}

}  // namespace
}  // namespace korvan_e2e

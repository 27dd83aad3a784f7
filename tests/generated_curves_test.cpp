// Walls on p-y curves generated from their soil layers, run through the host and checked
// against independent calculations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// Matlock's static curve for soft clay, written here apart from the engine: at depth z,
// pu = min((3 + gamma z / c + J z / b) c b, 9 c b) with J = 0.5, y50 = 2.5 e50 b, and
// p = 0.5 pu (y / y50)^(1/3) up to 8 y50, pu beyond.
struct SoftClay {
    double c, gamma, e50, b;
    // The secant modulus to start the iteration from.
    double initial(double z) const { return pu(z) / (2.5 * e50 * b); }
    double pu(double z) const {
        return std::min((3.0 + gamma * z / c + 0.5 * z / b) * c * b, 9.0 * c * b);
    }
    double p(double y, double z) const {
        const double y50 = 2.5 * e50 * b;
        const double a = std::fabs(y);
        const double v = a >= 8.0 * y50 ? pu(z) : 0.5 * pu(z) * std::cbrt(a / y50);
        return std::copysign(v, y);
    }
};

// Matlock's cyclic curve for soft clay, written here apart from the engine: pu as for the static
// curve, zr = 6 c b / (gamma b + J c) the depth at which pu reaches 9 c b; p = 0.5 pu (y /
// y50)^(1/3) up to 3 y50; beyond, 0.72 pu at depths of zr and more, while above zr the resistance
// falls along the straight line from 0.72 pu at 3 y50 to 0.72 pu z / zr at 15 y50 and keeps that
// value beyond.
struct CyclicSoftClay {
    SoftClay clay;
    double initial(double z) const { return clay.initial(z); }
    double p(double y, double z) const {
        const double y50 = 2.5 * clay.e50 * clay.b;
        const double a = std::fabs(y);
        const double pu = clay.pu(z);
        const double zr = 6.0 * clay.c * clay.b / (clay.gamma * clay.b + 0.5 * clay.c);
        double v = 0.5 * pu * std::cbrt(a / y50);
        if (a > 3.0 * y50) {
            v = 0.72 * pu;
            if (z < zr) {
                const double residual = 0.72 * pu * z / zr;
                v = a >= 15.0 * y50 ? residual
                                    : v + (a - 3.0 * y50) * (residual - v) / (12.0 * y50);
            }
        }
        return std::copysign(v, y);
    }
};

// Reese's static curve for sand, written here apart from the engine (and with the exact pi): at
// depth z, with alpha = phi/2, beta = 45 + phi/2, K0 = 0.4 and Ka = tan^2(45 - phi/2), the wedge
//   pst = gamma z [K0 z tan phi sin beta / (tan(beta - phi) cos alpha)
//                  + tan beta / tan(beta - phi) (b + z tan beta tan alpha)
//                  + K0 z tan beta (tan phi sin beta - tan alpha) - Ka b],
// the flow psd = Ka b gamma z (tan^8 beta - 1) + K0 b gamma z tan phi tan^4 beta, ps the smaller;
// pu = A ps at yu = 3b/80, pm = B ps at ym = b/60 with Reese's A and B by z/b; between them a
// straight line, below ym the parabola C y^(1/n) through (ym, pm) with n = pm / (m ym), m the
// slope of the straight line; and never above the initial line k z y.
struct ReeseSand {
    double phi_degrees, gamma, k, b;
    double initial(double z) const { return k * z; }
    static double factor(const double* table, double r) {
        const double grid[] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
        if (r >= 6.0) return table[9];
        int i = 1;
        while (grid[i] <= r) ++i;
        return table[i - 1] +
               (table[i] - table[i - 1]) * (r - grid[i - 1]) / (grid[i] - grid[i - 1]);
    }
    double p(double y, double z) const {
        if (z <= 0.0) return 0.0;
        const double phi = phi_degrees * M_PI / 180.0;
        const double alpha = phi / 2.0;
        const double beta = M_PI / 4.0 + phi / 2.0;
        const double k0 = 0.4;
        const double ka = std::pow(std::tan(M_PI / 4.0 - phi / 2.0), 2.0);
        const double tb = std::tan(beta);
        const double pst =
            gamma * z *
            (k0 * z * std::tan(phi) * std::sin(beta) / (std::tan(beta - phi) * std::cos(alpha)) +
             tb / std::tan(beta - phi) * (b + z * tb * std::tan(alpha)) +
             k0 * z * tb * (std::tan(phi) * std::sin(beta) - std::tan(alpha)) - ka * b);
        const double psd = ka * b * gamma * z * (std::pow(tb, 8.0) - 1.0) +
                           k0 * b * gamma * z * std::tan(phi) * std::pow(tb, 4.0);
        const double ps = std::min(pst, psd);
        const double a_static[] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
        const double b_static[] = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
        const double pu = factor(a_static, z / b) * ps;
        const double pm = factor(b_static, z / b) * ps;
        const double ym = b / 60.0;
        const double yu = 3.0 * b / 80.0;
        const double m = (pu - pm) / (yu - ym);
        const double n = pm / (m * ym);
        const double c = pm / std::pow(ym, 1.0 / n);
        const double a = std::fabs(y);
        double v = pu;
        if (a <= ym) {
            v = c * std::pow(a, 1.0 / n);
        } else if (a <= yu) {
            v = pm + m * (a - ym);
        }
        return std::copysign(std::min(v, k * z * a), y);
    }
};

// Solves a * x = r by Gaussian elimination with partial pivoting (a is n x n, row-major).
std::vector<double> solve_dense(std::vector<double> a, std::vector<double> r) {
    const std::size_t n = r.size();
    for (std::size_t col = 0; col < n; ++col) {
        std::size_t piv = col;
        for (std::size_t q = col + 1; q < n; ++q) {
            if (std::fabs(a[q * n + col]) > std::fabs(a[piv * n + col])) piv = q;
        }
        for (std::size_t t = 0; t < n; ++t) std::swap(a[col * n + t], a[piv * n + t]);
        std::swap(r[col], r[piv]);
        for (std::size_t q = col + 1; q < n; ++q) {
            const double f = a[q * n + col] / a[col * n + col];
            if (f == 0.0) continue;
            for (std::size_t t = col; t < n; ++t) a[q * n + t] -= f * a[col * n + t];
            r[q] -= f * r[col];
        }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t col = n; col-- > 0;) {
        double s = r[col];
        for (std::size_t t = col + 1; t < n; ++t) s -= a[col * n + t] * x[t];
        x[col] = s / a[col * n + col];
    }
    return x;
}

// The head deflection of a free-head pile of length L and rigidity EI under a head load H in
// the soil (whose p(y, z) is its curve at depth z, initial(z) a first secant), by finite
// differences on nodes 0..n of spacing h (two imaginary nodes beyond each end carry the free-end
// conditions y'' = 0, EI y''' = H at the head and y'' = y''' = 0 at the tip), the soil as secant
// springs p(y, z) / y iterated to closure.
template <class Soil>
double head_deflection(const Soil& soil, double H, double EI, double L, double h) {
    const int n = static_cast<int>(std::lround(L / h));
    const std::size_t nodes = static_cast<std::size_t>(n) + 1;
    const std::size_t m = nodes + 4;  // unknowns y_-2 .. y_n+2
    std::vector<double> k(nodes);
    for (std::size_t i = 0; i < nodes; ++i) k[i] = soil.initial(i * h);
    std::vector<double> y(nodes, 0.0);
    for (int iteration = 0; iteration < 500; ++iteration) {
        std::vector<double> a(m * m, 0.0);
        std::vector<double> r(m, 0.0);
        const double e = EI / (h * h * h * h);
        for (std::size_t i = 0; i < nodes; ++i) {
            const std::size_t j = i + 2;
            const double row[5] = {e, -4.0 * e, 6.0 * e + k[i], -4.0 * e, e};
            for (std::size_t t = 0; t < 5; ++t) a[i * m + j - 2 + t] = row[t];
        }
        const std::size_t top = nodes;
        a[top * m + 1] = 1.0;  // y'' = 0 at the head
        a[top * m + 2] = -2.0;
        a[top * m + 3] = 1.0;
        a[(top + 1) * m + 0] = -1.0;  // EI y''' = H at the head
        a[(top + 1) * m + 1] = 2.0;
        a[(top + 1) * m + 3] = -2.0;
        a[(top + 1) * m + 4] = 1.0;
        r[top + 1] = 2.0 * h * h * h * H / EI;
        const std::size_t tip = static_cast<std::size_t>(n) + 2;
        a[(top + 2) * m + tip - 1] = 1.0;  // y'' = 0 at the tip
        a[(top + 2) * m + tip] = -2.0;
        a[(top + 2) * m + tip + 1] = 1.0;
        a[(top + 3) * m + tip - 2] = -1.0;  // y''' = 0 at the tip
        a[(top + 3) * m + tip - 1] = 2.0;
        a[(top + 3) * m + tip + 1] = -2.0;
        a[(top + 3) * m + tip + 2] = 1.0;
        const std::vector<double> x = solve_dense(a, r);
        double change = 0.0;
        for (std::size_t i = 0; i < nodes; ++i) {
            const double yi = x[i + 2];
            change = std::max(change, std::fabs(yi - y[i]));
            y[i] = yi;
            // Half the old secant and half the new one, so that the iteration settles.
            if (std::fabs(yi) > 1.0e-9) k[i] = 0.5 * k[i] + 0.5 * soil.p(yi, i * h) / yi;
        }
        if (change < 1.0e-9) break;
    }
    return y[0];
}

// A steel pipe pile 12 in wide (EI = 70 x 29.0E6), 39 ft long on 78 increments of 6 in, free at
// its head and its tip, in soft clay of c = 3 psi, gamma' = 0.025 lb/in^3, E50 = 0.01 from its
// head down, at a spacing of four widths (no group reduction). The generated curves stand at the
// five stations of the layer down to two increments below the tip: 0.1, 120, 240, 360 and
// 479.9 in. With these soil values pu grows linearly to its cap 9 c b at zr = 120, so that the
// curves blended between the stations are the curves at every depth, and the engine's head
// deflection differs from the independent one only by its piecewise-linear curves of 17 points.
TEST(GeneratedCurves, FreeHeadPileInSoftClay) {
    const SoftClay soil{3.0, 0.025, 0.01, 12.0};
    const double EI = 70.0 * 29.0E6;
    for (double H : {4000.0, 8000.0}) {
        SCOPED_TRACE(H);
        std::string input = fixture("pile_in_soft_clay.dat");
        const std::string load = "1 0 0 8000.0 0.0 0.0";
        input.replace(input.find(load), load.size(), "1 0 0 " + std::to_string(H) + " 0.0 0.0");
        RunResult r = run_input("pile_in_soft_clay", input);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_NE(r.errors.find(" READ SOIL DATA....\r\n"), std::string::npos) << r.errors;
        const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
        ASSERT_EQ(blocks.size(), 1u) << r.plot;
        ASSERT_EQ(blocks[0].stations.size(), 79u);
        const double engine = blocks[0].stations[0][1];
        // The independent solution on a mesh twice as fine.
        const double independent = head_deflection(soil, H, EI, 468.0, 3.0);
        EXPECT_NEAR(engine, independent, 0.03 * independent) << engine << " " << independent;
        // The plot file opens with the record of no pressure rows (earth-pressure option 0),
        // then the units and the five generated curves, the first at 0.1 with its 33 points.
        const std::vector<std::string> plot = records(r.plot);
        ASSERT_GE(plot.size(), 3u);
        EXPECT_EQ(plot[0], "            0");
        EXPECT_EQ(plot[1], "            1           5");
        EXPECT_EQ(plot[2], "       0.10    33");
        EXPECT_NE(r.report.find("        P-Y CURVES DATA\r\n"), std::string::npos);
    }
}

// The generated curves of a plot file: their stations (the nearest to depth / h) and the least
// and the largest resistance of each, per unit length as the file holds them.
struct CurveRange {
    int station;
    double least;
    double largest;
};
std::vector<CurveRange> generated_curve_ranges(const std::vector<std::string>& plot, double h) {
    std::vector<CurveRange> curves;
    for (std::size_t i = 0; i + 1 < plot.size(); ++i) {
        const std::vector<double> head = numbers(plot[i]);
        if (head.size() != 2 || head[1] != 33.0 || plot[i].find('.') == std::string::npos) continue;
        CurveRange c{static_cast<int>(std::lround(head[0] / h)), INFINITY, -INFINITY};
        for (std::size_t k = i + 1; k <= i + 33 && k < plot.size(); ++k) {
            const double p = numbers(plot[k]).at(1);
            c.least = std::min(c.least, p);
            c.largest = std::max(c.largest, p);
        }
        curves.push_back(c);
        i += 33;
    }
    return curves;
}

// A free-head steel pipe pile 12 in (0.3048 m) wide, 15 m long on 100 increments of 0.15 m, EI =
// 1.3076E8 mm^4 x 2.0E8 kPa = 26 152 kN m^2, in soft clay of c = 20 kPa, gamma' = 8 kN/m^3, E50 =
// 0.02 under cyclic loading, 150 kN at its head (at four widths' spacing, no group reduction).
// Here y50 = 2.5 x 0.02 x 0.3048 = 0.01524 m, and zr = 6 x 20 x 0.3048 / (8 x 0.3048 + 0.5 x 20)
// = 2.94 m: near the surface the cyclic curves fall from 0.72 pu at 3 y50 towards 0.72 pu z / zr
// at 15 y50, and the generated curve's last point lies at 9.6 y50 = 0.146 m, far below the head
// deflection. Beyond it the curve keeps the resistance of that point: the soil goes on resisting
// the pile, so that the pile deflects with its load, by about what Matlock's curve gives at every
// depth (which falls on to 15 y50; the engine's five curves hold at 9.6 y50 and are blended over
// 3.75 m). At every station the soil reaction lies within the resistances of the curves that act
// there (blended linearly between their stations; none above the first) and opposes the deflection.
TEST(GeneratedCurves, FreeHeadPileInCyclicSoftClayDeflectsWithItsLoad) {
    RunResult r = run_input("pile_in_soft_clay_cyclic", fixture("pile_in_soft_clay_cyclic.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    // It closes: no solution warning, and the plot block holds the result rows.
    EXPECT_EQ(r.report.find("SOLUTION NOT CLOSED"), std::string::npos);
    EXPECT_EQ(r.report.find("MAX ALLOWABLE DEFLECTION EXCEEDED"), std::string::npos);
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    ASSERT_EQ(blocks[0].stations.size(), 101u);
    const double head = blocks[0].stations[0][1];
    EXPECT_GT(head, 0.0);
    const CyclicSoftClay soil{{20.0, 8.0, 0.02, 0.3048}};
    const double independent = head_deflection(soil, 150.0, 26152.0, 15.0, 0.075);
    EXPECT_NEAR(head, independent, 0.20 * independent) << head << " " << independent;

    const double h = 0.15;
    const std::vector<CurveRange> curves = generated_curve_ranges(records(r.plot), h);
    ASSERT_EQ(curves.size(), 5u);
    for (int st = 0; st <= 100; ++st) {
        SCOPED_TRACE(st);
        const std::vector<double>& row = blocks[0].stations[static_cast<std::size_t>(st)];
        const double y = row[1];
        const double p = row[6];
        double least = 0.0;
        double largest = 0.0;
        for (std::size_t i = 0; i + 1 < curves.size(); ++i) {
            const CurveRange& a = curves[i];
            const CurveRange& b = curves[i + 1];
            if (st < a.station || st > b.station) continue;
            const double t = static_cast<double>(st - a.station) / (b.station - a.station);
            least = (1.0 - t) * a.least + t * b.least;
            largest = (1.0 - t) * a.largest + t * b.largest;
            break;
        }
        const double slack = 1.0e-9 * (std::fabs(least) + std::fabs(largest));
        EXPECT_GE(p, least - slack);
        EXPECT_LE(p, largest + slack);
        EXPECT_LE(p * y, 0.0) << p << " " << y;
    }
}

// A steel pipe pile 24 in wide and 0.5 in thick (I = 2549 in^4, E = 29.0E6), 60 ft long on 120
// increments of 6 in, free at its head and its tip, in medium-dense sand above the water table:
// phi = 35 degrees, gamma = 0.0637 lb/in^3 (110 lb/ft^3), k = 90 lb/in^3, at a spacing of four
// widths. The sand is entered as layers of 6 ft down to 24 ft, then 12 ft and the rest, so that
// each layer's five curves stand 1.5 ft apart where the pile bends (the solution blends the
// curves linearly between their stations). The layers below the first measure their resistance
// depth from their equivalent depth, which in uniform sand lies near the true depth of their top
// (its integration in 100 steps puts it a little above: about 2 in at 6 ft), so that the engine
// is a little softer there. The engine's head deflection is compared with that of the classical
// curve at every depth on a mesh twice as fine, for head loads up to a head deflection of about
// 2 per cent of the width.
TEST(GeneratedCurves, FreeHeadPileInSand) {
    const ReeseSand soil{35.0, 0.0637, 90.0, 24.0};
    const double EI = 2549.0 * 29.0E6;
    for (double H : {15000.0, 30000.0, 45000.0}) {
        SCOPED_TRACE(H);
        std::string input = fixture("pile_in_sand.dat");
        const std::string load = "1 0 0 30000.0 0.0 0.0";
        input.replace(input.find(load), load.size(), "1 0 0 " + std::to_string(H) + " 0.0 0.0");
        RunResult r = run_input("pile_in_sand", input);
        ASSERT_EQ(r.status, 0) << r.errors;
        const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
        ASSERT_EQ(blocks.size(), 1u) << r.plot;
        ASSERT_EQ(blocks[0].stations.size(), 121u);
        const double engine = blocks[0].stations[0][1];
        const double independent = head_deflection(soil, H, EI, 720.0, 3.0);
        EXPECT_NEAR(engine, independent, 0.03 * independent) << engine << " " << independent;
        EXPECT_NE(r.report.find("         THE SOIL IS A SAND\r\n"), std::string::npos);
    }
}

// A steel pipe pile 12 in (0.3048 m) wide, 15 m long (EI = 26 152 kN m^2 on 100 increments of
// 0.15 m), free at its head and its tip, at a spacing of four widths, in SI units, its uniform
// soil entered as `layers` layers of the same soil.
std::string si_pipe_pile(double H, int layers, const std::string& soil_type,
                         const std::string& values) {
    std::string input =
        "FREE-HEAD PIPE PILE 12 IN, 15 M, LOAD AT ITS HEAD\r\n"
        "2 0 1 1 0 0 2 0 1 0 0 0 0 0 0\r\n"
        "100 0.15 10.0 1.0E-9 0.0 0.3048 15.0 500 0 0 0\r\n"
        "0.0 15.0 1\r\n0 0 0 0\r\n'STEEL PIPE 12 IN'\r\n304.8 0 0 0 0 0 0 0\r\n"
        "0 0 0 1.3076E8 0 0 0 0 2.0E8 0 0 0\r\n0 0 0.0 0 0 0 0 0 0\r\n'NONE'\r\n0 0\r\n"
        "1\r\n1 0 0 " +
        std::to_string(H) +
        " 0.0 0.0\r\n0\r\n"
        "0.0 1.2192 0.3048 1.0E6 1.0E6 1.0 0 0 0\r\n0 0 0 0 0 0\r\n0\r\n" +
        std::to_string(layers) + " 1 0\r\n";
    for (int k = 0; k < layers; ++k) {
        input += soil_type + " " + std::to_string(15.0 * k / layers) + " " +
                 std::to_string(15.0 * (k + 1) / layers) + "\r\n" + values + "\r\n" + values +
                 "\r\n";
    }
    return input + "0\r\n";
}

// The generator gives each layer five curves, blended linearly between their stations, so that
// one thick layer draws the resistance coarsely near the head, where the pile bends: the soil
// entered as ten layers of 1.5 m (curves 0.375 m apart) lies within 6 per cent of the classical
// curves at every depth (on a mesh twice as fine), and one layer of 15 m (curves 3.75 m apart)
// lies far from them: in sand, whose wedge resistance grows faster than the depth, the blend
// holds more resistance at shallow depth than the sand has, and the head moves far less; in soft
// clay, whose resistance grows more slowly than the depth down to its cap at zr = 2.94 m, it
// holds less, and the head moves more.
struct LayeringCase {
    const char* name;
    bool sand;
    double H;  // head load, kN
    int layers;
    double least;  // the engine's head deflection over the classical one lies in [least, most]
    double most;
};

class PipePileLayering : public ::testing::TestWithParam<LayeringCase> {};

TEST_P(PipePileLayering, HeadDeflectionAgainstTheClassicalCurves) {
    const LayeringCase& c = GetParam();
    const double EI = 1.3076E8 / 999999995904.0 * 2.0E8;
    const double independent =
        c.sand ? head_deflection(ReeseSand{35.0, 18.0, 24400.0, 0.3048}, c.H, EI, 15.0, 0.075)
               : head_deflection(SoftClay{20.0, 8.0, 0.02, 0.3048}, c.H, EI, 15.0, 0.075);
    const std::string input = c.sand ? si_pipe_pile(c.H, c.layers, "4", "18.0 0 35.0 0 24400.0 0")
                                     : si_pipe_pile(c.H, c.layers, "1", "8.0 20.0 0 0.02 0 0");
    RunResult r = run_input("pipe_pile", input, c.name);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 1u) << r.plot;
    ASSERT_EQ(blocks[0].stations.size(), 101u);
    const double ratio = blocks[0].stations[0][1] / independent;
    EXPECT_GE(ratio, c.least) << blocks[0].stations[0][1] << " " << independent;
    EXPECT_LE(ratio, c.most) << blocks[0].stations[0][1] << " " << independent;
}

const LayeringCase kLayering[] = {
    {"SandInTenLayers100kN", true, 100.0, 10, 0.94, 1.06},
    {"SandInOneLayer100kN", true, 100.0, 1, 0.0, 0.75},
    {"SoftClayInTenLayers50kN", false, 50.0, 10, 0.94, 1.06},
    {"SoftClayInOneLayer50kN", false, 50.0, 1, 1.08, 2.0},
};

INSTANTIATE_TEST_SUITE_P(GeneratedCurves, PipePileLayering, ::testing::ValuesIn(kLayering),
                         [](const auto& info) { return std::string(info.param.name); });

// A sand layer whose friction angle is 0 would give curves that are not numbers (no wedge, no
// flow, and the power law divides by them): the run ends at its first station with a message
// naming the layer, the station's depth below the top of the wall and the value, and the wall is
// not solved.
TEST(GeneratedCurves, SandWithoutFrictionEndsTheRun) {
    std::string input = fixture("pile_in_sand.dat");
    const std::string layer2 = "4 72.0 144.0\r\n0.0637 0 35.0 0 90.0 0\r\n0.0637 0 35.0 0 90.0 0";
    input.replace(input.find(layer2), layer2.size(),
                  "4 72.0 144.0\r\n0.0637 0 0.0 0 90.0 0\r\n0.0637 0 0.0 0 90.0 0");
    RunResult r = run_input("sand_without_friction", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string message =
        "     ERROR STOP -- NO P-Y CURVE FOR LAYER  2 (SAND) AT X =      6.01 FT, EXCAVATION SIDE\n"
        "                   FRICTION ANGLE (DEGREES) =  0.0000E+00 MUST BE ABOVE      0.00\n";
    const std::string report = masked(r.report);
    EXPECT_NE(report.find("         AT THE EXCAVATION SIDE\n" + std::string("\n\n") + message),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("     END OF ANALYSIS"), std::string::npos);
    EXPECT_EQ(report.find("     RESULTS\n"), std::string::npos);
    EXPECT_TRUE(plot_blocks(r.plot).empty());
}

// An earth-pressure option below 0 writes no plot record of pressure rows, but the soil block is
// read for the generated curves all the same.
TEST(GeneratedCurves, NegativeEarthPressureOptionWritesNoPressureRecord) {
    std::string input = fixture("pile_in_soft_clay.dat");
    const std::string control = "1 0 1 1 0 0 2 0 1 0 0 0 0 0 0";
    input.replace(input.find(control), control.size(), "1 0 1 1 0 -1 2 0 1 0 0 0 0 0 0");
    RunResult r = run_input("pile_option_below_0", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> plot = records(r.plot);
    ASSERT_GE(plot.size(), 2u);
    EXPECT_EQ(plot[0], "            1           5");
    EXPECT_EQ(plot[1], "       0.10    33");
    EXPECT_EQ(plot_blocks(r.plot).size(), 1u);
}

}  // namespace
}  // namespace korvan_e2e

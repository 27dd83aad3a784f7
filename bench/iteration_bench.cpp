// One iteration of the beam-column solution on a long wall: the soil springs linearised from
// the p-y curves, the forward elimination and the back substitution.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/wall/recursion.h"
#include "engine/wall/soil_springs.h"
#include "include/py_curves.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {
namespace {

constexpr int kStations = 400;  // increments of the wall
constexpr double kH = 0.25;     // m
constexpr double kEI = 2.0e5;   // kN m^2

// A wall of 400 increments with 200 curves of 33 points, one every second station, each
// blended with the next, and a load at the head. The curves soften like those of a soft clay,
// p = -pu tanh(y / y50) for both directions, with the ultimate resistance pu growing with depth.
// The wall is iterated from zero deflection until its springs have settled, as a problem's later
// iterations are.
struct LongWall {
    PyCurveTable curves;
    StationData sd;
    SpecCond sc;
    WorkLoads wl;
    RecursionCoeffs rc;
    CurveLines lines;
    double W[SLOT_ROOM] = {};

    LongWall() {
        for (int j = 1; j <= kStations + 7; ++j) sc.K[j] = 1;
        for (int j = slot_of(0); j <= slot_of(kStations); ++j) sd.EI[j] = kEI;
        sd.Q[slot_of(0)] = 50.0;
        for (int c = 1; c <= MAX_PY_CURVES; ++c) {
            const int station = 2 * (c - 1);
            curves.NPT[c] = JOINED_POINTS;
            curves.CONTD[c] = 1;
            curves.FROM[c] = slot_of(station);
            curves.TO[c] = slot_of(station);
            const double pu = 100.0 + 10.0 * station;
            for (int k = 1; k <= JOINED_POINTS; ++k) {
                const double u = (k - 17) / 16.0;
                const double y = 0.2 * u * std::fabs(u);
                curves.Y[c][k] = y;
                curves.P[c][k] = -pu * std::tanh(y / 0.01) * kH;
            }
        }
        prepare_curve_lines(kStations, MAX_PY_CURVES, curves, lines);
        for (int it = 0; it < 50; ++it) iterate();
    }

    SweepCount iterate() {
        apply_soil_springs(kStations, curves, lines, sd, W, wl);
        forward_elimination(kStations, kH, sd, wl, sc, rc);
        return back_substitution(kStations, rc, 1.0, 1.0e-6, W);
    }
};

void BM_Iteration(benchmark::State& state) {
    static LongWall wall;
    for (auto _ : state) {
        const SweepCount count = wall.iterate();
        benchmark::DoNotOptimize(count);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Iteration);

void BM_SoilSprings(benchmark::State& state) {
    static LongWall wall;
    for (auto _ : state) {
        apply_soil_springs(kStations, wall.curves, wall.lines, wall.sd, wall.W, wall.wl);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_SoilSprings);

void BM_EliminationAndBackSubstitution(benchmark::State& state) {
    static LongWall wall;
    apply_soil_springs(kStations, wall.curves, wall.lines, wall.sd, wall.W, wall.wl);
    for (auto _ : state) {
        forward_elimination(kStations, kH, wall.sd, wall.wl, wall.sc, wall.rc);
        const SweepCount count = back_substitution(kStations, wall.rc, 1.0, 1.0e-6, wall.W);
        benchmark::DoNotOptimize(count);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_EliminationAndBackSubstitution);

}  // namespace
}  // namespace korvan

BENCHMARK_MAIN();

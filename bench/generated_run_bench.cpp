// A whole run of three construction stages whose pressures and p-y curves are all generated from
// the soil layers: each stage's pressure table and report sections, its exchange files written
// and read back, the p-y curves below its excavation, the solution, the report, monitor and plot
// files.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/wallan.h"

namespace {

namespace fs = std::filesystem;

// One stage of a sheet-pile wall of 12 m on 120 increments of 0.1 m (SI), excavated to `depth`
// in 2.5 m of sand over soft clay, with the given struts (depths in m) and earth-pressure option,
// ended by the end key.
std::string stage(int number, double depth, int iopt_ep, const std::string& struts, int count,
                  int end_key) {
    const std::string d = std::to_string(depth);
    return "THREE STAGES, GENERATED PRESSURES AND CURVES, STAGE " + std::to_string(number) +
           "\r\n2 0 1 1 0 " + std::to_string(iopt_ep) + " 2 0 3 0 0 0 0 0 " +
           std::to_string(count) + "\r\n120 0.1 0.5 1.0E-6 " + d +
           " 1.0 12.0 100 0 0 0\r\n"
           "0.0 12.0 1\r\n0 0 0 0\r\n'PZ SHEET PILE, PER METRE OF WALL'\r\n"
           "1000.0 0 0 0 0 0 0 0\r\n0 0 0 2.5E8 0 0 0 0 2.0E8 0 0 0\r\n"
           "0 0 0.0 0 0 0 0 0 0\r\n'NONE'\r\n0 0\r\n0\r\n0\r\n" +
           struts + d +
           " 1.0 1.0 3.0 100.0 1.0 0 0 0\r\n0 0 0 0 0 0\r\n"
           "1\r\n2 10.0 1500.0 0.0 0.0 1.0\r\n"
           "2 1 0\r\n"
           "4 0.0 2.5\r\n18.0 0 32 0 0 0\r\n18.0 0 32 0 0 0\r\n"
           "1 2.5 16.0\r\n17.0 25.0 0 0.01 0 0\r\n17.0 25.0 0 0.01 0 0\r\n" +
           std::to_string(end_key) + "\r\n";
}

const std::string kStrut1 = "1.5 0.01 2.0E8 10.0 0.0 3.0\r\n";
const std::string kStrut2 = "4.5 0.01 2.0E8 10.0 0.0 3.0\r\n";

void BM_ThreeStagesWithGeneratedCurvesAndPressures(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("korvan-stages-" + std::to_string(getpid()));
    fs::create_directories(dir);
    {
        std::ofstream input(dir / "stages.dat", std::ios::binary);
        input << stage(1, 2.5, 2, "", 0, 5) << stage(2, 4.0, 3, kStrut1, 1, 5)
              << stage(3, 6.0, 3, kStrut1 + kStrut2, 2, 0);
        std::ofstream names(dir / "NAMES.dat", std::ios::binary);
        names << "1.0\r\n\r\n\r\n0\r\nstages.dat\r\nstages.out\r\nstages.plt\r\n"
                 "stages.mon\r\nstages.pyf\r\nstages.epf\r\n";
    }
    // The generators' progress records on the standard error stream are not part of the run's
    // files.
    if (std::freopen("/dev/null", "w", stderr) == nullptr) state.SkipWithError("no /dev/null");
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    for (auto _ : state) korvan::WALLAN();
    fs::current_path(home);
    fs::remove_all(dir);
}
BENCHMARK(BM_ThreeStagesWithGeneratedCurvesAndPressures)->Unit(benchmark::kMicrosecond);

}  // namespace

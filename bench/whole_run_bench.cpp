// Whole runs of bundled examples, from the run file to "END OF ANALYSIS": reading the input, the
// echo, the p-y curves generated where the example asks for them, every construction stage
// solved, the report, monitor and plot files written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/wallan.h"

namespace {

namespace fs = std::filesystem;

void run_example(benchmark::State& state, const std::string& input) {
    const fs::path dir = fs::temp_directory_path() / ("korvan-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(KORVAN_EXAMPLES) / input, dir / input,
                  fs::copy_options::overwrite_existing);
    {
        std::ofstream names(dir / "NAMES.dat", std::ios::binary);
        names << "1.0\r\n\r\n\r\n0\r\n"
              << input << "\r\nwall.out\r\nwall.plt\r\nwall.mon\r\nwall.pyf\r\nwall.epf\r\n";
    }
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    for (auto _ : state) korvan::WALLAN();
    fs::current_path(home);
    fs::remove_all(dir);
}

void BM_WholeRunOfTheExample(benchmark::State& state) {
    run_example(state, "anchored_wall_two_stages.dat");
}
BENCHMARK(BM_WholeRunOfTheExample)->Unit(benchmark::kMicrosecond);

// The cantilever wall in soft clay: the generator's curves for 10 stations, their read-back and
// the solution on them. The generator's progress records on the standard error stream go to
// /dev/null.
void BM_WholeRunOfTheSoftClayExample(benchmark::State& state) {
    if (std::freopen("/dev/null", "w", stderr) == nullptr) state.SkipWithError("no /dev/null");
    run_example(state, "cantilever_sheet_pile_soft_clay.dat");
}
BENCHMARK(BM_WholeRunOfTheSoftClayExample)->Unit(benchmark::kMicrosecond);

}  // namespace

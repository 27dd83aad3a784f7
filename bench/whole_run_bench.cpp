// A whole run of the bundled example, from the run file to "END OF ANALYSIS": reading the input,
// the echo, both construction stages solved, the report, monitor and plot files written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/wallan.h"

namespace {

namespace fs = std::filesystem;

void BM_WholeRunOfTheExample(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("korvan-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(KORVAN_EXAMPLES) / "anchored_wall_two_stages.dat",
                  dir / "anchored_wall_two_stages.dat", fs::copy_options::overwrite_existing);
    {
        std::ofstream names(dir / "NAMES.dat", std::ios::binary);
        names << "1.0\r\n\r\n\r\n0\r\nanchored_wall_two_stages.dat\r\nwall.out\r\nwall.plt\r\n"
                 "wall.mon\r\nwall.pyf\r\nwall.epf\r\n";
    }
    const fs::path home = fs::current_path();
    fs::current_path(dir);
    for (auto _ : state) korvan::WALLAN();
    fs::current_path(home);
    fs::remove_all(dir);
}
BENCHMARK(BM_WholeRunOfTheExample)->Unit(benchmark::kMicrosecond);

}  // namespace

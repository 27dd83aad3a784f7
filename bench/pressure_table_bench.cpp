// One pressure table of a generated problem: the 721 rows of a 60 ft profile (one per inch) with
// their thirteen columns, the tabulated surcharge of three loads at every row, the FHWA diagram
// above the excavation, and the pressure exchange file written.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "earth_pressure/epgen.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "earth_pressure/work_array_allocation.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// English units: a wall 60 ft (720 in) long excavated to 20 ft in sand over clay over sand, the
// water 10 ft down behind the wall and 25 ft in front, two supports; a point load, a line load
// and a strip load behind the wall.
void sixty_foot_profile() {
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    SOIL_LAYERS = testing_soil::soil_block({{180.0, SAND, 0.069, 0.0, 32.0},
                                            {240.0, SOFT_CLAY, 0.064, 8.0, 0.0},
                                            {300.0, SAND, 0.072, 0.0, 36.0}},
                                           240.0, 120.0, 300.0);
    SURCH_TABLE = SurchTable{};
    testing_soil::add_surcharge(SURCH_TABLE, 1, 20000.0, 60.0);
    testing_soil::add_surcharge(SURCH_TABLE, 2, 500.0, 120.0);
    testing_soil::add_surcharge(SURCH_TABLE, 3, 10.0, 180.0, 96.0);
}

void BM_PressureTableOfA60FootProfile(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("korvan-pdiag-" + std::to_string(getpid()));
    fs::create_directories(dir);
    RUN_FILES.PRESSURE_TABLE_FILE = (dir / "wall.epf").string();
    sixty_foot_profile();
    int stat = testing_soil::take_pressure_profile_and_arrays(EPCOM, SOIL_LAYERS, 1, 3, 720.0,
                                                              SupportLevels{2, 60.0, 180.0});
    if (stat != 0) state.SkipWithError("no work arrays");
    for (auto _ : state) PDIAG();
    EPFREE(stat);
    fs::remove_all(dir);
}
BENCHMARK(BM_PressureTableOfA60FootProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvan

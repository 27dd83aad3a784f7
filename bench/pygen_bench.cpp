// One generation of p-y curves from a profile of ten soft-clay layers: the profile tables, the
// soil-data section of the report, 50 stations of two 17-point curves each with their report
// rows, and the curve file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/records/text_records.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "soil_curves/pygen.h"

namespace korvan {
namespace {

namespace fs = std::filesystem;

// A sheet-pile wall of 120 increments of 0.1 m with a free height of 3 m, in ten soft-clay
// layers of 1 m whose strength rises from 20 to 65 kPa, SI units, cyclic loading.
void ten_layer_profile() {
    CONTROL = Control{};
    CONTROL.IUNITS = 2;
    CONTROL.IOPT_PY = 2;
    WALL = Wall{};
    WALL.NINCR = 120;
    WALL.HINCR = 0.1;
    WALL.WALL_LENGTH = 12.0;
    derive_wall_constants(WALL);
    SoilLayers& s = SOIL_LAYERS;
    s = SoilLayers{};
    s.HFREE = 3.0;
    s.WA = 1.0;
    s.WP = 1.0;
    s.ZWB = 4.0;
    s.ISTATIC = 0;
    s.NLAYER = 10;
    for (int u = 1; u <= 10; ++u) {
        s.LTYPE[u] = 1;
        s.ZTOP[u] = 3.0 + (u - 1);
        s.THICK[u] = 1.0;
        const double c = 20.0 + 5.0 * (u - 1);
        s.TOP[u] = {18.0, c, 0.0, 0.0, 0.0, 0.0};
        s.BOTTOM[u] = {18.0, c + 5.0, 0.0, 0.0, 0.0, 0.0};
    }
    s.ZTOP[1] = 0.0;
    s.THICK[1] = 4.0;
    SOIL_BLOCK_WIDTHS = {1.0, static_cast<double>(0.3048f), 1};
    PMULT_TABLE = PmultTable{};
}

void BM_GenerationOfATenLayerProfile(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("korvan-pygen-" + std::to_string(getpid()));
    fs::create_directories(dir);
    RUN_FILES.PY_CURVE_FILE = (dir / "wall.pyf").string();
    if (std::freopen("/dev/null", "w", stderr) == nullptr) state.SkipWithError("no /dev/null");
    open_output(CH_REPORT, (dir / "wall.out").string());
    ten_layer_profile();
    for (auto _ : state) {
        SOIL_LAYERS.NCYC = 0.0;
        WALL.XEXC = 0.0;
        benchmark::DoNotOptimize(PYGEN());
    }
    close_channel(CH_REPORT);
    fs::remove_all(dir);
}
BENCHMARK(BM_GenerationOfATenLayerProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace korvan

#include "soil_curves/report/soil_data_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/py_profile.h"
#include "include/soil_layers.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// The lines under "LAYER  1" of a p-y layer of each type code: 9 blanks and the text that names
// its soil (codes 1 to 7, blanks at the end of the stiff-clay texts included; no line for any
// other code), then for cyclic loading (ISTATIC = 0) and a code of 5 or less, codes below 1
// included, 9 blanks and "              CYCLIC MODEL".
TEST(SoilDataSection, LayerLinesByType) {
    const std::string cyclic = "         " + std::string(14, ' ') + "CYCLIC MODEL";
    struct Case {
        int type;
        int istatic;
        Lines lines;
    } cases[] = {
        {1, 1, {"         THE SOIL IS A SOFT CLAY"}},
        {1, 0, {"         THE SOIL IS A SOFT CLAY", cyclic}},
        {2, 1, {"         THE SOIL IS A STIFF CLAY WITH FREE WATER      "}},
        {3, 0, {"         THE SOIL IS A STIFF CLAY WITHOUT FREE WATER   ", cyclic}},
        {4, 0, {"         THE SOIL IS A SAND", cyclic}},
        {5, 1, {"         THE SOIL IS A SILT"}},
        {6, 0, {"         THE LAYER IS ROCK"}},
        {7, 0, {"         THE LAYER IS WEAK ROCK"}},
        {0, 0, {cyclic}},
        {8, 0, {}},
    };
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    SETUNITS(1);
    SOIL_LAYERS = SoilLayers{};
    GAMMA_CURVE = GammaCurve{};
    STRENGTH_CURVE = StrengthCurve{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PY_LAYERS = PyLayers{};
        PY_LAYERS.NPYL = 1;
        PY_LAYERS.PY_LAYER_TYPES[1] = c.type;
        SOIL_LAYERS.ISTATIC = c.istatic;
        ChannelFiles files;
        write_soil_data_section(CH_REPORT);
        const Lines rep = files.report();
        const auto layer = std::find(rep.begin(), rep.end(), "         LAYER  1");
        ASSERT_NE(layer, rep.end());
        const auto end = std::find(layer + 1, rep.end(), "");
        EXPECT_EQ(Lines(layer + 1, end), c.lines);
    }
}

}  // namespace
}  // namespace korvan

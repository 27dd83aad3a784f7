#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "earth_pressure/epgen.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "engine/records/test_channel_files.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

using testing_files::Lines;

// A wall of 120 in (English units) excavated to 60 in in sand of 0.07 pci and 30 degrees from 0
// to 240 in, dry; the table written to a scratch file of its own.
class Pdiag : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        SURCH_TABLE = SurchTable{};
        SOIL_LAYERS =
            testing_soil::soil_block({{240.0, SAND, 0.07, 0.0, 30.0}}, 60.0, 1000.0, 1000.0);
        RUN_FILES.PRESSURE_TABLE_FILE = file_.path();
    }
    void TearDown() override { testing_soil::free_work_arrays(); }

    // The generation's values for the option, the table built and written.
    Lines table(int iopt) {
        EXPECT_EQ(testing_soil::take_pressure_profile_and_arrays(EPCOM, SOIL_LAYERS, 1, iopt, 120.0,
                                                                 SupportLevels{1, 24.0, 24.0}),
                  0);
        PDIAG();
        return testing_files::split_records(file_.contents());
    }

  private:
    testing_files::ScratchFile file_{"", false};
};

// The count of the rows down to the wall tip, 1 + 60 + 60, then all 241 rows of the profile, each
// of thirteen fields 1X, E12.5. At 1 in: active and load Ka * 0.07 = 0.023333, passive
// 3 * 0.07 = 0.21, at rest 0.5 * 0.07 = 0.035.
TEST_F(Pdiag, ExchangeFileLayout) {
    const Lines rec = table(2);
    ASSERT_EQ(rec.size(), 242u);
    EXPECT_EQ(rec[0], "          121");
    std::string zeros;
    for (int c = 0; c < 13; ++c) zeros += "  0.00000E+00";
    EXPECT_EQ(rec[1], zeros);
    EXPECT_EQ(rec[2],
              "  0.10000E+01  0.23333E-01  0.23333E-01  0.00000E+00  0.21000E+00  0.35000E-01"
              "  0.23333E-01  0.00000E+00  0.00000E+00  0.00000E+00  0.00000E+00  0.23333E-01"
              "  0.00000E+00");
    for (std::size_t i = 1; i < rec.size(); ++i) ASSERT_EQ(rec[i].size(), 169u) << i;
    EXPECT_EQ(rec[241].substr(0, 13), "  0.24000E+03");
}

// Under option 3 the rows above the excavation level carry the diagram, and every row is written
// once, in depth order: one support at 24 in under 60 in of sand, the bottom ramp from
// 16 + 20 = 36 in to 60 in, which the row at the excavation level ends with 0.
TEST_F(Pdiag, DiagramRowsWrittenOnceInDepthOrder) {
    const Lines rec = table(3);
    ASSERT_EQ(rec.size(), 242u);
    double previous = -1.0;
    for (std::size_t i = 1; i < rec.size(); ++i) {
        const double depth = std::strtod(rec[i].substr(0, 13).c_str(), nullptr);
        EXPECT_EQ(depth, static_cast<double>(i - 1));
        EXPECT_GT(depth, previous);
        previous = depth;
    }
    // Column 2 at 24 in (in the constant part) is 1.95 PATOT / H, PATOT = 0.5 Ka 0.07 60^2 = 42:
    // 1.365; at the excavation level 0.
    EXPECT_EQ(rec[25].substr(13, 13), "  0.13650E+01");
    EXPECT_EQ(rec[61].substr(13, 13), "  0.00000E+00");
    // Below it the layer's pressure at the stress of the excavation level: Ka 0.07 60 = 1.4.
    EXPECT_EQ(rec[62].substr(13, 13), "  0.14000E+01");
}

}  // namespace
}  // namespace korvan

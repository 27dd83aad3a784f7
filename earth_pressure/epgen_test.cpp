#include "earth_pressure/epgen.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "earth_pressure/soil_input.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/test_support.h"
#include "earth_pressure/work_array_allocation.h"
#include "engine/records/test_channel_files.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/soil_types.h"
#include "include/unit_labels.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

const std::string kFrame = blanks(6) + std::string(50, '*');

// A generated problem in English units: a 240 in free height over two sand layers of 240 in,
// widths 36 and 12, water at 300 in behind the wall and 480 in in front, report and monitor
// file as outputs.
class Epgen : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        SETUNITS(1);
        WALL = Wall{};
        SOIL_LAYERS = SoilLayers{};
        SURCH_TABLE = SurchTable{};
        EPCOM = Epcom{};
        EPCOM.IOPT_EP = 2;
        EPCOM.WALL_LENGTH = 480.0;
        SoilLayers& s = SOIL_LAYERS;
        s.HFREE = 240.0;
        s.WA = 36.0;
        s.WP = 12.0;
        s.ZWB = 300.0;
        s.ZWE = 480.0;
        s.FMOD = 1.0;
        layer(SAND, 0.0, 240.0, 0.07, 0.0, 30.0);
        layer(SAND, 240.0, 240.0, 0.07, 0.0, 30.0);
        release();
        files_.emplace(std::initializer_list<int>{CH_REPORT, CH_MONITOR});
        RUN_FILES.PRESSURE_TABLE_FILE = table_file_.path();
    }
    void TearDown() override {
        files_.reset();
        release();
    }
    static void release() { testing_soil::free_work_arrays(); }
    static void layer(int type, double top, double thick, double gam, double c, double phi) {
        testing_soil::add_layer(SOIL_LAYERS, type, top, thick, gam, c, phi);
    }
    static void surcharge(int type, double q, double sx, double sb, double sz, double fac) {
        testing_soil::add_surcharge(SURCH_TABLE, type, q, sx, sb, sz, fac);
    }
    // The steps of EPGEN up to its echo.
    static void echo() {
        take_soil_record(EPCOM, SOIL_LAYERS, CONTROL.IUNITS);
        take_input_layers(EPCOM, SOIL_LAYERS);
        split_sublayers(EPCOM, SOIL_LAYERS.ZTOP[1], SOIL_LAYERS.FMOD);
        locate_excavation_and_water(EPCOM);
        OUTPT();
    }
    Lines report() { return files_->records(CH_REPORT); }
    Lines monitor() { return files_->records(CH_MONITOR); }

    // The lines of the report from the one that is `first` on, `count` of them.
    static Lines section(const Lines& rep, const std::string& first, std::size_t count) {
        for (std::size_t i = 0; i < rep.size(); ++i) {
            if (rep[i] != first) continue;
            const std::size_t end = i + count < rep.size() ? i + count : rep.size();
            return Lines(rep.begin() + static_cast<long>(i), rep.begin() + static_cast<long>(end));
        }
        return {};
    }

    // PRESSURE_TABLE_FILE as the generation leaves it.
    Lines table_file() const { return testing_files::split_records(table_file_.contents()); }

  private:
    std::optional<ChannelFiles> files_;
    testing_files::ScratchFile table_file_{"", false};
};

// English units: the free height 240 in and the water tables in feet, the widths in inches.
TEST_F(Epgen, WallInformation) {
    echo();
    const Lines rep = report();
    const Lines expected = {
        "",
        "",
        "",
        kFrame,
        "      *                WALL INFORMATION                *",
        kFrame,
        "",
        "",
        "      FREE HEIGHT OF WALL                    =  2.000E+01 FT",
        "      WIDTH FOR EARTH PRESSURE, WA           =  3.600E+01 IN",
        "      WIDTH FOR SOIL RESISTANCE, WP          =  1.200E+01 IN",
        "      DEPTH TO THE WATER TABLE AT BACKFILL   =  2.500E+01 FT",
        "      DEPTH TO THE WATER TABLE AT EXCAVATION =  4.000E+01 FT",
        "      UNIT WEIGHT OF WATER                   =  3.600E-02 LBS/IN**3",
        "      SLOPE OF THE BACKFILL (deg.)           =  0.000E+00",
        "      SLOPE OF THE EXCAVATION GROUND (deg.)  =  0.000E+00",
        "      MODIFICATION FOR ACTIVE EARTH PRESSURE =  1.000E+00",
        "",
    };
    ASSERT_GE(rep.size(), expected.size());
    EXPECT_EQ(Lines(rep.begin(), rep.begin() + static_cast<long>(expected.size())), expected);
}

TEST_F(Epgen, AdjustmentLineWithIadjei) {
    WALL.IADJEI = 1;
    echo();
    const Lines rep = report();
    ASSERT_GE(rep.size(), 19u);
    EXPECT_EQ(rep[17], "");
    EXPECT_EQ(rep[18], "      * ADJUST SECTION PROPERTIES BASED ON WA=WP");
}

// A strip, then a point load, then a load of type 4: the strip and the point load are echoed;
// the single surcharge of the layer forces is the point load, with the strip's width kept.
TEST_F(Epgen, SurchargeInformation) {
    SOIL_LAYERS.QU = 0.5;
    surcharge(3, 100.0, 60.0, 24.0, 6.0, 1.5);
    surcharge(1, 500.0, 30.0, 0.0, 0.0, 1.0);
    surcharge(4, 700.0, 10.0, 0.0, 0.0, 1.0);
    echo();
    const Lines expected = {
        kFrame,
        "      *              SURCHARGE INFORMATION             *",
        kFrame,
        "",
        "",
        "      UNIFORM SURFACE PRESSURE     = 5.000E-01 LBS/IN**2",
        "",
        "      SURCHARGE LOADING NO.        =          1",
        "      STRIP LOAD                   =  0.100E+03 LBS/IN**2",
        "      WIDTH OF THE STRIP LOAD      =  0.240E+02 IN",
        "      HORIZONTAL DISTANCE BETWEEN  =  0.600E+02 IN",
        "      WALL AND MIDDLE OF STRIP WIDTH          ",
        "      VERTICAL DISTANCE BETWEEN    =  0.600E+01 IN",
        "      THE WALL AND SURCHARGE         ",
        "      FACTOR FOR SURCHARGE LOAD    =  0.150E+01",
        "",
        "",
        "      SURCHARGE LOADING NO.        =          2",
        "      POINT LOAD                   =  0.500E+03 LBS",
        "      HORIZONTAL DISTANCE BETWEEN  =  0.300E+02 IN",
        "      THE WALL AND SURCHARGE         ",
        "      VERTICAL DISTANCE BETWEEN    =  0.000E+00 IN",
        "      THE WALL AND SURCHARGE         ",
        "      FACTOR FOR SURCHARGE LOAD    =  0.100E+01",
        "",
        "",
        "",
        kFrame,
        "      *                SOIL INFORMATION                *",
    };
    const Lines rep = report();
    EXPECT_EQ(section(rep, "      *              SURCHARGE INFORMATION             *", 28),
              Lines(expected.begin() + 1, expected.end()));
    EXPECT_EQ(EPCOM.QSTRIP, 0.0);
    EXPECT_EQ(EPCOM.QLINE, 0.0);
    EXPECT_EQ(EPCOM.QPOINT, 500.0);
    EXPECT_EQ(EPCOM.XL, 30.0);
    EXPECT_EQ(EPCOM.BSTRIP, 24.0);
}

// Without tabulated surcharges the single surcharge of the soil record stays.
TEST_F(Epgen, SingleSurchargeOfTheSoilRecord) {
    SOIL_LAYERS.QLINE = 40.0;
    SOIL_LAYERS.XL = 12.0;
    echo();
    EXPECT_EQ(EPCOM.QLINE, 40.0);
    EXPECT_EQ(EPCOM.XL, 12.0);
}

// The sub-layers 0..240, 240..300 and 300..480 in feet.
TEST_F(Epgen, SoilInformation) {
    echo();
    const Lines expected = {
        "      *                SOIL INFORMATION                *",
        kFrame,
        "",
        "",
        "                TOTAL   COHESION/       TOTAL UNIT",
        "       LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP",
        "       NO.      FT        PSI       DEG     PCI     T OR F   FT",
        "         1     20.0       0.0      30.0    0.070     T      0.00",
        "         2      5.0       0.0      30.0    0.070     T     20.00",
        "         3     15.0       0.0      30.0    0.070     T     25.00",
    };
    const Lines rep = report();
    EXPECT_EQ(section(rep, expected[0], 20), expected);
}

// A unit code other than 1 and 2: the lengths as entered with the generic label, and the soil
// section's heading alone.
TEST_F(Epgen, OtherUnitCode) {
    CONTROL.IUNITS = 3;
    SETUNITS(0);
    echo();
    const Lines rep = report();
    EXPECT_EQ(rep[8], "      FREE HEIGHT OF WALL                    =  2.400E+02  L");
    EXPECT_EQ(rep[9], "      WIDTH FOR EARTH PRESSURE, WA           =  3.600E+01  L");
    EXPECT_EQ(rep[13], "      UNIT WEIGHT OF WATER                   =  3.600E-02   F/ L**3");
    ASSERT_GE(rep.size(), 4u);
    EXPECT_EQ(
        Lines(rep.end() - 4, rep.end()),
        (Lines{kFrame, "      *                SOIL INFORMATION                *", kFrame, ""}));
}

using EpgenDeathTest = Epgen;

// No sub-layer at the excavation depth: stop 1 after the echo; more than twenty: stop 2.
TEST_F(EpgenDeathTest, StopsAfterTheEcho) {
    SOIL_LAYERS.HFREE = 600.0;  // below the profile
    EXPECT_EXIT(echo(), ::testing::ExitedWithCode(1), "");
    SOIL_LAYERS = SoilLayers{};
    SOIL_LAYERS.HFREE = 5.0;
    SOIL_LAYERS.ZWB = 1000.0;
    for (int k = 0; k < 20; ++k) layer(SAND, 10.0 * k, 10.0, 0.07, 0.0, 30.0);
    EXPECT_EXIT(echo(), ::testing::ExitedWithCode(2), "");
}

// The whole generation: arrays of 2000 rows (480 steps and 10 are fewer), the tables of
// stresses, coefficients and forces, and the pressure table of 481 rows, one per inch of the
// 480 in wall. The sand sub-layer above the excavation, 240 in of unit weight 0.07 with
// Ka = 1/3: PA2 = 0.5 * (1/3) * 0.07 * 240^2 = 672 at 160 in (13.33 ft).
TEST_F(Epgen, StressesCoefficientsAndForces) {
    EXPECT_EQ(EPGEN(), 0);
    EXPECT_TRUE(work_array_allocated(1));
    EXPECT_EQ(WORK_ARRAYS.W01.size(), 2001u);
    const Lines rep = report();
    EXPECT_EQ(section(rep, "      *            EFFECTIVE OVERBURDEN STRESS         *", 9),
              (Lines{"      *            EFFECTIVE OVERBURDEN STRESS         *", kFrame, "",
                     "                DEPTH                     STRESS       ",
                     "                FT                        LBS/IN**2",
                     "             0.000E+00                  0.000E+00",
                     "             2.000E+01                  1.680E+01",
                     "             2.500E+01                  2.100E+01", ""}));
    EXPECT_EQ(section(rep,
                      "        LAYER         ACTIVE EARTH     PASSIVE EARTH(*)  OPTIONAL "
                      "EARTH(**)",
                      4)
                  .size(),
              4u);
    EXPECT_EQ(
        section(rep, "      *      ACTIVE EARTH PRESSURE OF EACH LAYER       *", 9),
        (Lines{"      *      ACTIVE EARTH PRESSURE OF EACH LAYER       *", kFrame, "",
               "       LAYER     PA1     Z1        PA2     Z2        PA3     Z3        PA4",
               "        NO     LBS/IN    FT      LBS/IN    FT      LBS/IN    FT      LBS/IN",
               "         1       0.00  10.00     672.00  13.33       0.00   0.00       0.00"}));
    const Lines table = table_file();
    ASSERT_EQ(table.size(), 482u);
    EXPECT_EQ(table[0], "          481");
}

// A profile that needs more rows than the engine takes (2E7 in, one row per inch): the memory
// for the arrays is short, and the generation returns its status after the echo.
TEST_F(Epgen, ArraysThatCannotBeHad) {
    SOIL_LAYERS.THICK[2] = 2.0e7;
    EXPECT_EQ(EPGEN(), WORK_STAT_NO_MEMORY);
    EXPECT_FALSE(work_array_allocated(21));
    const Lines rep = report();
    ASSERT_FALSE(rep.empty());
    // The last sub-layer from 300 in to 2E7 + 240 in: 19999940 in = 1666661.7 ft.
    EXPECT_EQ(rep.back(), "         31666661.7       0.0      30.0    0.070     T     25.00");
}

// The excavation at the top of the soil: the force table has its heading only, no water
// section, and the net force of 0 is warned about on the standard error stream and the report.
TEST_F(Epgen, ExcavationAtTheTopOfTheSoil) {
    SOIL_LAYERS.HFREE = 0.0;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(EPGEN(), 0);
    const std::string errors = ::testing::internal::GetCapturedStderr();
    const Lines warning = {"", "", "     Net active pressure is negative.", ""};
    EXPECT_EQ(errors, testing_files::crlf_lines(warning));
    const Lines rep = report();
    Lines expected = {
        "        NO     LBS/IN    FT      LBS/IN    FT      LBS/IN    FT      LBS/IN"};
    expected.insert(expected.end(), warning.begin(), warning.end());
    EXPECT_EQ(section(rep, expected[0], 5), expected);
}

// Sand above the excavation under a backfill sloping as steeply as its friction angle: the
// warning stands on the monitor file and in the report before the sub-layer's row. The water
// table at 120 in lies inside the first layer: the sand from 120 in takes the water triangle
// 0.5 * 0.036 * 120^2 = 259.20.
TEST_F(Epgen, SlopeWarningAndWaterForces) {
    SOIL_LAYERS.BETAB = 30.0;
    SOIL_LAYERS.ZWB = 120.0;
    EPGEN();
    const Lines warning = {"", "", "**** WARNING ******",
                           "THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE 'INTERNAL FRICTION "
                           "ANGLE OF SAND."};
    Lines twice = warning;
    twice.insert(twice.end(), warning.begin(), warning.end());
    EXPECT_EQ(monitor(), twice);
    const Lines rep = report();
    const std::string row1 = "           1          3.333E-01         3.000E+00         0.000E+00";
    const Lines coefficients =
        section(rep, "         NO.          COEFFICIENT       COEFFICIENT       COEFFICIENT  ", 10);
    ASSERT_EQ(coefficients.size(), 10u);
    EXPECT_EQ(Lines(coefficients.begin() + 1, coefficients.begin() + 10),
              (Lines{warning[0], warning[1], warning[2], warning[3], row1, warning[0], warning[1],
                     warning[2], warning[3]}));
    EXPECT_EQ(section(rep, "      *      ACTIVE WATER PRESSURE OF EACH LAYER       *", 7),
              (Lines{"      *      ACTIVE WATER PRESSURE OF EACH LAYER       *", kFrame, "",
                     "       LAYER    PW1     Z1       PW2      Z2                ",
                     "        NO     LBS/IN  FT       LBS/IN   FT ", "",
                     "       2       0.00  15.00     259.20  16.67"}));
}

}  // namespace
}  // namespace korvan

#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>

#include "earth_pressure/test_support.h"
#include "earth_pressure/work_array_allocation.h"
#include "engine/problem_steps.h"
#include "engine/records/test_channel_files.h"
#include "engine/wall/station_model.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/stations.h"
#include "include/unit_labels.h"
#include "include/work_arrays.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

// The generator of the tests: it has written the pressure table file already and only takes the
// work arrays, as the earth-pressure generator does.
int table_already_written() {
    int stat = 0;
    EPALLOC(MIN_WORK_ROWS, stat);
    return stat;
}

// A row of PRESSURE_TABLE_FILE: depth, column 2 (dropped by the read-back), then columns 3 to 13.
std::string table_row(double depth, double c3, double c4, double c5, double c6, double c12,
                      double c7 = 0.0) {
    std::string s;
    char field[32];
    for (double v : {depth, 99.0, c3, c4, c5, c6, c7, 0.0, 0.0, 0.0, 0.0, c12, 0.0}) {
        std::snprintf(field, sizeof field, " %12.5E", v);
        s += field;
    }
    return s;
}

// Rows 12 in apart from 0 to 240 with the columns 3 to 6 = 1, 2, 10, 3 and 12 = 5.
Lines even_table() {
    Lines rows;
    for (int k = 0; k <= 20; ++k) rows.push_back(table_row(12.0 * k, 1.0, 2.0, 10.0, 3.0, 5.0));
    return rows;
}

// A wall of 20 increments of 12 in (English units) with its excavation at 10 increments, the
// report and the plot file as outputs.
class EarthPressureStep : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        CONTROL.IOPT_PY = 0;
        WALL = Wall{};
        WALL.NINCR = 20;
        WALL.HINCR = 12.0;
        WALL.XEXC = 120.0;
        WALL.WIDTH = 12.0;
        WALL.WALL_LENGTH = 240.0;
        derive_wall_constants(WALL);
        SETUNITS(1);
        STATION_DATA = StationData{};
        SURCH_TABLE = SurchTable{};
        SOIL_BLOCK_WIDTHS = SoilBlockWidths{};
        EPCOM.WALL_LENGTH = 240.0;
        files_.emplace(std::initializer_list<int>{CH_REPORT, CH_PLOT});
        release();
    }
    void TearDown() override {
        files_.reset();
        release();
    }
    static void release() { testing_soil::free_work_arrays(); }
    StepEnd run(int iopt_ep, const Lines& input) {
        CONTROL.IOPT_EP = iopt_ep;
        files_->input(input);
        return read_earth_pressure_with(table_already_written);
    }
    const std::string& file(const Lines& lines) { return files_->file(lines); }
    void table_file(const Lines& rows) {
        Lines lines = {" " + std::to_string(rows.size())};
        lines.insert(lines.end(), rows.begin(), rows.end());
        RUN_FILES.PRESSURE_TABLE_FILE = files_->file(lines);
    }
    Lines report() { return files_->records(CH_REPORT); }
    Lines plot() { return files_->records(CH_PLOT); }
    void restart_plot() { files_->restart(CH_PLOT); }
    void restart_report() { files_->restart(CH_REPORT); }
    static double q(int station) { return STATION_DATA.Q[slot_of(station)]; }

    // The soil block of a generated table: the free height, WA, WP, no water, one sand layer
    // 0..480 with a subgrade modulus of 100.5 at its top.
    static Lines soil_block(double wa, double wp) {
        return {"120 " + std::to_string(wa) + " " + std::to_string(wp) + " 1000 1000 1 0 0 0",
                "0 0 0 0 0 0",
                "0",
                "1 1 0",
                "4 0 480",
                "0.07 0 30 0 100.5 0",
                "0.07 0 30 0 100.5 0"};
    }

  private:
    std::optional<ChannelFiles> files_;
};

const std::string kSpecifiedHeading[] = {
    "",
    "",
    blanks(6) + std::string(50, '*'),
    "      *        SPECIFIED ACTIVE EARTH PRESSURE         *",
    blanks(6) + std::string(50, '*'),
    "",
    "",
    "         DEPTH         ACTIVE EARTH PRESSURE",
    "          IN                  LBS/IN",
    "        --------       ------------------------",
};

// Rows (0, 0) and (120, 12) on h = 12: the pressure at station s is 1.2 s, the load 1.2 s * 12 =
// 14.4 s at stations 1 to 10; station 11 lies beyond the last row and takes nothing.
TEST_F(EarthPressureStep, SpecifiedTableLoadsTheStations) {
    ASSERT_EQ(run(1, {"2", "0 0", "120 12"}), StepEnd::Go);
    for (int s = 1; s <= 10; ++s) EXPECT_NEAR(q(s), 14.4 * s, 1.0e-12) << s;
    EXPECT_EQ(q(0), 0.0);
    EXPECT_EQ(q(11), 0.0);
    Lines expected(std::begin(kSpecifiedHeading), std::end(kSpecifiedHeading));
    expected.push_back(blanks(5) + " 0.00000E+00" + blanks(8) + " 0.00000E+00");
    expected.push_back(blanks(5) + " 1.20000E+02" + blanks(8) + " 1.20000E+01");
    EXPECT_EQ(report(), expected);
    // The count record of the two rows shown, then each row: depth, load pressure, the load
    // pressure again in the place of column 12, and the six columns the table does not have.
    const std::string zero = "   0.00000E+00";
    std::string six;
    for (int k = 0; k < 6; ++k) six += zero;
    EXPECT_EQ(plot(), (Lines{" " + blanks(11) + "2" + blanks(11) + "1", zero + zero + zero + six,
                             "   0.12000E+03   0.12000E+02   0.12000E+02" + six}));
    EXPECT_EQ(RUN_STATE.PRINT_STEP, 1);
    EXPECT_EQ(RUN_STATE.PRINTED_ROWS, 2);
    EXPECT_EQ(WORK_ARRAYS.W01[2], 0.0);
}

// A point load of 100 at 5 from a wall of free height 10, samples 1 apart (wall length 200): at
// depth 4.5 its pressure is 1.77*100*0.25*0.16/(100*0.41^3) = 1.0272631 (sample 4); times the
// pressure width 12 it joins the specified 2.0: W02 = (2 + 12.327157) * 12.
TEST_F(EarthPressureStep, SpecifiedTableGainsTheSurcharge) {
    EPCOM.H = 10.0;
    EPCOM.WALL_LENGTH = 200.0;
    SURCH_TABLE.NSURCH = 1;
    SURCH_TABLE.ISTYPE[1] = 1;
    SURCH_TABLE.SQ[1] = 100.0;
    SURCH_TABLE.SX[1] = 5.0;
    SURCH_TABLE.SFAC[1] = 1.0;
    SOIL_BLOCK_WIDTHS.EP_WIDTH = 12.0;
    ASSERT_EQ(run(1, {"2", "0 0", "4.5 2"}), StepEnd::Go);
    const WorkArrays& w = WORK_ARRAYS;
    EXPECT_EQ(w.W17[1], 0.0);
    EXPECT_NEAR(w.W17[2], 12.327157, 1.0e-5);
    EXPECT_EQ(w.W18[2], 2.0);
    EXPECT_NEAR(w.W02[2], (2.0 + 12.327157) * 12.0, 1.0e-4);
}

// Rows out of depth order, a row at 120 in before a row at 0: the last row's depth gave the
// stations no load at all. The run ends after the echo of the row that lies above the one before,
// with no load on any station; rows at one depth (a step in the pressure) are in order.
TEST_F(EarthPressureStep, SpecifiedRowsOutOfOrderEndTheRun) {
    EXPECT_EQ(run(1, {"3", "120 12", "0 0", "240 24"}), StepEnd::EndAnalysis);
    Lines expected(std::begin(kSpecifiedHeading), std::end(kSpecifiedHeading));
    expected.push_back(blanks(5) + " 1.20000E+02" + blanks(8) + " 1.20000E+01");
    expected.push_back(blanks(5) + " 0.00000E+00" + blanks(8) + " 0.00000E+00");
    expected.push_back("");
    expected.push_back("");
    expected.push_back(
        "     ERROR STOP -- SPECIFIED PRESSURE ROWS NOT IN ORDER: ROW    2 LIES ABOVE ROW    1");
    EXPECT_EQ(report(), expected);
    EXPECT_TRUE(plot().empty());
    for (int s = 0; s <= 20; ++s) EXPECT_EQ(q(s), 0.0) << s;

    release();
    restart_report();
    restart_plot();
    ASSERT_EQ(run(1, {"3", "0 0", "60 6", "60 12"}), StepEnd::Go);
    EXPECT_NEAR(q(4), 4.8 * 12.0, 1.0e-12);  // 48 in: 6 * 48 / 60, times h
}

TEST_F(EarthPressureStep, MoreSpecifiedRowsThanTheArraysHold) {
    EXPECT_EQ(run(1, {"2001"}), StepEnd::EndAnalysis);
    Lines expected(std::begin(kSpecifiedHeading), std::end(kSpecifiedHeading));
    for (const char* l : {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}) {
        expected.push_back(l);
    }
    EXPECT_EQ(report(), expected);
}

// A table reaching below station N + 3 (here 600/12 = station 50 of a wall of 20 increments)
// ends the run: the stations below have no place in the station arrays.
TEST_F(EarthPressureStep, TableReachingBelowTheWallEndsTheRun) {
    EXPECT_EQ(run(1, {"2", "0 0", "600 10"}), StepEnd::EndAnalysis);
    const Lines rep = report();
    ASSERT_GE(rep.size(), 3u);
    EXPECT_EQ(
        rep.back(),
        "     ERROR STOP -- PRESSURE TABLE REACHES STATION          50 BELOW STATION          "
        "23");
}

// Work arrays still allocated (status 151): the run ends with the status in the report, before
// any row of the table.
TEST_F(EarthPressureStep, ArraysThatCannotBeHadEndTheRun) {
    int stat = 0;
    EPALLOC(10, stat);
    EXPECT_EQ(run(1, {"2", "0 0", "120 12"}), StepEnd::EndAnalysis);
    EXPECT_EQ(
        report(),
        (Lines{"", "",
               "     ERROR STOP -- NO STORAGE FOR THE PRESSURE TABLE, ALLOCATION STATUS  151"}));
}

TEST_F(EarthPressureStep, NoEarthPressure) {
    EXPECT_EQ(run(0, {}), StepEnd::Go);
    EXPECT_EQ(plot(), (Lines{" " + blanks(11) + "0"}));
    EXPECT_TRUE(report().empty());
    restart_plot();
    EXPECT_EQ(run(-1, {}), StepEnd::Go);
    EXPECT_TRUE(plot().empty());
}

// A generated table of the even rows: rows down to the
// excavation at 120 are scaled by WA = 2, deeper ones by WP = 3. Loads: 5 * 2 * 12 = 120 per
// station down to station 10, 5 * 3 * 12 = 180 from 11 on; station 10 (at 120 exactly) takes
// WA.
TEST_F(EarthPressureStep, GeneratedTableScaledByTheWidths) {
    table_file(even_table());
    ASSERT_EQ(run(2, soil_block(2.0, 3.0)), StepEnd::Go);
    for (int s = 1; s <= 10; ++s) EXPECT_DOUBLE_EQ(q(s), 120.0) << s;
    for (int s = 11; s <= 20; ++s) EXPECT_DOUBLE_EQ(q(s), 180.0) << s;
    const WorkArrays& w = WORK_ARRAYS;
    EXPECT_EQ(w.W18[11], 2.0);  // row 11 at 120: WA
    EXPECT_EQ(w.W18[12], 3.0);  // row 12 at 132: WP
    EXPECT_EQ(w.W08[12], 15.0);
    EXPECT_EQ(SOIL_BLOCK_WIDTHS.EP_WIDTH, 3.0);
    // The banner and the heading with the depth in feet; 21 rows are all shown.
    const Lines rep = report();
    ASSERT_EQ(rep.size(), 28u);
    EXPECT_EQ(rep[0], "");
    EXPECT_EQ(rep[2], "     * GENERATED TRIANGULAR-DISTRIBUTION EARTH PRESSURE");
    EXPECT_EQ(rep[5], blanks(9) + "FT " + blanks(17) + " LBS/IN");
    EXPECT_EQ(rep[7], blanks(5) + " 0.00000E+00" + blanks(8) + " 1.00000E+01");
    EXPECT_EQ(rep.back(), blanks(5) + " 2.00000E+01" + blanks(8) + " 1.50000E+01");
    EXPECT_EQ(RUN_STATE.PRINTED_ROWS, 21);
}

// A table file that counts more rows than the arrays hold (2000) ends the run; the count is not
// taken and no row is read.
TEST_F(EarthPressureStep, GeneratedTableLongerThanTheArrays) {
    RUN_FILES.PRESSURE_TABLE_FILE = file({" 2001", table_row(0.0, 1.0, 2.0, 10.0, 3.0, 5.0)});
    WORK_ARRAYS.NAP = 7;
    EXPECT_EQ(run(2, soil_block(2.0, 3.0)), StepEnd::EndAnalysis);
    const Lines rep = report();
    ASSERT_GE(rep.size(), 5u);
    EXPECT_EQ(Lines(rep.end() - 5, rep.end()),
              (Lines{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}));
    EXPECT_EQ(WORK_ARRAYS.NAP, 7);
}

// 100 rows are shown every 6th in English units (1, 7, ..., 97 and 100: 18 rows) and every 4th
// in SI (1, 5, ..., 97 and 100: 26 rows); the plot file holds the same rows.
TEST_F(EarthPressureStep, PrintStepOfAHundredRows) {
    struct Case {
        int units;
        int step;
        int shown;
    } cases[] = {{1, 6, 18}, {2, 4, 26}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        SetUp();
        CONTROL.IUNITS = c.units;
        SETUNITS(c.units == 1 ? 1 : -1);
        WALL.HINCR = 100.0;  // every row on the wall's stations
        Lines rows;
        for (int k = 0; k < 100; ++k) rows.push_back(table_row(k, 0.0, 0.0, 0.0, 0.0, k));
        table_file(rows);
        ASSERT_EQ(run(2, soil_block(1.0, 1.0)), StepEnd::Go);
        EXPECT_EQ(RUN_STATE.PRINT_STEP, c.step);
        EXPECT_EQ(RUN_STATE.PRINTED_ROWS, c.shown);
        const Lines p = plot();
        ASSERT_EQ(p.size(), static_cast<std::size_t>(c.shown) + 1);
        EXPECT_EQ(p[0], " " + blanks(11 - std::to_string(c.shown).size() + 1) +
                            std::to_string(c.shown) + blanks(11) + "1");
        EXPECT_EQ(p[2].substr(0, 14), c.units == 1 ? "   0.60000E+01" : "   0.40000E+01");
        EXPECT_EQ(p.back().substr(0, 14), "   0.99000E+02");
        // A column 3 of exactly 0 in a plotted row becomes 1.0E-7; other rows keep their 0.
        EXPECT_EQ(WORK_ARRAYS.W18[1], static_cast<double>(1.0e-7f));
        EXPECT_EQ(WORK_ARRAYS.W18[2], 0.0);
        TearDown();
    }
}

// Option 4 with the excavation at 10 increments: stations 1 to 10 take soil-movement curves,
// station 11 nothing, stations 12 on the load. With WA = WP = 12 every row is scaled by 12:
// c3 = 12, c4 = 24, c5 = 120, c6 = 36, load 5 * 12 * 12 = 720. The wall is continuous (s/b = 1
// with the soil block's unit strip of 12 in): y = -40, -(3*12/80) = -0.45, -(12/10667), 0,
// 12/357, 40; p = 120, 120, p3, 36, 36, 36 with p3 = 36 + K x WIDTH / 10667 for K = 100 (the
// layer's 100.5 truncated): at station 1 (x = 12) 36 + 100*12*12/10667 = 37.349958.
TEST_F(EarthPressureStep, SoilMovementCurvesAboveTheExcavation) {
    table_file(even_table());
    ASSERT_EQ(run(4, soil_block(12.0, 12.0)), StepEnd::Go);
    EXPECT_EQ(PY_GENERATION.SPACING_RATIO, 1.0);
    for (int s = 1; s <= 11; ++s) EXPECT_EQ(q(s), 0.0) << s;
    for (int s = 12; s <= 20; ++s) EXPECT_DOUBLE_EQ(q(s), 720.0) << s;
    EXPECT_EQ(CONTROL.NPY, 10);
    const PyCurveTable& t = PY_CURVE_TABLE;
    const PyUserCurves& u = PY_USER_CURVES;
    const double y[] = {0.0, -40.0, -0.45, -(12.0 / 10667.0), 0.0, 12.0 / 357.0, 40.0};
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE(c);
        EXPECT_EQ(t.NPT[c], 6);
        EXPECT_EQ(t.CONTD[c], 1);
        EXPECT_EQ(u.KU[c], c);
        EXPECT_EQ(u.NU[c], 6);
        const double p3 = 36.0 + 100.0 * 12.0 * c * 12.0 / 10667.0;
        const double p[] = {0.0, 120.0, 120.0, p3, 36.0, 36.0, 36.0};
        for (int k = 1; k <= 6; ++k) {
            EXPECT_NEAR(t.Y[c][k], y[k], 1.0e-15) << k;
            EXPECT_NEAR(t.P[c][k], p[k], 1.0e-12) << k;
            EXPECT_EQ(u.YM[c][k], t.Y[c][k]);
            EXPECT_EQ(u.PM[c][k], t.P[c][k]);
        }
    }
    EXPECT_NEAR(t.P[1][3], 37.349958, 1.0e-6);
}

// A wall of elements 24 wide spaced at three widths (WA/WP = 36/12 = 3): not continuous, so the
// curve takes the wall's width b = 24: y2 = -(3*24/80) = -0.9, y3 = -(24/10667), y5 = 24/357.
// Above the excavation the rows are scaled by WA = 36: c5 = 360, c6 = 108, c3 + c4 = 108; at
// station 1, p3 = 108 + 100*12*24/10667 = 110.69991.
TEST_F(EarthPressureStep, SoilMovementCurvesOfADiscreteWall) {
    WALL.WIDTH = 24.0;
    table_file(even_table());
    ASSERT_EQ(run(4, soil_block(36.0, 12.0)), StepEnd::Go);
    EXPECT_EQ(PY_GENERATION.SPACING_RATIO, 3.0);
    const PyCurveTable& t = PY_CURVE_TABLE;
    const double y[] = {0.0, -40.0, -0.9, -(24.0 / 10667.0), 0.0, 24.0 / 357.0, 40.0};
    const double p[] = {0.0, 360.0, 360.0, 110.69991, 108.0, 108.0, 108.0};
    for (int k = 1; k <= 6; ++k) {
        EXPECT_NEAR(t.Y[1][k], y[k], 1.0e-15) << k;
        EXPECT_NEAR(t.P[1][k], p[k], 1.0e-5) << k;
    }
}

// A table that ends above the excavation: rows 0 to 60 on h = 12 reach station
// nearest(60/12) = 5, and the stations visited go one further, to 6, so only stations 1 to 6 of
// the ten above ke = 11 get a curve and NPY counts those six (no curve is handed on that was not
// built). Station 6 at 72 lies beyond the last row and takes the row of station 5 (the row at
// 60): p3 = 36 + 100*72*12/10667 = 44.099747. No station takes a load.
TEST_F(EarthPressureStep, SoilMovementCurvesOfATableEndingAboveTheExcavation) {
    Lines rows = even_table();
    rows.resize(6);
    table_file(rows);
    CONTROL.NPY = 0;
    ASSERT_EQ(run(4, soil_block(12.0, 12.0)), StepEnd::Go);
    EXPECT_EQ(CONTROL.NPY, 6);
    for (int s = 1; s <= 20; ++s) EXPECT_EQ(q(s), 0.0) << s;
    const PyCurveTable& t = PY_CURVE_TABLE;
    EXPECT_EQ(PY_USER_CURVES.KU[6], 6);
    const double p[] = {0.0, 120.0, 120.0, 44.099747, 36.0, 36.0, 36.0};
    for (int k = 1; k <= 6; ++k) EXPECT_NEAR(t.P[6][k], p[k], 1.0e-6) << k;
}

// Option 4 with the excavation above half an increment builds no curve.
TEST_F(EarthPressureStep, SoilMovementWithoutStationsAbove) {
    WALL.XEXC = 5.0;
    CONTROL.NPY = 7;
    table_file(even_table());
    ASSERT_EQ(run(4, soil_block(12.0, 12.0)), StepEnd::Go);
    EXPECT_EQ(CONTROL.NPY, 0);
    EXPECT_EQ(q(1), 0.0);  // station ke = 1 takes nothing
    EXPECT_DOUBLE_EQ(q(2), 720.0);
}

}  // namespace
}  // namespace korvan

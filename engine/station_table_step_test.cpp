#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/problem_steps.h"
#include "engine/records/test_channel_files.h"
#include "engine/wall/station_model.h"
#include "include/anchors.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/sections.h"
#include "include/station_table.h"
#include "include/stations.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

const std::string kZero = " 0.000E+00";
std::string zeros(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += kZero;
    return s;
}

// The heading of the table with the SI labels, as the report shows it.
const Lines kSiHeading = {
    "",
    "",
    "",
    "      **************************************************",
    "      *        STIFFNESS AND LOAD DATA                 *",
    "      **************************************************",
    "",
    "      EI - FLEXURAL RIGIDITY,  Q - TRANSVERSE LOAD,",
    "      S - STIFFNESS OF TRANSVERSE RESISTANCE,",
    "      T - TORQUE,              P - AXIAL LOAD,",
    "      R - STIFFNESS OF TORSIONAL RESISTANCE.",
    "",
    "",
    "     FROM TO CONTD     EI         Q        S        T         R         P",
    blanks(18) + "  KN- M**2" + blanks(4) + "  KN" + blanks(4) + "  KN/ M" + blanks(3) + "  M- KN" +
        blanks(2) + "  M- KN" + blanks(4) + "  KN",
};

Lines concat(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A wall of 10 increments of 1 m in SI units, without wall sections unless a test adds some.
class StationTableStep : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 2;
        WALL = Wall{};
        WALL.NINCR = 10;
        WALL.HINCR = 1.0;
        WALL.WIDTH = 1.0;
        derive_wall_constants(WALL);
        STATION_DATA = StationData{};
        SETUNITS(-1);
        WALLSEC = WallSections{};
        SECEI = SectionEI{};
        ANCHOR_TABLE = AnchorTable{};
        WALE_TABLE = WaleTable{};
        COUPLE_TABLE = CoupleTable{};
        RESTRAINT_TABLE = RestraintTable{};
        RUN_STATE = RunState{};
        NLOAD = 0;
        // Values of an earlier problem that a problem without point rows leaves alone.
        EPCOM.SUPPORT_LEVELS = SupportLevels{99, -1.0, -2.0};
    }
    double at(const double* column, int station) { return column[slot_of(station)]; }
    ChannelFiles files;
};

// One wall section over the whole wall and the continued load range 0..4..8.
TEST_F(StationTableStep, WallSectionAndContinuedLoadRange) {
    CONTROL.NSECT = 1;
    WALLSEC.XTOP[1] = 0.0;
    WALLSEC.XBOT[1] = 10.0;
    WALLSEC.ISEC[1] = 1;
    SECEI.IT[1] = 2.0;
    SECEI.ET[1] = 100.0;
    SECEI.IB[1] = 2.0;
    SECEI.EB[1] = 100.0;
    files.input({"3", "2 0 0 0.0 0 0", "2 4 4 4.0 0 0", "1 8 8 0.0 0 0", "0"});

    EXPECT_EQ(read_station_table(), StepEnd::Go);

    const double q[] = {0, 1, 2, 3, 4, 3, 2, 1, 0, 0, 0};
    for (int s = 0; s <= 10; ++s) {
        EXPECT_EQ(at(STATION_DATA.Q, s), q[s]) << s;
        EXPECT_EQ(at(STATION_DATA.EI, s), (s == 0 || s == 10) ? 100.0 : 200.0) << s;
    }
    EXPECT_EQ(NLOAD, 3);
    // Load row 1 and load row NLOAD are point rows; no stiffness or anchor row follows.
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_TOP, 0.0);
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_LOW, 8.0);
    // The three load rows are the support levels once the anchors and wales are read.
    EXPECT_EQ(read_anchors_and_wales(), StepEnd::Go);
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_COUNT, 3);

    const Lines rows = {
        // the wall section: opening row at its top, closing row at its bottom, its own EI
        "     " + std::string("   0") + blanks(4) + "  1" + " " + " 2.000E+02" + zeros(5),
        blanks(9) + "  10" + "  0" + " " + " 2.000E+02" + zeros(5),
        // the load rows print the EI that the table holds at their FROM station
        "     " + std::string("   0") + blanks(4) + "  1" + " " + " 1.000E+02" + zeros(5),
        blanks(9) + "   4" + "  1" + " " + " 2.000E+02" + " 4.000E+00" + zeros(4),
        blanks(9) + "   8" + "  0" + " " + " 2.000E+02" + zeros(5),
    };
    EXPECT_EQ(files.report(), concat(kSiHeading, rows));
}

TEST_F(StationTableStep, SingleLoadRowWithCoupleAndAxialLoad) {
    files.input({"1", "1 5 5 2.0 3.0 7.0", "0"});
    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(at(STATION_DATA.Q, 5), 2.0);
    EXPECT_EQ(at(STATION_DATA.T, 5), 3.0);
    EXPECT_EQ(at(STATION_DATA.P, 5), -7.0);  // held with its sign reversed
    EXPECT_EQ(COUPLE_TABLE.STA[1], 5);
    EXPECT_EQ(COUPLE_TABLE.C[1], 3.0 / 2.0);
    const Lines report = files.report();
    ASSERT_EQ(report.size(), kSiHeading.size() + 1);
    EXPECT_EQ(report.back(), "     " + std::string("   5   5  0 ") + kZero + " 2.000E+00" + kZero +
                                 " 3.000E+00" + kZero + " 7.000E+00");
}

TEST_F(StationTableStep, LaterProblemWithoutLoadRowsHasNoCouples) {
    NLOAD = 3;
    COUPLE_TABLE.STA[1] = 4;
    COUPLE_TABLE.C[1] = 12.5;
    files.input({"0", "0"});
    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(NLOAD, 0);

    // A row without couple in the place of one that had a couple.
    files.input({"1", "1 4 4 1.0 0.0 0.0", "0"});
    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(NLOAD, 1);
    EXPECT_EQ(COUPLE_TABLE.C[1], 0.0);
}

// A stiffness row, a tie-back and a strut, then their echoes and two wale records.
TEST_F(StationTableStep, StiffnessRowTieBackAndStrut) {
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 1;
    CONTROL.NWALES = 1;
    CONTROL.IWALESUP = 1;
    files.input({"0", "1", "3 5 1 100.0 50.0", "2.0 0.001 2.0E8 10 0 2 100",
                 "6.0 0.002 2.0E8 10 0 2", "2", "1 1.0 2.0 3.0", "2 4.0 5.0 6.0"});

    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(RUN_STATE.NSTIFF, 1);
    EXPECT_EQ(RESTRAINT_TABLE.FROM[1], 3);
    EXPECT_EQ(RESTRAINT_TABLE.TO[1], 5);
    EXPECT_EQ(RESTRAINT_TABLE.S[1], 100.0);
    EXPECT_EQ(RESTRAINT_TABLE.R[1], 50.0);
    const double s[] = {0, 0, 10000, 50, 100, 50, 20000, 0, 0, 0, 0};
    const double r[] = {0, 0, 0, 25, 50, 25, 0, 0, 0, 0, 0};
    for (int k = 0; k <= 10; ++k) {
        EXPECT_DOUBLE_EQ(at(STATION_DATA.S, k), s[k]) << k;
        EXPECT_EQ(at(STATION_DATA.R, k), r[k]) << k;
        EXPECT_EQ(at(STATION_DATA.Q, k), k == 2 ? -50.0 : 0.0) << k;
    }
    EXPECT_EQ(ANCHOR_TABLE.STA[1], 2);
    EXPECT_EQ(ANCHOR_TABLE.STA[2], 6);
    EXPECT_EQ(ANCHOR_TABLE.APRES[2], 0.0);
    // The first row of the list is not a point row; the last one is the strut at 6 m.
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_TOP, -1.0);
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_LOW, 6.0);

    EXPECT_EQ(read_anchors_and_wales(), StepEnd::Go);
    EXPECT_EQ(WALE_TABLE.NWREC, 2);
    EXPECT_EQ(WALE_TABLE.IWREC[2], 2);
    EXPECT_EQ(WALE_TABLE.WREC3[2], 6.0);
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_COUNT, 3);

    const std::string frame = "      " + std::string(50, '*');
    const std::string units_start = blanks(10) + " M" + blanks(7) + " M**2" + blanks(2) +
                                    "  KN/ M**2" + blanks(5) + " M" + blanks(7) + "DEG" +
                                    blanks(7) + " M";
    const Lines rows = {
        "     " + std::string("   3   5  0 ") + kZero + kZero + " 1.000E+02" + kZero +
            " 5.000E+01" + kZero,
        "     " + std::string("   2   2  0 ") + kZero + "-5.000E+01" + " 1.000E+04" + zeros(3),
        "     " + std::string("   6   6  0 ") + kZero + kZero + " 2.000E+04" + zeros(3),
        "",
        "",
        "",
        frame,
        "      *                  TIE BACK DATA                 *",
        frame,
        "",
        "         DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  PRESTRESS.",
        "                            MODULUS    LENGTH    ANGLE    SPACING    FORCE",
        units_start + blanks(6) + "  KN",
        "       2.000E+00 1.000E-03 2.000E+08 1.000E+01 0.000E+00 2.000E+00 1.000E+02",
        "",
        "      * CONSIDER WALES AS SIMPLY SUPPORTED",
        "",
        "",
        "",
        frame,
        "      *               STRUT/RAKER DATA                 *",
        frame,
        "",
        "         DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.    ANCHOR  ",
        "                            MODULUS    LENGTH    ANGLE    SPACING  ",
        units_start,
        "       6.000E+00 2.000E-03 2.000E+08 1.000E+01 0.000E+00 2.000E+00",
        "",
        "      * CONSIDER WALES AS SIMPLY SUPPORTED",
    };
    EXPECT_EQ(files.report(), concat(kSiHeading, rows));
}

TEST_F(StationTableStep, ContinuousWalesNoteAndEnglishUnitsLine) {
    SETUNITS(1);
    CONTROL.IUNITS = 1;
    CONTROL.NTIEB = 1;
    CONTROL.NWALES = 1;
    CONTROL.IWALESUP = 2;
    ANCHOR_TABLE.ADEPTH[1] = 10.0;
    files.input({"0"});
    EXPECT_EQ(read_anchors_and_wales(), StepEnd::Go);
    const Lines report = files.report();
    ASSERT_EQ(report.size(), 13u);
    EXPECT_EQ(report[9], blanks(10) + "FT" + blanks(7) + "IN**2" + blanks(2) + " LBS/IN**2" +
                             blanks(5) + "FT" + blanks(7) + "DEG" + blanks(7) + "FT" + blanks(6) +
                             " LBS");
    EXPECT_EQ(report[12], "      * CONSIDER WALES AS CONTINUOUS SPAN ");
}

TEST_F(StationTableStep, WalesWithoutAnchorsAreReadWithoutNote) {
    CONTROL.NWALES = 1;
    NLOAD = 2;
    RUN_STATE.NSTIFF = 3;
    files.input({"1", "7 0.5 0.25 0.125"});
    EXPECT_EQ(read_anchors_and_wales(), StepEnd::Go);
    EXPECT_EQ(WALE_TABLE.NWREC, 1);
    EXPECT_EQ(WALE_TABLE.WREC3[1], 0.125);
    EXPECT_EQ(EPCOM.SUPPORT_LEVELS.SUP_COUNT, 5);
    EXPECT_EQ(files.report(), Lines{});
}

TEST_F(StationTableStep, EnglishWallSectionInFeetRunsToStationTwenty) {
    SETUNITS(1);
    CONTROL.IUNITS = 1;
    CONTROL.NSECT = 1;
    WALL.NINCR = 20;
    WALL.HINCR = 6.0;
    derive_wall_constants(WALL);
    WALLSEC.XBOT[1] = 10.0;
    WALLSEC.ISEC[1] = 1;
    SECEI.IT[1] = SECEI.IB[1] = 10.0;
    SECEI.ET[1] = SECEI.EB[1] = 3.0;
    files.input({"0", "0"});
    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(at(STATION_DATA.EI, 0), 15.0);
    EXPECT_EQ(at(STATION_DATA.EI, 19), 30.0);
    EXPECT_EQ(at(STATION_DATA.EI, 20), 15.0);
    EXPECT_EQ(at(STATION_DATA.EI, 21), 0.0);
}

// Rows that the table cannot take end the run after their echo, with a message in the report.
struct RefusedInput {
    std::string name;
    int ntieb, nstrut;
    Lines input;
    Lines report_end;
};

// A case prints as its name in the lines of the test runners.
void PrintTo(const RefusedInput& c, std::ostream* os) {
    *os << c.name;
}

const RefusedInput kRefused[] = {
    {"LoadRangeEndingAboveItsStart",
     0,
     0,
     {"1", "1 7 3 1.0 0 0"},
     {"     " + std::string("   7   3  0 ") + kZero + " 1.000E+00" + zeros(4), "", "",
      "     ERROR STOP -- STATIONS NOT IN ORDER"}},
    {"StiffnessRangeFarBelowTheWall",
     0,
     0,
     {"0", "1", "2 500 1 10.0 0.0"},
     {"     " + std::string("   2 500  0 ") + kZero + kZero + " 1.000E+01" + zeros(3), "", "",
      "     ERROR STOP -- TABLE 4 STATIONS           2 TO         500 OUTSIDE STATIONS -3 TO   "
      "13"}},
    // An anchor off the wall would hold nothing in the solution yet report a force: it is
    // refused before its row is echoed or placed, even at the imaginary stations.
    {"TieBackAboveTheTop",
     1,
     0,
     {"0", "0", "-1.0 0.001 2.0E8 10 0 2 100"},
     {"", "", "     ERROR STOP -- TIE BACK  1 AT STATION          -1 OUTSIDE STATIONS 0 TO   10"}},
    {"TieBackAboveTheImaginaryStations",
     1,
     0,
     {"0", "0", "-5.0 0.001 2.0E8 10 0 2 0"},
     {"", "", "     ERROR STOP -- TIE BACK  1 AT STATION          -5 OUTSIDE STATIONS 0 TO   10"}},
    {"StrutAtTheLastImaginaryStation",
     0,
     1,
     {"0", "0", "13.0 0.002 2.0E8 10 0 2"},
     {"", "",
      "     ERROR STOP -- STRUT/RAKER  1 AT STATION          13 OUTSIDE STATIONS 0 TO   10"}},
    {"MoreLoadRowsThanTheTableHolds",
     0,
     0,
     {"51"},
     {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}},
    {"MoreStiffnessRowsThanTheTableHolds",
     0,
     0,
     {"0", "21"},
     {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}},
    {"MoreAnchorsThanTheTableHolds",
     15,
     6,
     {"0", "0"},
     {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}},
};

class RefusedTable : public StationTableStep, public ::testing::WithParamInterface<RefusedInput> {};

TEST_P(RefusedTable, EndsTheRunWithItsMessage) {
    const RefusedInput& c = GetParam();
    CONTROL.NTIEB = c.ntieb;
    CONTROL.NSTRUT = c.nstrut;
    auto before = std::make_unique<StationData>(STATION_DATA);
    files.input(c.input);
    EXPECT_EQ(read_station_table(), StepEnd::EndAnalysis);
    const Lines report = files.report();
    ASSERT_EQ(report.size(), kSiHeading.size() + c.report_end.size());
    EXPECT_EQ(Lines(report.begin() + static_cast<long>(kSiHeading.size()), report.end()),
              c.report_end);
    // The refused row added nothing.
    for (int j = 0; j < SLOT_ROOM; ++j) {
        EXPECT_EQ(STATION_DATA.Q[j], before->Q[j]);
        EXPECT_EQ(STATION_DATA.S[j], before->S[j]);
    }
}

INSTANTIATE_TEST_SUITE_P(StationTableStep, RefusedTable, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return info.param.name; });

// Two stations below the bottom the end check does not look at Q and S, so only the anchor's own
// check stops a strut there; it is named by its number among the struts.
TEST_F(StationTableStep, StrutTwoStationsBelowTheBottomEndsTheRun) {
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 2;
    files.input({"0", "0", "2.0 0.001 2.0E8 10 0 2 100", "6.0 0.002 2.0E8 10 0 2",
                 "12.0 0.002 2.0E8 10 0 2"});
    EXPECT_EQ(read_station_table(), StepEnd::EndAnalysis);
    const Lines rows = {
        "     " + std::string("   2   2  0 ") + kZero + "-5.000E+01" + " 1.000E+04" + zeros(3),
        "     " + std::string("   6   6  0 ") + kZero + kZero + " 2.000E+04" + zeros(3),
        "",
        "",
        "     ERROR STOP -- STRUT/RAKER  2 AT STATION          12 OUTSIDE STATIONS 0 TO   10",
    };
    EXPECT_EQ(files.report(), concat(kSiHeading, rows));
    EXPECT_EQ(at(STATION_DATA.S, 12), 0.0);
    EXPECT_EQ(at(STATION_DATA.S, 6), 20000.0);
}

// The top and the bottom station are on the wall: anchors there are taken.
TEST_F(StationTableStep, AnchorsAtTheTopAndTheBottomStationAreTaken) {
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 1;
    files.input({"0", "0", "0.0 0.001 2.0E8 10 0 2 100", "10.0 0.002 2.0E8 10 0 2"});
    EXPECT_EQ(read_station_table(), StepEnd::Go);
    EXPECT_EQ(at(STATION_DATA.Q, 0), -50.0);
    EXPECT_EQ(at(STATION_DATA.S, 0), 10000.0);
    EXPECT_EQ(at(STATION_DATA.S, 10), 20000.0);
    EXPECT_EQ(check_station_table_end(), StepEnd::Go);
}

TEST_F(StationTableStep, MoreWaleRecordsThanTheTableHolds) {
    CONTROL.NWALES = 1;
    files.input({"21"});
    EXPECT_EQ(read_anchors_and_wales(), StepEnd::EndAnalysis);
    EXPECT_EQ(WALE_TABLE.NWREC, 0);
    EXPECT_EQ(files.report(), (Lines{"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""}));
}

TEST_F(StationTableStep, EndCheckRefusesAnythingBelowTheBottom) {
    STATION_DATA.T[slot_of(11)] = 1.0e-300;
    EXPECT_EQ(check_station_table_end(), StepEnd::EndAnalysis);
    EXPECT_EQ(files.report(), (Lines{"", "", "     ERROR -- NON-ZERO TABLE 4 DATA BEYOND END"}));
}

TEST_F(StationTableStep, EndCheckPassesAnEmptyBottom) {
    STATION_DATA.Q[slot_of(12)] = 3.0;  // not part of the check two stations below
    STATION_DATA.EI[slot_of(10)] = 5.0;
    EXPECT_EQ(check_station_table_end(), StepEnd::Go);
    EXPECT_EQ(files.report(), Lines{});
}

}  // namespace
}  // namespace korvan

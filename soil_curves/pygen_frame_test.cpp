#include "soil_curves/pygen_frame.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/py_profile_stop.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

// What the model saw, call by call.
std::vector<StationPlace> calls;

// A model whose soil value c counts the stations taken on the excavation side, of points
// y_j = j/1000, p_j = 10 j (p_1 = 0), offset 1.5, modulus 99, whose heading is one line naming
// the depth it was given and c.
CurveRefusal fake_take(const StationPlace& /*at*/, LayerWork& work) {
    work.soil.c += 1.0;
    return {};
}

void fake_model(const StationPlace& at, StationCurve& c) {
    calls.push_back(at);
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        c.y[j] = j / 1000.0;
        c.p[j] = j == 1 ? 0.0 : 10.0 * j;
    }
    c.offset = 1.5;
    c.modulus = 99.0;
}

void fake_heading(int ch, const StationValues& v, CurveSide side) {
    write_fmt(ch, "('HEADING',I2,F8.2,F5.1)", {static_cast<int>(side), v.depth, v.c});
}

const SoilModelRow FAKE = {.code = 1,
                           .enter = nullptr,
                           .model = {.take = fake_take,
                                     .curve = fake_model,
                                     .equivalent_depth_use = EquivalentDepthUse::None,
                                     .resistance_sum = ResistanceSum::None},
                           .heading = fake_heading,
                           .row_layout = "(1X,20X,2F20.3)",
                           .record_layout = "(I5,2(1X,1P,E10.3))",
                           .side_line = true,
                           .frame_multiplies_p = true,
                           .multiplier_line = true,
                           .small_deflection_warning = false};

// One layer of one station at 30 below an excavation level of 120 in a backfill whose ground
// lies 24 below the top of the wall; a factor table of p 0.5 and y 2.0 throughout.
class CurveFrame : public ::testing::Test {
  protected:
    void SetUp() override {
        calls.clear();
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        WALL = Wall{};
        WALL.XEXC = 120.0;
        SOIL_LAYERS = SoilLayers{};
        SOIL_LAYERS.WA = 48.0;
        SOIL_LAYERS.WP = 12.0;
        PMULT_TABLE = PmultTable{};
        PmultTable& t = PMULT_TABLE;
        t.NPMULT_LOOKUP = 2;
        t.PMX[1] = 0.0;
        t.PMX[2] = 1000.0;
        t.PMF[1] = t.PMF[2] = 0.5;
        t.YMF[1] = t.YMF[2] = 2.0;
        PY_GENERATION = PyGeneration{};
        PY_GENERATION.ZTOP1 = 24.0;
        PY_GENERATION.YMIN = 1.0e-14;
        PY_LAYERS = PyLayers{};
        PY_LAYERS.NPYL = 1;
        PY_LAYERS.PY_LAYER_FIRST[1] = 1;
        PY_LAYERS.PY_LAYER_LAST[1] = 2;
        PY_STATIONS = PyStations{};
        PY_STATIONS.NST = 2;
        PY_STATIONS.Z[1] = 30.0;
        PY_STATIONS.Z[2] = 60.0;
        files.emplace(std::initializer_list<int>{CH_REPORT, CH_PYFILE});
    }
    std::optional<ChannelFiles> files;
};

// The file holds per station the record depth 34 (depth below the top of the wall) and 34 point
// records, p' = p pm - A on the excavation side and p pm + A on the backfill side, y' = y ym;
// the report the side line, the model's heading and 17 rows with the multiplier line.
TEST_F(CurveFrame, WritesEveryStationOnBothSides) {
    write_layer_curves(1, FAKE);
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].side, CurveSide::Excavation);
    EXPECT_EQ(calls[1].side, CurveSide::Backfill);
    EXPECT_EQ(calls[2].s, 2);

    const Lines file = files->records(CH_PYFILE);
    ASSERT_EQ(file.size(), 2u * 35u);
    EXPECT_EQ(file[0], list_record({150.0, 34}));
    // Point 1: p = 0, so p' = -1.5 on the excavation side; y' = 0.001 x 2.
    EXPECT_EQ(file[1], "    1 -1.500E+00  2.000E-03");
    // Point 17: 170 x 0.5 - 1.5 = 83.5, y' = 0.034.
    EXPECT_EQ(file[17], "   17  8.350E+01  3.400E-02");
    // The backfill side: 170 x 0.5 + 1.5 = 86.5.
    EXPECT_EQ(file[34], "   17  8.650E+01  3.400E-02");
    EXPECT_EQ(file[35], list_record({180.0, 34}));

    const Lines rep = files->report();
    const std::string blanks21(21, ' ');
    const Lines first_side = {"", "", "         AT THE EXCAVATION SIDE", "HEADING 1   30.00  1.0",
                              blanks21 + "               0.002              -1.500"};
    ASSERT_GE(rep.size(), 24u);
    EXPECT_EQ(Lines(rep.begin(), rep.begin() + 5), first_side);
    EXPECT_EQ(rep[20], blanks21 + "               0.034              83.500");
    EXPECT_EQ(rep[21], "");
    EXPECT_EQ(rep[22], "                      P-Multiplier =  5.000E-01 Y-Multiplier =  2.000E+00");
    EXPECT_EQ(rep[25], "         AT THE BACKFILL SIDE");
    // The backfill side of station 1 lies 126 below the backfill surface and keeps the soil
    // values taken on the excavation side; station 2 takes its own.
    EXPECT_EQ(rep[26], "HEADING 2  126.00  1.0");
    EXPECT_EQ(rep[49], "HEADING 1   60.00  2.0");
    EXPECT_EQ(rep.size(), 4u * 23u);
}

// The small-deflection warning follows the point record of every point after the first whose
// deflection lies below YMIN, naming the model's modulus.
TEST_F(CurveFrame, SmallDeflectionWarning) {
    SoilModelRow row = FAKE;
    row.small_deflection_warning = true;
    PY_GENERATION.YMIN = 0.005;  // y' = 0.002 j: points 1 and 2 lie below it
    PY_LAYERS.PY_LAYER_LAST[1] = 1;
    write_layer_curves(1, row);
    const Lines rep = files->report();
    const Lines warning = {"", "                             **** WARNING ****",
                           "     DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM",
                           "     USED A SOIL MODULUS OF   0.9900D+02"};
    ASSERT_GE(rep.size(), 11u);
    const std::string blanks21(21, ' ');
    // Point 2: y' = 0.004, p' = 20 x 0.5 - 1.5; point 3: 0.006 and 13.5.
    EXPECT_EQ(rep[5], blanks21 + "               0.004               8.500");
    EXPECT_EQ(Lines(rep.begin() + 6, rep.begin() + 10), warning);
    EXPECT_EQ(rep[10], blanks21 + "               0.006              13.500");
}

// The model's entry comes before the stations, also for a layer whose last station precedes its
// first, which gets no curve.
int entered = 0;
void fake_entry(int k) {
    entered = k;
}

TEST_F(CurveFrame, EntryToALayerWithoutStations) {
    SoilModelRow row = FAKE;
    row.enter = fake_entry;
    PY_LAYERS.PY_LAYER_FIRST[1] = 2;
    PY_LAYERS.PY_LAYER_LAST[1] = 1;
    entered = 0;
    write_layer_curves(1, row);
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(files->report().empty());
}

// A depth beyond a profile that a model's lookup noted ends the process once the model has
// returned: the warning of its profile and the stop with its code; the station record and the
// side line of that side are written already.
struct ProfileEndCase {
    ProfileEnd end;
    int code;
    std::string errors;  // the standard error stream, as a pattern
    Lines report_tail;   // the last records of the report
};

const std::string WARNING_HEAD =
    "\r\n" + std::string(29, ' ') + "\\*\\*\\*\\* WARNING \\*\\*\\*\\*\r\n";

TEST(CurveFrameDeathTest, ProfileEndsStopTheProcessAfterTheModel) {
    const std::string strength = WARNING_HEAD +
                                 "     THE VALUE OF X =  0\\.3D\\+03IS BEYOND THE EXTENT OF\r\n"
                                 "     THE INPUT STRENGTH CURVE\r\n";
    const std::string phi = WARNING_HEAD +
                            "     THE VALUE OF X =  0\\.3D\\+03 IS BEYOND THE EXTENT OF\r\n"
                            "     THE INPUT PHI CURVE\r\n";
    const Lines side = {"", "", "         AT THE EXCAVATION SIDE"};
    Lines layers = side;
    for (const char* line : {"", "                             **** WARNING ****",
                             "     THE VALUE OF X = 0.26E+03IS BEYOND THE EXTENT OF",
                             "     THE INPUT CURVE FOR UNIT WEIGHT"}) {
        layers.push_back(line);
    }
    const ProfileEndCase cases[] = {
        {ProfileEnd::BeyondStrength, 1, strength + strength, side},
        {ProfileEnd::BeyondPhi, 0, phi + phi, side},
        {ProfileEnd::BeyondUnitWeight, 4, "", side},
        {ProfileEnd::BeyondSoilLayers, 4, "", layers},
    };
    for (const ProfileEndCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.end));
        testing_files::ScratchFile report("", false);
        testing_files::ScratchFile curves("", false);
        EXPECT_EXIT(
            {
                open_output(CH_REPORT, report.path());
                open_output(CH_PYFILE, curves.path());
                PY_LAYERS = PyLayers{};
                PY_LAYERS.NPYL = 1;
                PY_LAYERS.PY_LAYER_FIRST[1] = 1;
                PY_LAYERS.PY_LAYER_LAST[1] = 1;
                PY_STATIONS.Z[1] = 30.0;
                SoilModelRow row = FAKE;
                static ProfileEnd end;
                end = c.end;
                row.model.curve = [](const StationPlace& at, StationCurve& out) {
                    PROFILE_STOP = ProfileStop{};
                    PROFILE_STOP.END = end;
                    PROFILE_STOP.Z = 260.0;
                    fake_model(at, out);
                };
                write_layer_curves(1, row);
            },
            ::testing::ExitedWithCode(c.code), c.errors);
        EXPECT_EQ(testing_files::split_records(report.contents()), c.report_tail);
        EXPECT_EQ(testing_files::split_records(curves.contents()).size(), 1u);
    }
}

// The warning of a mean strength beyond the strength curve goes to the report, and the
// generation goes on.
TEST_F(CurveFrame, StrengthAverageBeyondTheCurveWarnsAndGoesOn) {
    PROFILE_STOP = ProfileStop{};
    PROFILE_STOP.AVERAGE_BEYOND = true;
    PROFILE_STOP.AVERAGE_Z = 300.0;
    end_on_profile_stop();
    EXPECT_FALSE(PROFILE_STOP.AVERAGE_BEYOND);
    EXPECT_EQ(files->report(), (Lines{"", "                             **** WARNING ****",
                                      "     THE VALUE OF X = 0.30E+03IS BEYOND THE EXTENT OF THE",
                                      "     INPUT CURVE FOR STRENGTH"}));
}

}  // namespace
}  // namespace korvan

#include "engine/wall/anchor_results.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/test_channel_files.h"
#include "engine/unit_labels.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {
namespace {

using Lines = std::vector<std::string>;

// A printed value right-justified in a field of w columns.
std::string field(const std::string& text, std::size_t w) {
    return blanks(w - text.size()) + text;
}

// 1X, I5, 2X, I5, 2X, 1P E12.3, then 2X, 1P E15.4 for each force.
std::string force_row(const std::string& n, const std::string& sta, const std::string& x,
                      const std::vector<std::string>& forces) {
    std::string s = " " + field(n, 5) + "  " + field(sta, 5) + "  " + field(x, 12);
    for (const auto& f : forces) s += "  " + field(f, 15);
    return s;
}

// 1X, I5, 4X, the type, 4X, 1P E12.3, then 2X, 1P E15.4 for each value.
std::string wale_row(const std::string& n, const std::string& type, const std::string& x,
                     const std::vector<std::string>& values) {
    std::string s = " " + field(n, 5) + "    " + type + "    " + field(x, 12);
    for (const auto& v : values) s += "  " + field(v, 15);
    return s;
}

// English units on a 12 in strip: a tie-back at 10 ft (station 20 on 6 in) every 8 ft with
// k = 22656.25 lbs/in and a prestress load of -5000 lbs, and a horizontal strut at 8 ft
// (station 16) every 10 ft with k = 1000 lbs/in; wales continuous.
class AnchorResults : public ::testing::Test {
  protected:
    void SetUp() override {
        SETUNITS(1);
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        CONTROL.NTIEB = 1;
        CONTROL.NSTRUT = 1;
        CONTROL.NWALES = 1;
        CONTROL.IWALESUP = 2;
        WALL = Wall{};
        WALL.WIDTH = 12.0;
        ANCHOR_TABLE = AnchorTable{};
        AnchorTable& a = ANCHOR_TABLE;
        a.ADEPTH[1] = 10.0;
        a.ASPAC[1] = 8.0;
        a.STA[1] = 20;
        a.COSA[1] = 1.0;
        a.SPRING[1] = 22656.25;
        a.LOAD[1] = -5000.0;
        a.ADEPTH[2] = 8.0;
        a.ASPAC[2] = 10.0;
        a.STA[2] = 16;
        a.COSA[2] = 1.0;
        a.SPRING[2] = 1000.0;
        a.LOAD[2] = -0.0;
        w = std::make_unique<double[]>(SLOT_ROOM);
        for (int j = 0; j < SLOT_ROOM; ++j) w[j] = 0.0;
        w[slot_of(20)] = -0.125;
        w[slot_of(16)] = 0.5;
    }
    std::unique_ptr<double[]> w;
};

TEST_F(AnchorResults, ForcesAndWalesFromTheDeflections) {
    compute_anchor_results(w.get());
    const AnchorTable& a = ANCHOR_TABLE;
    // Tie-back: H = -5000 - 22656.25 * (-0.125); per anchor 8 ft of the 1 ft strip.
    EXPECT_EQ(a.HFORCE[1], -2167.96875);
    EXPECT_EQ(a.AXFORCE[1], -2167.96875);
    EXPECT_EQ(a.FORCE_EACH[1], -17343.75);
    EXPECT_EQ(a.WALE_TYPE[1], 2);
    EXPECT_EQ(a.WALE_REACT[1], 17343.75);
    EXPECT_EQ(a.WALE_LOAD[1], 2167.96875);
    EXPECT_EQ(a.WALE_MOM[1], 13875.0);  // w L^2 / 10
    // Strut: no load, H = -1000 * 0.5.
    EXPECT_EQ(a.HFORCE[2], -500.0);
    EXPECT_EQ(a.FORCE_EACH[2], -5000.0);
    EXPECT_EQ(a.WALE_REACT[2], 5000.0);
    EXPECT_EQ(a.WALE_LOAD[2], 500.0);
    EXPECT_EQ(a.WALE_MOM[2], 5000.0);
}

TEST_F(AnchorResults, WithoutWalesTheWaleResultsStayAsTheyWere) {
    CONTROL.NWALES = 0;
    ANCHOR_TABLE.WALE_MOM[1] = 77.0;
    compute_anchor_results(w.get());
    EXPECT_EQ(ANCHOR_TABLE.HFORCE[1], -2167.96875);
    EXPECT_EQ(ANCHOR_TABLE.WALE_MOM[1], 77.0);
}

TEST_F(AnchorResults, TablesOfTieBacksStrutsAndTheirWales) {
    for (int j = 0; j < SLOT_ROOM; ++j) DEFL_HISTORY.W[j] = w[j];
    ChannelFiles files;
    write_anchor_results();
    const std::string force_rule =
        "   -----  -----    --------     --------------   --------------   --------------";
    const std::string wale_head =
        "     N       TYPE               X           ANCHOR SPA.     HORIZ. REACT.       EQ. DL"
        "         MAX. MOMENT";
    const std::string wale_units = blanks(30) + " FT" + blanks(14) + " FT" + blanks(15) + "LBS" +
                                   blanks(12) + "LBS/ FT" + blanks(10) + "LBS- FT";
    const std::string wale_rule =
        "   -----  -----------    --------------   --------------   --------------   "
        "--------------   --------------";
    const Lines expected = {
        "",
        "",
        "     TIE BACK RESULTS",
        "     ----------------",
        "",
        "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK",
        blanks(21) + " FT" + blanks(12) + "LBS" + blanks(15) + "LBS" + blanks(15) + "LBS",
        force_rule,
        force_row("1", "20", "1.000E+01", {"-2.1680E+03", "-2.1680E+03", "-1.7344E+04"}),
        "",
        "",
        "     WALES RESULTS",
        "     -------------",
        "",
        wale_head,
        wale_units,
        wale_rule,
        wale_row("1", "CONTINUOUS ", "1.000E+01",
                 {"8.0000E+00", "1.7344E+04", "2.1680E+03", "1.3875E+04"}),
        "",
        "",
        "     STRUT/RAKER RESULTS",
        "     ------------------",
        "",
        "     N     STA         X        HOR.FORCE/STA.     FORCE/STA.      FORCE/STRUT",
        blanks(21) + " FT" + blanks(13) + "LBS" + blanks(14) + "LBS" + blanks(14) + "LBS",
        force_rule,
        force_row("1", "16", "8.000E+00", {"-5.0000E+02", "-5.0000E+02", "-5.0000E+03"}),
        "",
        "",
        "     WALES RESULTS",
        "     -------------",
        "",
        wale_head,
        wale_units,
        wale_rule,
        wale_row("1", "CONTINUOUS ", "8.000E+00",
                 {"1.0000E+01", "5.0000E+03", "5.0000E+02", "5.0000E+03"}),
    };
    EXPECT_EQ(files.report(), expected);
}

TEST_F(AnchorResults, SimplySupportedWalesAreNamedSo) {
    for (int j = 0; j < SLOT_ROOM; ++j) DEFL_HISTORY.W[j] = w[j];
    CONTROL.IWALESUP = 1;
    CONTROL.NSTRUT = 0;
    ChannelFiles files;
    write_anchor_results();
    const Lines report = files.report();
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[17], wale_row("1", "SIMPLY SUP.", "1.000E+01",
                                   {"8.0000E+00", "1.7344E+04", "2.1680E+03", "1.7344E+04"}));
}

TEST_F(AnchorResults, NoAnchorsNoTables) {
    CONTROL.NTIEB = 0;
    CONTROL.NSTRUT = 0;
    ChannelFiles files;
    write_anchor_results();
    EXPECT_EQ(files.report(), Lines{});
}

}  // namespace
}  // namespace korvan

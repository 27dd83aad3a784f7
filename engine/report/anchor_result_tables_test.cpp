#include "engine/report/anchor_result_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/records/test_channel_files.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan {
namespace {

using testing_files::blanks;
using testing_files::ChannelFiles;
using testing_files::Lines;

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

// In English units on a 12 in strip: a tie-back at 10 ft (station 20 on 6 in) every 8 ft and a
// horizontal strut at 8 ft (station 16) every 10 ft, wales continuous, with the results that
// their deflections give (the anchor results' test works them out): the tie-back's horizontal
// and axial force -2167.96875 lbs per station, -17343.75 lbs per tie-back, the wale's reaction
// 17343.75 lbs, load 2167.96875 lbs/ft and moment w L^2 / 10 = 13875 lbs-ft; the strut's
// -500 lbs per station, -5000 lbs per strut, the wale's 5000 lbs, 500 lbs/ft and 5000 lbs-ft.
class AnchorResultTables : public ::testing::Test {
  protected:
    void SetUp() override {
        SETUNITS(1);
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        CONTROL.NTIEB = 1;
        CONTROL.NSTRUT = 1;
        CONTROL.NWALES = 1;
        CONTROL.IWALESUP = 2;
        ANCHOR_TABLE = AnchorTable{};
        anchor(1, 20, 10.0, 8.0, -2167.96875, -17343.75, 17343.75, 2167.96875, 13875.0);
        anchor(2, 16, 8.0, 10.0, -500.0, -5000.0, 5000.0, 500.0, 5000.0);
    }
    // Entry j at a station and depth with its spacing, its horizontal (and axial) force per
    // station, its force per anchor and its continuous wale's reaction, load and moment.
    static void anchor(int j, int station, double depth, double spacing, double h, double each,
                       double react, double load, double moment) {
        AnchorTable& a = ANCHOR_TABLE;
        a.STA[j] = station;
        a.ADEPTH[j] = depth;
        a.ASPAC[j] = spacing;
        a.HFORCE[j] = h;
        a.AXFORCE[j] = h;
        a.FORCE_EACH[j] = each;
        a.WALE_TYPE[j] = 2;
        a.WALE_REACT[j] = react;
        a.WALE_LOAD[j] = load;
        a.WALE_MOM[j] = moment;
    }
};

TEST_F(AnchorResultTables, TablesOfTieBacksStrutsAndTheirWales) {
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

// Simply supported, the tie-back's wale has the moment w L^2 / 8 = 17343.75 lbs-ft.
TEST_F(AnchorResultTables, SimplySupportedWalesAreNamedSo) {
    CONTROL.IWALESUP = 1;
    CONTROL.NSTRUT = 0;
    ANCHOR_TABLE.WALE_TYPE[1] = 1;
    ANCHOR_TABLE.WALE_MOM[1] = 17343.75;
    ChannelFiles files;
    write_anchor_results();
    const Lines report = files.report();
    ASSERT_EQ(report.size(), 18u);
    EXPECT_EQ(report[17], wale_row("1", "SIMPLY SUP.", "1.000E+01",
                                   {"8.0000E+00", "1.7344E+04", "2.1680E+03", "1.7344E+04"}));
}

TEST_F(AnchorResultTables, NoAnchorsNoTables) {
    CONTROL.NTIEB = 0;
    CONTROL.NSTRUT = 0;
    ChannelFiles files;
    write_anchor_results();
    EXPECT_EQ(files.report(), Lines{});
}

}  // namespace
}  // namespace korvan

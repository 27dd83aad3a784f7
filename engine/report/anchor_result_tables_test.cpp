#include "engine/report/anchor_result_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/test_channel_files.h"
#include "engine/wall/anchor_results_test_support.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/solution.h"
#include "include/stations.h"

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

// The tie-back and the strut of set_english_anchors, their deflections as the solution left them.
class AnchorResultTables : public ::testing::Test {
  protected:
    void SetUp() override { testing::set_english_anchors(DEFL_HISTORY.W); }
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

TEST_F(AnchorResultTables, SimplySupportedWalesAreNamedSo) {
    CONTROL.IWALESUP = 1;
    CONTROL.NSTRUT = 0;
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

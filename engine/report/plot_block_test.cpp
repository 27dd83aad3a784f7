/*
 * Checks the plot block byte for byte against hand-written records. Each test fills the global
 * tables that write_plot_block reads, calls it once and compares what reached the plot channel,
 * line ends included. The cases cover station rows without anchors, a tie-back and a strut with
 * wales, tie-backs without wales, and counts larger than the anchor table. Since the input is
 * global, the fixture resets it before each test.
 */
#include "engine/report/plot_block.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/results.h"
#include "include/run_state.h"

namespace korvan {
namespace {

using testing_files::crlf_lines;

// A free-format record of integers: a blank, then each in 12 columns.
std::string ints(std::initializer_list<int> v) {
    std::string s = " ";
    for (int i : v) {
        const std::string d = std::to_string(i);
        // A 32-bit int has at most 11 characters, so the padding is at least one blank and the
        // unsigned subtraction cannot wrap. For example, ints({2, 1, 2}) is 37 characters long:
        // the leading blank and three fields of 12.
        s += std::string(12 - d.size(), ' ') + d;
    }
    return s;
}

// The fields of one ANCHOR_TABLE entry that the plot records carry.
struct AnchorEntry {
    // The tests fill this by position, so the order of the members matters: two doubles swapped
    // here would still compile and put values in the wrong columns. h, f and each go to HFORCE,
    // AXFORCE and FORCE_EACH.
    int sta;
    double depth, spacing, area, angle, h, f, each, prestress;
    int wale_type;
    double react, load, moment;
};

// Entries count from 1, with tie-backs first, so a strut belongs at NTIEB + 1.
void put_anchor(int j, const AnchorEntry& e) {
    AnchorTable& a = ANCHOR_TABLE;
    a.STA[j] = e.sta;
    a.ADEPTH[j] = e.depth;
    a.ASPAC[j] = e.spacing;
    a.AAREA[j] = e.area;
    a.AANGLE[j] = e.angle;
    a.HFORCE[j] = e.h;
    a.AXFORCE[j] = e.f;
    a.FORCE_EACH[j] = e.each;
    a.APRES[j] = e.prestress;
    a.WALE_TYPE[j] = e.wale_type;
    a.WALE_REACT[j] = e.react;
    a.WALE_LOAD[j] = e.load;
    a.WALE_MOM[j] = e.moment;
}

class PlotBlock : public ::testing::Test {
  protected:
    // The tests set only the fields they need and rely on the rest being zero, the warning flag
    // and the strut count among them. Without this reset, values from an earlier test would show
    // up in the records.
    void SetUp() override {
        CONTROL = Control{};
        RUN_STATE = RunState{};
        RESULT_ARRAYS = ResultArrays{};
        ANCHOR_TABLE = AnchorTable{};
    }
    std::string plot() { return files_.written(CH_PLOT); }
    testing_files::ChannelFiles files_{CH_PLOT};
};

TEST_F(PlotBlock, NoAnchorsEndsWithTwoNilCountsAndNoWaleCount) {
    CONTROL.IUNITS = 2;
    // Wales are declared on purpose: a group with count 0 ends right after its count, so no wale
    // count may appear even now.
    CONTROL.NWALES = 1;
    RESULT_ARRAYS.NROWS = 1;
    RESULT_ARRAYS.X[1] = 0.0;
    RESULT_ARRAYS.DEFL[1] = -0.0123456;
    RESULT_ARRAYS.MOMENT[1] = 1234.5;
    RESULT_ARRAYS.SHEAR[1] = -5.0;
    RESULT_ARRAYS.NET_FORCE[1] = 0.001;
    RESULT_ARRAYS.EI[1] = 2.5e5;
    RESULT_ARRAYS.SOIL_REACT[1] = 7.0;
    RESULT_ARRAYS.SLOPE[1] = 99.0;  // not a plot column
    write_plot_block(2);
    EXPECT_EQ(plot(), crlf_lines({ints({2, 1, 2}),
                                  "    0.0000E+00   -1.2346E-02    1.2345E+03   -5.0000E+00"
                                  "    1.0000E-03    2.5000E+05    7.0000E+00",
                                  ints({0}), ints({0})}));
}

// A tie-back (entry 1) and a strut (entry 2), each on a wale, after a problem without rows.
TEST_F(PlotBlock, TieBackAndStrutRecordsWithTheirWales) {
    CONTROL.IUNITS = 1;
    CONTROL.NTIEB = 1;
    CONTROL.NSTRUT = 1;
    CONTROL.NWALES = 1;
    //       sta depth spac area angle  H       F       each    pres  wale  react  load   moment
    put_anchor(1, {4, 2.0, 8.0, 1.5, 15.0, -100.0, -103.5, -1242.0, 500.0, 1, 800.0, 100.0, 800.0});
    // The strut is entry 2 of the table, but its records start again at number 1, because each
    // group numbers its own anchors.
    put_anchor(2, {8, 4.0, 6.0, 2.0, 0.0, -50.0, -50.0, -300.0, 0.0, 2, 300.0, 50.0, 180.0});
    write_plot_block(1);
    EXPECT_EQ(
        plot(),
        crlf_lines({ints({1, 0, 1}), ints({1}),
                    "     1      4     2.000E+00       8.0000E+00       1.5000E+00"
                    "       1.5000E+01      -1.0000E+02      -1.0350E+02      -1.2420E+03"
                    "       5.0000E+02",
                    ints({1}), "     1      1     8.000E+02       1.0000E+02       8.0000E+02",
                    ints({1}),
                    "     1      8     4.000E+00       6.0000E+00       2.0000E+00"
                    "       0.0000E+00      -5.0000E+01      -5.0000E+01      -3.0000E+02"
                    "       0.0000E+00",
                    ints({1}), "     1      2     3.000E+02       5.0000E+01       1.8000E+02"}));
}

TEST_F(PlotBlock, TieBacksWithoutWalesStillCarryTheWaleCount) {
    CONTROL.IUNITS = 1;
    CONTROL.NTIEB = 1;
    CONTROL.NWALES = 0;
    ANCHOR_TABLE.STA[1] = 3;
    write_plot_block(1);
    // Of the two closing zeros the first is the wale count of the tie-backs, the second the strut
    // count, which ends its group at once.
    EXPECT_EQ(plot(), crlf_lines({ints({1, 0, 1}), ints({1}),
                                  "     1      3     0.000E+00       0.0000E+00       0.0000E+00"
                                  "       0.0000E+00       0.0000E+00       0.0000E+00"
                                  "       0.0000E+00       0.0000E+00",
                                  ints({0}), ints({0})}));
}

TEST_F(PlotBlock, AnchorCountsBeyondTheTableAreCutToItsRoom) {
    CONTROL.IUNITS = 1;
    CONTROL.NTIEB = MAX_ANCHORS + 5;
    // The tie-backs already take all MAX_ANCHORS entries, which leaves no room for struts, so
    // these 3 are written as 0.
    CONTROL.NSTRUT = 3;
    write_plot_block(1);
    const std::string text = plot();
    std::vector<std::string> lines;
    // Stepping by 2 skips both characters of the line end. Text after the last line end would not
    // be collected.
    for (std::size_t p = 0, q; (q = text.find("\r\n", p)) != std::string::npos; p = q + 2) {
        lines.push_back(text.substr(p, q - p));
    }
    // Header, tie-back count, the tie-backs of the table, wale count, strut count.
    ASSERT_EQ(lines.size(), 1u + 1u + MAX_ANCHORS + 1u + 1u);
    EXPECT_EQ(lines[1], ints({MAX_ANCHORS}));
    // Index 0 is the header, 1 the tie-back count, 2 to MAX_ANCHORS + 1 the tie-backs and
    // MAX_ANCHORS + 2 the wale count, so the strut count comes at MAX_ANCHORS + 3.
    EXPECT_EQ(lines[1 + MAX_ANCHORS + 2], ints({0}));
}

}  // namespace
}  // namespace korvan

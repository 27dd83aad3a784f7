/*
 * Checks the free-format write at two levels. The first tests compare the text from list_record,
 * which needs no channel, to pin field widths and the 80-column break. The fixture tests write
 * through CH_PLOT and read the output back, to pin record endings and how a record left open by
 * write_fmt is continued.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchOutput;

// Three blanks, 15 digits with their point (16 columns), then five blanks: 3 + 16 + 5 = 24.
const std::string ONE_REAL = "   1.00000000000000     ";  // 1.0 in its 24 columns
const std::string TWO_INT = "           2";               // 2 in its 12 columns

TEST(ListRecordTest, OneBlankThenTheFieldsEndToEnd) {
    EXPECT_EQ(list_record({}), "");
    EXPECT_EQ(list_record({2}), " " + TWO_INT);
    // Text takes just its own length, so nothing separates "ABC" from its neighbours.
    EXPECT_EQ(list_record({2, 1.0, "ABC", 2}), " " + TWO_INT + ONE_REAL + "ABC" + TWO_INT);
    EXPECT_EQ(list_record({1.0, 1.0, 1.0}), " " + ONE_REAL + ONE_REAL + ONE_REAL);
}

TEST(ListRecordTest, AFieldThatWouldPassColumn80StartsANewRecord) {
    // 1 + 3 * 24 + 2 = 75 columns, then a twelve-column field would reach 87.
    EXPECT_EQ(list_record({1.0, 1.0, 1.0, "AB", 2}),
              " " + ONE_REAL + ONE_REAL + ONE_REAL + "AB\n " + TWO_INT);
    // 1 + 3 * 24 + 7 = 80 columns fit.
    EXPECT_EQ(list_record({1.0, 1.0, 1.0, "ABCDEFG"}),
              " " + ONE_REAL + ONE_REAL + ONE_REAL + "ABCDEFG");
}

class ListWriteTest : public ::testing::Test {
  protected:
    std::string written() { return out_.written(); }
    ScratchOutput out_{CH_PLOT};
};

TEST_F(ListWriteTest, RecordsEndInCarriageReturnLineFeed) {
    write_list(CH_PLOT, {2});
    write_list(CH_PLOT);
    write_list(CH_PLOT, {1.0});
    EXPECT_EQ(written(), " " + TWO_INT + "\r\n\r\n " + ONE_REAL + "\r\n");
}

TEST_F(ListWriteTest, ContinuesOrEndsARecordLeftOpen) {
    // The $ leaves the record open, so the next write_list adds its blank and field after the A.
    write_fmt(CH_PLOT, "('A',$)");
    write_list(CH_PLOT, {2});
    write_fmt(CH_PLOT, "('B',$)");
    write_list(CH_PLOT);  // ends it, adding nothing
    EXPECT_EQ(written(), "A " + TWO_INT + "\r\nB\r\n");
}

TEST_F(ListWriteTest, EndLineWithBlank) {
    write_fmt(CH_PLOT, "('A',$)");
    end_line_with_blank(CH_PLOT);
    end_line_with_blank(CH_PLOT);  // no record open: a record of one blank
    EXPECT_EQ(written(), "A \r\n \r\n");
}

}  // namespace
}  // namespace korvan

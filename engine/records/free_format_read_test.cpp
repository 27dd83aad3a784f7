#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchFile;
using testing_files::ScratchInput;

constexpr int KEPT = -9;  // what an item holds before the read

class FreeFormatReadTest : public ::testing::Test {
  protected:
    void TearDown() override { close_all_channels(); }
    // Opens a file of the given text on the input channel.
    void input(std::string_view text) {
        file_.reset();
        file_ = std::make_unique<ScratchInput>(CH_INPUT, text);
    }
    std::unique_ptr<ScratchInput> file_;
};

struct ThreeIntegers {
    const char* input;
    int a, b, c;
    int next;  // the value a further read of one integer takes
};

TEST_F(FreeFormatReadTest, SeparatorsNullValuesRepeatsAndSlash) {
    const ThreeIntegers cases[] = {
        {"1 2 3\n9\n", 1, 2, 3, 9},
        {"1\t2 ,  3\n9\n", 1, 2, 3, 9},        // tabs, blanks around a comma
        {"1,2,3,4,5\n9\n", 1, 2, 3, 9},        // the rest of the record is skipped
        {"1,,3\n9\n", 1, KEPT, 3, 9},          // null value
        {",2,3\n9\n", KEPT, 2, 3, 9},          // a comma at the start of the read
        {",,\n3\n9\n", KEPT, KEPT, 3, 9},      // the record end after a comma is no value
        {"1,\n2,3\n9\n", 1, 2, 3, 9},          //
        {"1 , , 3\n9\n", 1, KEPT, 3, 9},       //
        {"2*7 /\n9\n", 7, 7, KEPT, 9},         // r*c, then a slash
        {"3*\n9\n", KEPT, KEPT, KEPT, 9},      // r*: r null values
        {"2*,5\n9\n", KEPT, KEPT, 5, 9},       //
        {"1, 2*\n9\n", 1, KEPT, KEPT, 9},      //
        {"5*4\n9\n", 4, 4, 4, 9},              // more copies than items
        {"1 / 2\n3\n9\n", 1, KEPT, KEPT, 3},   // a slash skips the rest of its record
        {"/\n9\n", KEPT, KEPT, KEPT, 9},       //
        {"1,2/\n9\n", 1, 2, KEPT, 9},          //
        {"1\n\n   \n2 3 4\n9\n", 1, 2, 3, 9},  // empty records supply nothing
        {"1,2\n3 4\n9\n", 1, 2, 3, 9},         // a read spans records
        {"1 2\r\n3\r\n9\r\n", 1, 2, 3, 9},     // CR LF record ends
        {"-1 +2 007\n9", -1, 2, 7, 9},         // a last record without its line end
    };
    for (const ThreeIntegers& c : cases) {
        SCOPED_TRACE(c.input);
        input(c.input);
        int a = KEPT, b = KEPT, d = KEPT, next = KEPT;
        read_list(CH_INPUT, a, b, d);
        read_list(CH_INPUT, next);
        EXPECT_EQ(a, c.a);
        EXPECT_EQ(b, c.b);
        EXPECT_EQ(d, c.c);
        EXPECT_EQ(next, c.next);
        close_channel(CH_INPUT);
    }
}

// A value left out by two commas, by a comma at the start of the read or by a slash that ends
// the read early leaves its item holding what it held, whatever the item's type.
TEST_F(FreeFormatReadTest, LeftOutValuesKeepWhatTheirItemsHeld) {
    struct Case {
        const char* input;
        bool integer, real, text;  // which of the three items the record supplies
    };
    const Case cases[] = {
        {"1,2.5,'AB'\n9\n", true, true, true},      //
        {",2.5,'AB'\n9\n", false, true, true},      // a comma at the start of the read
        {"1,,'AB'\n9\n", true, false, true},        // two commas
        {"1,2.5,,\n9\n", true, true, false},        //
        {"1 2.5 /\n9\n", true, true, false},        // a slash
        {"1 / 2.5 'AB'\n9\n", true, false, false},  //
        {"/\n9\n", false, false, false},            //
        {"3*\n9\n", false, false, false},           // three null values
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        input(c.input);
        int i = KEPT;
        double x = -9.5;
        FixedText<4> t("OLD");
        int next = KEPT;
        read_list(CH_INPUT, i, x, t);
        read_list(CH_INPUT, next);
        EXPECT_EQ(i, c.integer ? 1 : KEPT);
        EXPECT_EQ(x, c.real ? 2.5 : -9.5);
        EXPECT_EQ(t.view(), c.text ? "AB  " : "OLD ");
        EXPECT_EQ(next, 9);
        close_channel(CH_INPUT);
    }
}

// A count read aside starts from its place: left out, it keeps what the place held; read, it
// reaches the place only when stored.
TEST_F(FreeFormatReadTest, ValueReadAsideStartsFromItsPlace) {
    input("1,,\n7 8\n");
    int place = 4;
    int other = KEPT;
    ReadAside count(place);
    read_list(CH_INPUT, other, count);
    EXPECT_EQ(other, 1);
    EXPECT_EQ(count.value(), 4);
    ReadAside next(place);
    read_list(CH_INPUT, next, other);
    EXPECT_EQ(next.value(), 7);
    EXPECT_EQ(place, 4);
    next.store();
    EXPECT_EQ(place, 7);
}

TEST_F(FreeFormatReadTest, ReadOfTwoFromARecordOfOneTakesTheNextRecord) {
    input("10\n20 30\n40\n");
    int a = 0, b = 0, c = 0;
    read_list(CH_INPUT, a, b);
    read_list(CH_INPUT, c);
    EXPECT_EQ(a, 10);
    EXPECT_EQ(b, 20);
    EXPECT_EQ(c, 40);
    EXPECT_EQ(records_read(CH_INPUT), 3);
}

TEST_F(FreeFormatReadTest, RealsWithTheirExponentForms) {
    input("1.5E3 1.5D3 1.5+3 -2.5Q-1 .5 7\nINF -Infinity nan\n");
    double v[6] = {};
    read_list(CH_INPUT, v[0], v[1], v[2], v[3], v[4], v[5]);
    EXPECT_EQ(v[0], 1500.0);
    EXPECT_EQ(v[1], 1500.0);
    EXPECT_EQ(v[2], 1500.0);
    EXPECT_EQ(v[3], -0.25);
    EXPECT_EQ(v[4], 0.5);
    EXPECT_EQ(v[5], 7.0);
    double inf = 0.0, minus_inf = 0.0, nan = 0.0;
    read_list(CH_INPUT, inf, minus_inf, nan);
    EXPECT_EQ(inf, std::numeric_limits<double>::infinity());
    EXPECT_EQ(minus_inf, -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(nan));
}

// A real is scanned where it stands up to the separator that ends it; one that goes on past its
// number (a repeat count, more digits than the short form holds) is taken as a whole.
TEST_F(FreeFormatReadTest, RealsEndAtTheirSeparators) {
    input("1.25,2.5E1\t-0.06/ 9\n2*0.5 12345678901234567890 1.5+2\n");
    double v[4] = {KEPT, KEPT, KEPT, KEPT};
    read_list(CH_INPUT, v[0], v[1], v[2], v[3]);
    EXPECT_EQ(v[0], 1.25);
    EXPECT_EQ(v[1], 25.0);
    EXPECT_EQ(v[2], -0.06);
    EXPECT_EQ(v[3], KEPT);  // after the slash
    read_list(CH_INPUT, v[0], v[1], v[2], v[3]);
    EXPECT_EQ(v[0], 0.5);
    EXPECT_EQ(v[1], 0.5);
    EXPECT_EQ(v[2], 12345678901234567890.0);
    EXPECT_EQ(v[3], 150.0);
}

// The channel takes its file by blocks of 16384 bytes: a record taken where it stands in one
// block and a record put together from two read alike, however the block boundary falls.
TEST_F(FreeFormatReadTest, RecordsOverTheEndOfABlockOfTheFile) {
    constexpr std::size_t BLOCK = 16384;
    const std::string cases[] = {
        std::string(BLOCK - 4, ' ') + "7.5\r\n8\n",  // the CR last in the block, the LF first
        std::string(BLOCK - 3, ' ') + "7.5\r\n8\n",  // CR LF both in the next block
        std::string(BLOCK - 5, ' ') + "7.5\r\n8\n",  // CR LF last in the block
        std::string(BLOCK - 2, ' ') + "7.5\r\n8\n",  // the value split by the boundary
        "1\n" + std::string(BLOCK - 5, ' ') + "7.5\n8\r\n",  // LF first in the next block
        "\r\n7.5\r\n\r\n8\n",  // empty records, the blank lines of a file of CR LF records
        // an empty record with its CR last in the block and the LF first in the next, or both
        // first in the next
        std::string(BLOCK - 6, ' ') + "7.5\r\n\r\n8\n",
        std::string(BLOCK - 5, ' ') + "7.5\r\n\r\n8\n",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.size());
        input(text);
        double x = 0.0, y = 0.0;
        if (text[0] == '1') read_list(CH_INPUT, y);
        read_list(CH_INPUT, x);
        read_list(CH_INPUT, y);
        EXPECT_EQ(x, 7.5);
        EXPECT_EQ(y, 8.0);
        close_channel(CH_INPUT);
    }
}

TEST_F(FreeFormatReadTest, MixedItemsWithCopiesOfOneValue) {
    input("2*3 , 4.5\n");
    int i = 0;
    double x = 0.0, y = 0.0;
    read_list(CH_INPUT, i, x, y);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 4.5);
}

TEST_F(FreeFormatReadTest, QuotedAndUnquotedTexts) {
    input("'AB''C' \"X\"\"Y\" plain,'' 2*'Q R'\nABC/DEF\n");
    FixedText<6> a, b, c, d, e, f, g("KEEP"), h;
    read_list(CH_INPUT, a, b, c, d, e, f);
    EXPECT_EQ(a.view(), "AB'C  ");
    EXPECT_EQ(b.view(), "X\"Y   ");
    EXPECT_EQ(c.view(), "plain ");
    EXPECT_EQ(d.view(), "      ");  // an empty quoted text
    EXPECT_EQ(e.view(), "Q R   ");
    EXPECT_EQ(f.view(), "Q R   ");
    read_list(CH_INPUT, h, g);  // an unquoted text ends at a slash
    EXPECT_EQ(h.view(), "ABC   ");
    EXPECT_EQ(g.view(), "KEEP  ");
}

TEST_F(FreeFormatReadTest, QuotedTextGoesOnInTheNextRecord) {
    input("'ABC\nDEF' 7\n8\n");
    FixedText<8> t;
    int i = 0, j = 0;
    read_list(CH_INPUT, t, i);
    read_list(CH_INPUT, j);
    EXPECT_EQ(t.view(), "ABCDEF  ");
    EXPECT_EQ(i, 7);
    EXPECT_EQ(j, 8);
}

TEST_F(FreeFormatReadTest, TextsArePaddedOrCutToTheirLength) {
    input("'ABCDEFGH' XY\n");
    FixedText<4> longer, shorter;
    read_list(CH_INPUT, longer, shorter);
    EXPECT_EQ(longer.view(), "ABCD");
    EXPECT_EQ(shorter.view(), "XY  ");
}

TEST_F(FreeFormatReadTest, AReadWithoutItemsSkipsOneRecord) {
    input("1 2 3\n4\n");
    int v = 0;
    read_list(CH_INPUT);
    read_list(CH_INPUT, v);
    EXPECT_EQ(v, 4);
}

TEST_F(FreeFormatReadTest, AMissingInputFileIsCreatedEmpty) {
    ScratchFile missing("", false);
    ASSERT_FALSE(missing.exists());
    open_input(CH_INPUT, missing.path() + "   ");  // trailing blanks of a name are dropped
    EXPECT_TRUE(missing.exists());
    EXPECT_EQ(channel_file(CH_INPUT), missing.path());
    FixedText<4> t("KEEP");
    EXPECT_LT(read_text_status(CH_INPUT, t, 4), 0);
    EXPECT_EQ(t.view(), "KEEP");
}

using FreeFormatReadDeathTest = FreeFormatReadTest;

TEST_F(FreeFormatReadDeathTest, EndOfFileBeforeAllItemsAreFilled) {
    input("1 2\n\n");
    int a = 0, b = 0, c = 0;
    EXPECT_EXIT(read_list(CH_INPUT, a, b, c), ::testing::ExitedWithCode(24),
                "korvan: error 24: end of file during a read on channel 5, file '.*', after "
                "record 2");
}

TEST_F(FreeFormatReadDeathTest, EndOfFileInsideAQuotedText) {
    input("'OPEN\n");
    FixedText<8> t;
    EXPECT_EXIT(read_list(CH_INPUT, t), ::testing::ExitedWithCode(24), "error 24");
}

// Syntax errors (59): values that are no number of any form. Conversion errors (64): numbers
// that their item cannot hold.
TEST_F(FreeFormatReadDeathTest, MalformedAndUnconvertibleValues) {
    struct Case {
        const char* input;
        int error;
        const char* message;
    };
    const Case cases[] = {
        {"1 abc 3\n", 59,
         "error 59: a free-format value has the wrong form on channel 5, file '.*', record 1: "
         "value 'abc' for item 2 \\(an integer\\)"},
        {"\n\n1.2.3\n", 59, "error 59.*record 3: value '1.2.3' for item 1"},
        {"'12' 1 1\n", 59, "error 59.*for item 1 \\(an integer\\)"},
        {"0*1 1 1\n", 59, "error 59.*repeat count of zero"},
        {"1 3.0 3\n", 64,
         "error 64: an input value cannot be converted to its item on channel 5, file '.*', "
         "record 1: value '3.0' for item 2 \\(an integer\\)"},
        {"2147483648 1 1\n", 64, "error 64.*'2147483648'"},
    };
    for (const Case& c : cases) {
        input(c.input);
        int a = 0, b = 0, d = 0;
        EXPECT_EXIT(read_list(CH_INPUT, a, b, d), ::testing::ExitedWithCode(c.error), c.message);
        close_channel(CH_INPUT);
    }
    input("1.2.3 1e400\n");
    double x = 0.0, y = 0.0;
    EXPECT_EXIT(read_list(CH_INPUT, x, y), ::testing::ExitedWithCode(59), "'1.2.3'.*\\(a real\\)");
    close_channel(CH_INPUT);
    input("1 1e400\n");
    EXPECT_EXIT(read_list(CH_INPUT, x, y), ::testing::ExitedWithCode(64), "'1e400' for item 2");
    close_channel(CH_INPUT);
    input("1.5x 2\n");
    EXPECT_EXIT(read_list(CH_INPUT, x, y), ::testing::ExitedWithCode(59), "'1.5x' for item 1");
    close_channel(CH_INPUT);
    input("2 1.5E12345\n");
    EXPECT_EXIT(read_list(CH_INPUT, x, y), ::testing::ExitedWithCode(64), "'1.5E12345' for item 2");
    close_channel(CH_INPUT);
    input("'AB'C\n");
    FixedText<4> t;
    EXPECT_EXIT(read_list(CH_INPUT, t), ::testing::ExitedWithCode(59),
                "quoted text is followed by 'C'");
}

TEST(FreeFormatReadDeathTest2, ReadOnAChannelThatIsNotOpen) {
    int v = 0;
    EXPECT_EXIT(read_list(47, v), ::testing::ExitedWithCode(39),
                "error 39: a read failed on channel 47.*not open for reading");
}

}  // namespace
}  // namespace korvan

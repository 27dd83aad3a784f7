/*
 * Checks the records that layouts produce, first as returned strings and then as bytes in a file.
 * The string tests call format_records, which joins records with a line feed and needs no open
 * channel. The channel tests write to a scratch output and read it back, which shows the carriage
 * return and line feed after each record and what passes from one write to the next. The death
 * tests expect a failed write to end the process with exit code 38 and a message naming the cause.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/records/layout_parse.h"
#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchOutput;

// The results are computed while the table is built, so a layout that fails fatally ends the test
// before any comparison. Each layout is written twice, as label and as argument, and the two must
// be kept alike.
TEST(LayoutWriteTest, ItemsOfALayout) {
    struct Case {
        const char* layout;
        std::string expected;
        std::string got;
    };
    // Some rows pin down edge cases: a three-digit exponent takes the place of the letter E
    // (1.000+100), -0.0004 rounded to zero loses its sign, a number too wide fills its field with
    // asterisks, and 0.125, exactly halfway, becomes 0.12.
    const Case cases[] = {
        {"(6X,'NUMBER OF INCREMENTS = ',I10)", "      NUMBER OF INCREMENTS =         25",
         format_records("(6X,'NUMBER OF INCREMENTS = ',I10)", {25})},
        {"('IT''S')", "IT'S", format_records("('IT''S')")},
        {"(\"SAY \"\"HI\"\"\")", "SAY \"HI\"", format_records("(\"SAY \"\"HI\"\"\")")},
        {"('  A  B  ')", "  A  B  ", format_records("('  A  B  ')")},   // blanks of literals kept
        {"( 1X , I 3 )", "   5", format_records("( 1X , I 3 )", {5})},  // other blanks ignored
        {"(i3,f5.1)", "  1  2.0", format_records("(i3,f5.1)", {1, 2.0})},
        {"I3,'X'", "  1X", format_records("I3,'X'", {1})},
        {"(3I3)", "  1  2  3", format_records("(3I3)", {1, 2, 3})},
        {"(2F6.2)", "  1.00 -2.50", format_records("(2F6.2)", {1.0, -2.5})},
        {"(2('<',I1,'>'))", "<1><2>", format_records("(2('<',I1,'>'))", {1, 2})},
        {"(I2.2,':',I2.2)", "07:05", format_records("(I2.2,':',I2.2)", {7, 5})},
        {"(A)", "XYZ", format_records("(A)", {"XYZ"})},
        {"(A5)", "   XY", format_records("(A5)", {"XY"})},
        {"(A2)", "XY", format_records("(A2)", {"XYZ"})},
        {"(L3,L2)", "  T F",
         format_records("(L3,L2)", {Value::logical(true), Value::logical(false)})},
        {"(D10.3)", " 0.123D+05", format_records("(D10.3)", {12345.0})},
        {"(E10.3)", " 0.123E+05", format_records("(E10.3)", {12345.0})},
        {"(1P,E10.3)", " 1.234E+04", format_records("(1P,E10.3)", {12345.0})},
        {"(1PE10.3)", " 1.234E+04", format_records("(1PE10.3)", {12345.0})},
        // The scale factor stays in force for the E and D items that follow.
        {"(1P,E10.3,D10.3)", " 1.234E+04 5.000D-01",
         format_records("(1P,E10.3,D10.3)", {12345.0, 0.5})},
        {"(1P,E12.3)", "   1.000+100", format_records("(1P,E12.3)", {1.0e100})},
        {"(F10.3)", "     0.000", format_records("(F10.3)", {-0.0004})},
        {"(F5.1)", "*****", format_records("(F5.1)", {12345.0})},
        {"(F5.2)", " 0.12", format_records("(F5.2)", {0.125})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.layout;
}

// nX only moves the position, and the blanks appear once something is written after them. In
// (I3,5X,I2) they show between the fields; at the end of a record, or before a slash, they vanish.
TEST(LayoutWriteTest, BlanksOfnXOnlyBeforeSomethingWritten) {
    EXPECT_EQ(format_records("(I3,5X)", {1}), "  1");
    EXPECT_EQ(format_records("(I3,5X,I2)", {1, 2}), "  1      2");
    EXPECT_EQ(format_records("(5X)"), "");
    EXPECT_EQ(format_records("(2X,/,'A')"), "\nA");
}

// Each slash ends a record and the end of the layout ends the last one, so n slashes between two
// texts leave n - 1 empty records. (/) gives two empty records, joined by one line feed.
TEST(LayoutWriteTest, SlashesEndRecords) {
    EXPECT_EQ(format_records("('A',/,'B')"), "A\nB");
    EXPECT_EQ(format_records("('A'//'B')"), "A\n\nB");
    EXPECT_EQ(format_records("('A',///,'B')"), "A\n\n\nB");
    EXPECT_EQ(format_records("('A',/)"), "A\n");
    EXPECT_EQ(format_records("(/)"), "\n");
    EXPECT_EQ(format_records("()"), "");
}

// Literals ahead of the missing value are still written, so ' B=' appears but ' END' does not.
TEST(LayoutWriteTest, StopsAtTheFirstValueItemWithoutValue) {
    EXPECT_EQ(format_records("(1X,'A=',F5.2,' B=',F5.2,' END')", {1.0}), " A= 1.00 B=");
    EXPECT_EQ(format_records("(I5,'X')"), "");
    EXPECT_EQ(format_records("('HEAD',I5)"), "HEAD");
}

TEST(LayoutWriteTest, RemainingValuesStartAgainAtTheLastTopLevelGroup) {
    // No group: again from the start of the layout, on a new record.
    EXPECT_EQ(format_records("(I3)", {1, 2, 3}), "  1\n  2\n  3");
    // Without a group the literal is repeated too: the second pass writes ' V' again, then the 3,
    // and stops at the second repeat of I3.
    EXPECT_EQ(format_records("(' V',2I3)", {1, 2, 3}), " V  1  2\n V  3");
    // The group with its repeat count.
    EXPECT_EQ(format_records("('HEAD',2(I3))", {1, 2, 3, 4, 5}), "HEAD  1  2\n  3  4\n  5");
    // The last of two top-level groups; the group nested in the first one does not count.
    EXPECT_EQ(format_records("(I2,2(I3,1(I1)),'X',1(I4))", {1, 2, 3, 4, 5, 6, 7}),
              " 1  23  45X   6\n   7");
    // Blanks before the group are not written again with it.
    EXPECT_EQ(format_records("(1X,'H',2X,2(I3))", {1, 2, 3}), " H    1  2\n  3");
    // A group of very many repeats.
    EXPECT_EQ(format_records("(5000(I1))", {1, 2}), "12");
    // ... and an item of very many repeats, which takes the same way rather than a step for
    // every repeat.
    EXPECT_EQ(format_records("(999999I1)", {1, 2}), "12");
    // The count exceeds the limit of 4096 steps, so the stored layout has none and the write above
    // ran its items directly.
    EXPECT_TRUE(parsed_layout("(999999I1)").steps.empty());
    // The scale factor stays in force after the restart.
    EXPECT_EQ(format_records("(1P,E10.3)", {1.0, 2.0}), " 1.000E+00\n 2.000E+00");
    // ... also for an item before the scale factor: 3.0 is written by 1P (3.000E+00), not 0P.
    EXPECT_EQ(format_records("(E10.3,1P,E10.3)", {1.0, 2.0, 3.0}),
              " 0.100E+01 2.000E+00\n 3.000E+00");
}

// The strings are the same as without $, because every call has a buffer of its own and nothing
// can continue the record.
TEST(LayoutWriteTest, StayOnTheLineLeavesTheRecordOpen) {
    EXPECT_EQ(format_records("(I3,$)", {1}), "  1");
    EXPECT_EQ(format_records("('A',/,'B',$)"), "A\nB");
}

// The double serves only as a container of eight bytes, and its numeric value does not matter. A
// narrower field takes the first bytes in memory order; a wider one is padded on the left.
TEST(LayoutWriteTest, TextItemTakesTheBytesOfADouble) {
    double packed = 0.0;
    std::memcpy(&packed, "ABCDEFGH", sizeof packed);
    EXPECT_EQ(format_records("(A8)", {packed}), "ABCDEFGH");
    EXPECT_EQ(format_records("(A4)", {packed}), "ABCD");
    EXPECT_EQ(format_records("(A10)", {packed}), "  ABCDEFGH");
}

// Every test gets a new scratch output on the report channel.
class ChannelWriteTest : public ::testing::Test {
  protected:
    std::string written() { return out_.written(); }
    ScratchOutput out_{CH_REPORT};
};

// A layout without items still writes one empty record, hence the last line end.
TEST_F(ChannelWriteTest, EveryRecordEndsInCarriageReturnLineFeed) {
    write_fmt(CH_REPORT, "('A',/,'B')");
    write_fmt(CH_REPORT, "()");
    EXPECT_EQ(written(), "A\r\nB\r\n\r\n");
}

// The third write has no $, so it ends the record that the first two left open, and 'NEXT' begins
// a new one.
TEST_F(ChannelWriteTest, AnOpenRecordIsContinuedByTheNextWrite) {
    write_fmt(CH_REPORT, "(I3,$)", {1});
    write_fmt(CH_REPORT, "(I3,$)", {2});
    write_fmt(CH_REPORT, "(I3)", {3});
    write_fmt(CH_REPORT, "('NEXT')");
    EXPECT_EQ(written(), "  1  2  3\r\nNEXT\r\n");
}

// Blanks add up across writes: 1 and 2 give the three before the A. In the second record, the 2
// pending blanks are followed by the one that end_line_with_blank writes.
TEST_F(ChannelWriteTest, BlanksOfnXCarryIntoTheContinuedRecord) {
    write_fmt(CH_REPORT, "(1X,$)");
    write_fmt(CH_REPORT, "(2X,$)");
    write_fmt(CH_REPORT, "('A',$)");
    write_fmt(CH_REPORT, "(4X,$)");
    write_list(CH_REPORT);  // ends the record: the four blanks are never written
    write_fmt(CH_REPORT, "(2X,$)");
    end_line_with_blank(CH_REPORT);
    EXPECT_EQ(written(), "   A\r\n   \r\n");
}

// The second write has a value left over and no group to return to, so the layout starts again
// from 2X on a new record. It stops at I2, and the 3X before it leaves no trace.
TEST_F(ChannelWriteTest, AKeptLayoutWritesAsItsText) {
    static const KeptLayout row("(2X,'Y=',1P,E10.3,3X,I2)");
    write_fmt(CH_REPORT, row, {-0.5, 7});
    write_fmt(CH_REPORT, row, {12345.0, 8, 2.0});
    EXPECT_EQ(written(), "  Y=-5.000E-01    7\r\n  Y= 1.234E+04    8\r\n  Y= 2.000E+00\r\n");
}

// The $ leaves the record unfinished, yet the file still ends in a complete line.
TEST_F(ChannelWriteTest, ClosingEndsAnOpenRecord) {
    write_fmt(CH_REPORT, "('LAST',$)");
    EXPECT_EQ(written(), "LAST\r\n");
}

// Opening the same path again starts an empty file, so nothing of the first text remains.
TEST_F(ChannelWriteTest, ReopeningReplacesTheFile) {
    write_fmt(CH_REPORT, "('FIRST RUN')");
    close_channel(CH_REPORT);
    open_output(CH_REPORT, out_.path());
    write_fmt(CH_REPORT, "('2')");
    EXPECT_EQ(written(), "2\r\n");
}

// A layout whose text lies nowhere (an empty view of no characters) is the empty text, not the
// layout of a slot still empty in the lookup by address.
TEST_F(ChannelWriteTest, LayoutOfNoCharactersIsTheEmptyText) {
    // The literal "" has an address and the default view has none, so the two calls reach the
    // lookup differently. Comparing the two files requires equal output without fixing what that
    // output is.
    ScratchOutput empty(CH_PLOT);
    write_fmt(CH_PLOT, "");
    write_fmt(CH_REPORT, std::string_view{});
    EXPECT_EQ(written(), empty.written());
}

using LayoutWriteDeathTest = ChannelWriteTest;

// The expected messages are regular expressions, so the parentheses of a layout are escaped and
// the path of the scratch file is matched by a wildcard. Each write runs in a child process, which
// leaves the test itself running after the exit.
TEST_F(LayoutWriteDeathTest, MalformedLayoutIsAFailedWrite) {
    EXPECT_EXIT(write_fmt(CH_REPORT, "(F10)", {1.0}), ::testing::ExitedWithCode(38),
                "error 38: a write failed on channel 6, file '.*': malformed layout '\\(F10\\)'");
    EXPECT_EXIT(write_fmt(CH_REPORT, "('A'"), ::testing::ExitedWithCode(38), "malformed layout");
    // The single closing parenthesis belongs to the inner group, which leaves the outer one open.
    EXPECT_EXIT(write_fmt(CH_REPORT, "(2(I3)"), ::testing::ExitedWithCode(38), "not closed");
    EXPECT_EXIT(write_fmt(CH_REPORT, "(G10.3)", {1.0}), ::testing::ExitedWithCode(38),
                "unknown item 'G'");
}

TEST_F(LayoutWriteDeathTest, ValueOfTheWrongKindIsAFailedWrite) {
    EXPECT_EXIT(write_fmt(CH_REPORT, "(I5)", {1.0}), ::testing::ExitedWithCode(38),
                "item I5 given a real for value 1");
    // The integer 2 is not converted for a real item. The first value has already been accepted,
    // so the message counts to value 2.
    EXPECT_EXIT(write_fmt(CH_REPORT, "(I5,F10.3)", {1, 2}), ::testing::ExitedWithCode(38),
                "item F10.3 given an integer for value 2");
}

// A pass that takes no value must fail rather than repeat. The first layout takes none at all; the
// second takes one, then restarts at a group holding only a literal.
TEST_F(LayoutWriteDeathTest, ValuesWithoutAnItemAreAFailedWrite) {
    EXPECT_EXIT(write_fmt(CH_REPORT, "(' TEXT')", {1}), ::testing::ExitedWithCode(38),
                "has no item for value 1");
    EXPECT_EXIT(write_fmt(CH_REPORT, "(I3,2('-'))", {1, 2}), ::testing::ExitedWithCode(38),
                "has no item for value 2");
}

// Uses no fixture, since no output must be open on this channel; the file name in the message is
// therefore empty.
TEST(LayoutWriteDeathTest2, WriteOnAChannelThatIsNotOpen) {
    EXPECT_EXIT(write_fmt(41, "('A')"), ::testing::ExitedWithCode(38),
                "error 38: a write failed on channel 41, file '': the channel is not open");
}

}  // namespace
}  // namespace korvan

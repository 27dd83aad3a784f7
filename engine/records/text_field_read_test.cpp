#include <gtest/gtest.h>

#include <string>

#include "engine/records/channel_table.h"
#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchInput;

class TextFieldReadTest : public ::testing::Test {
  protected:
    void TearDown() override { close_all_channels(); }
};

TEST_F(TextFieldReadTest, FirstWCharactersPaddedWithBlanks) {
    const std::string title(75, 'T');
    ScratchInput f(CH_INPUT, title + "\nSHORT\r\n\nABCDEFGHIJ\n");
    FixedText<80> t;
    read_text(CH_INPUT, t, 70);
    EXPECT_EQ(t.view(), std::string(70, 'T') + std::string(10, ' '));
    read_text(CH_INPUT, t, 70);  // CR LF: the carriage return is not part of the text
    EXPECT_EQ(t.trimmed(), "SHORT");
    read_text(CH_INPUT, t, 70);  // an empty record is a blank text
    EXPECT_EQ(t.view(), std::string(80, ' '));
    FixedText<5> narrow;
    read_text(CH_INPUT, narrow, 12);  // a field wider than the text: its first characters
    EXPECT_EQ(narrow.view(), "ABCDE");
    EXPECT_EQ(records_read(CH_INPUT), 4);
}

TEST_F(TextFieldReadTest, TextAndFreeFormatReadsTakeRecordsInTurn) {
    ScratchInput f(CH_RUNFILE, "NAME ONE\n1 2 3\nNAME TWO\n");
    FixedText<12> a, b;
    int first = 0;
    read_text(CH_RUNFILE, a, 12);
    read_list(CH_RUNFILE, first);
    read_text(CH_RUNFILE, b, 12);
    EXPECT_EQ(a.trimmed(), "NAME ONE");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(b.trimmed(), "NAME TWO");
}

TEST_F(TextFieldReadTest, StatusAtEndOfFileAndOnAChannelNotOpen) {
    ScratchInput f(CH_RUNFILE, "ONLY\n");
    FixedText<8> t("KEEP");
    EXPECT_EQ(read_text_status(CH_RUNFILE, t, 8), 0);
    EXPECT_EQ(t.trimmed(), "ONLY");
    t = "KEEP";
    EXPECT_LT(read_text_status(CH_RUNFILE, t, 8), 0);
    EXPECT_LT(read_text_status(CH_RUNFILE, t, 8), 0);  // and again: end of file stays
    EXPECT_EQ(t.trimmed(), "KEEP");
    EXPECT_GT(read_text_status(CH_EXCHANGE, t, 8), 0);
    EXPECT_EQ(t.trimmed(), "KEEP");
}

// A record holds up to RECORD_ROOM characters, its CR LF aside.
TEST_F(TextFieldReadTest, RecordAsLongAsTheRoomIsRead) {
    ScratchInput f(CH_INPUT, std::string(RECORD_ROOM, 'x') + "\r\nNEXT\n");
    FixedText<8> t;
    read_text(CH_INPUT, t, 8);
    EXPECT_EQ(t.view(), "xxxxxxxx");
    read_text(CH_INPUT, t, 8);
    EXPECT_EQ(t.trimmed(), "NEXT");
}

using TextFieldReadDeathTest = TextFieldReadTest;

// A longer one is a failed read, named by its file and record, however long it goes on; a read
// with a status gets a read error.
TEST_F(TextFieldReadDeathTest, RecordLongerThanTheRoom) {
    ScratchInput f(CH_INPUT, "FIRST\n" + std::string(RECORD_ROOM + 1, 'x') + "\n");
    FixedText<8> t;
    read_text(CH_INPUT, t, 8);
    EXPECT_EXIT(read_text(CH_INPUT, t, 8), ::testing::ExitedWithCode(39),
                "error 39: a read failed on channel 5, file '.*', record 2: the record is longer "
                "than 1048576 characters");
    ScratchInput g(CH_RUNFILE, std::string(RECORD_ROOM, 'x') + "\r\r\n");
    EXPECT_GT(read_text_status(CH_RUNFILE, t, 8), 0);
}

TEST_F(TextFieldReadDeathTest, EndOfFileWithoutStatus) {
    ScratchInput f(CH_RUNFILE, "1\n2\n3\n");
    FixedText<12> t;
    for (int i = 0; i < 3; ++i) read_text(CH_RUNFILE, t, 12);
    EXPECT_EXIT(read_text(CH_RUNFILE, t, 12), ::testing::ExitedWithCode(24),
                "error 24: end of file during a read on channel 2, file '.*', after record 3");
}

}  // namespace
}  // namespace korvan

/*
 * Checks the fatal end of a run in two ways. The functions that build messages are called directly
 * and their whole text is compared; then real channel operations fail, or the run is stopped,
 * inside EXPECT_EXIT, which runs its statement in a child process and checks the exit code and the
 * standard error text. The child's memory is lost with it, so what it wrote is checked through the
 * scratch files, which are made before the child starts and read after it has ended.
 */
#include "engine/records/fatal_errors.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchFile;

TEST(FatalMessageTest, NumberWhatFailedChannelFileAndRecord) {
    EXPECT_EQ(fatal_message(24, 5, "example.dat", 12, ""),
              "korvan: error 24: end of file during a read on channel 5, file 'example.dat', "
              "after record 12");
    EXPECT_EQ(fatal_message(59, 5, "a.dat", 3, "value 'x' for item 1 (a real)"),
              "korvan: error 59: a free-format value has the wrong form on channel 5, file "
              "'a.dat', record 3: value 'x' for item 1 (a real)");
    EXPECT_EQ(fatal_message(30, 6, "/no/such/dir/a.out", -1, "No such file or directory"),
              "korvan: error 30: a file could not be opened or created on channel 6, file "
              "'/no/such/dir/a.out': No such file or directory");
    // Channel -1 and record -1 leave out both parts, so the detail follows what failed directly.
    EXPECT_EQ(fatal_message(38, -1, "", -1, "bad"), "korvan: error 38: a write failed: bad");
    EXPECT_EQ(what_failed(39), "a read failed");
    EXPECT_EQ(what_failed(64), "an input value cannot be converted to its item");
}

// A message quotes at most 40 characters of a value, and shows no control character raw.
TEST(FatalMessageTest, ValuesAreQuotedShortAndEscaped) {
    EXPECT_EQ(quoted_value("12.5x"), "'12.5x'");
    EXPECT_EQ(quoted_value("abc", '"'), "\"abc\"");
    // Exactly 40 characters is the longest value quoted whole, without dots or a length.
    EXPECT_EQ(quoted_value(std::string(40, '9')), "'" + std::string(40, '9') + "'");
    EXPECT_EQ(quoted_value(std::string(1000000, '9')),
              "'" + std::string(40, '9') + "...' (1000000 characters)");
    // Only the control bytes are replaced: the escape character becomes text, and the "[2J" after
    // it stays as ordinary characters.
    EXPECT_EQ(quoted_value("1\x1b[2J\r\x7f\t"), "'1\\x1b[2J\\x0d\\x7f\\x09'");
    // The cut counts the characters of the value, not of their escapes.
    std::string bells;
    // Each round adds the four characters of one escape, so 160 characters are expected for the 40
    // bells shown.
    for (int i = 0; i < 40; ++i) bells += "\\x07";
    EXPECT_EQ(quoted_value(std::string(41, '\a')), "'" + bells + "...' (41 characters)");
    EXPECT_EQ(shown_text("caf\xc3\xa9 \x01"), "caf\xc3\xa9 \\x01");  // bytes above 127 as they are
    EXPECT_EQ(fatal_message(59, 5, "a\x1b.dat", 1, ""),
              "korvan: error 59: a free-format value has the wrong form on channel 5, file "
              "'a\\x1b.dat', record 1");
}

TEST(FatalErrorDeathTest, OpeningAFileThatCannotBeCreated) {
    EXPECT_EXIT(open_output(CH_REPORT, "/nonexistent-dir-korvan/x.out"),
                ::testing::ExitedWithCode(30),
                "error 30: a file could not be opened or created on channel 6, file "
                "'/nonexistent-dir-korvan/x.out'");
    // An input file that is merely missing is created empty, so the path needs a missing directory
    // for the open to fail.
    EXPECT_EXIT(open_input(CH_INPUT, "/nonexistent-dir-korvan/x.dat"),
                ::testing::ExitedWithCode(30), "error 30.*channel 5.*x.dat");
    // A channel number out of range ends with the same exit code as a file that cannot be opened;
    // the detail tells them apart.
    EXPECT_EXIT(open_input(100, "x.dat"), ::testing::ExitedWithCode(30), "no such channel");
}

// The exit closes every open file first: what was written, an open record included, is there.
TEST(FatalErrorDeathTest, OpenFilesAreCompletedBeforeTheExit) {
    ScratchFile report("", false);
    ScratchFile input("1 x\n");
    // The read takes 1 for the first item and fails on x for the second, while the report still
    // has a record held open by the $ format. Closing the report ends that record, hence the CR LF
    // after OPEN.
    EXPECT_EXIT(
        {
            open_output(CH_REPORT, report.path());
            open_input(CH_INPUT, input.path());
            write_fmt(CH_REPORT, "('FIRST')");
            write_fmt(CH_REPORT, "('OPEN',$)");
            int a = 0;
            int b = 0;
            read_list(CH_INPUT, a, b);
        },
        ::testing::ExitedWithCode(59), "value 'x' for item 2");
    EXPECT_EQ(report.contents(), "FIRST\r\nOPEN\r\n");
}

TEST(FatalErrorDeathTest, StopEndsWithItsNumberAfterClosingTheFiles) {
    // The report does not exist beforehand, so all it holds at the end comes from the child.
    ScratchFile report("", false);
    EXPECT_EXIT(
        {
            open_output(CH_REPORT, report.path());
            write_fmt(CH_REPORT, "('BEFORE THE STOP',$)");
            stop_run(2);
        },
        ::testing::ExitedWithCode(2), "");
    EXPECT_EQ(report.contents(), "BEFORE THE STOP\r\n");
    // Stop number 0 is the ordinary successful end and prints no STOP line.
    EXPECT_EXIT(stop_run(0), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace korvan

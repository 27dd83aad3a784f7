// An output opened over the file of an earlier run holds this run's records and nothing else,
// whether the channel is closed or the process ends with it open, and no byte of the earlier run
// can be read from it while the run writes. A FIFO in place of a file is opened without waiting.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/records/fatal_errors.h"
#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"

namespace korvan {
namespace {

using testing_files::ScratchFile;

// The last lines of an earlier, finished report, and more of them than a run below writes.
std::string earlier_report() {
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "   EARLIER ROW " + std::to_string(i) + "\r\n";
    return text + "  END OF ANALYSIS\r\n";
}

TEST(OutputOverEarlierFileTest, HoldsOnlyThisRunsRecordsOnceClosed) {
    struct Case {
        const char* what;
        std::string earlier;
    };
    const Case cases[] = {
        {"a longer earlier report", earlier_report()},
        {"a shorter earlier report", "OLD\r\n"},
        {"an empty earlier file", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchFile report(c.earlier);
        open_output(CH_REPORT, report.path());
        write_fmt(CH_REPORT, "('FIRST')");
        write_fmt(CH_REPORT, "('SECOND')");
        close_channel(CH_REPORT);
        EXPECT_EQ(report.contents(), "FIRST\r\nSECOND\r\n");
    }
}

// While the run writes, the earlier report's last line cannot be read as this run's.
TEST(OutputOverEarlierFileTest, ShowsNothingOfTheEarlierRunWhileOpen) {
    ScratchFile report(earlier_report());
    open_output(CH_REPORT, report.path());
    write_fmt(CH_REPORT, "('FIRST')");
    const std::string during = report.contents();
    EXPECT_EQ(during.find("EARLIER"), std::string::npos);
    EXPECT_EQ(during.find("END OF ANALYSIS"), std::string::npos);
    close_channel(CH_REPORT);
    EXPECT_EQ(report.contents(), "FIRST\r\n");
}

// The process ends with the report still open, by a stop or by an exit that closes nothing:
// nothing of the earlier run follows its records.
TEST(OutputOverEarlierFileDeathTest, HoldsOnlyThisRunsRecordsWhenTheProcessEnds) {
    ScratchFile stopped(earlier_report());
    EXPECT_EXIT(
        {
            open_output(CH_REPORT, stopped.path());
            write_fmt(CH_REPORT, "('BEFORE THE STOP')");
            stop_run(2);
        },
        ::testing::ExitedWithCode(2), "");
    EXPECT_EQ(stopped.contents(), "BEFORE THE STOP\r\n");
    ScratchFile exited(earlier_report());
    EXPECT_EXIT(
        {
            open_output(CH_REPORT, exited.path());
            write_fmt(CH_REPORT, "('BEFORE THE EXIT')");
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(exited.contents(), "BEFORE THE EXIT\r\n");
}

// A FIFO that no other process holds open, in place of a file of the run: opened for reading it
// holds no record (end of file, error 24); opened for writing it cannot be opened (error 30),
// since nothing would read it. Neither waits for a process at the other end. (The alarm only
// turns a run that waits into a death by its signal, which fails the test.)
TEST(FifoChannelDeathTest, IsOpenedWithoutWaitingForTheOtherEnd) {
    ScratchFile fifo("", false);
    ASSERT_EQ(::mkfifo(fifo.path().c_str(), 0600), 0);
    EXPECT_EXIT(
        {
            ::alarm(20);
            open_input(CH_INPUT, fifo.path());
            char text[8];
            read_text(CH_INPUT, text, sizeof text, sizeof text);
        },
        ::testing::ExitedWithCode(ERR_END_OF_FILE), "error 24: end of file during a read");
    EXPECT_EXIT(
        {
            ::alarm(20);
            open_output(CH_PLOT, fifo.path());
        },
        ::testing::ExitedWithCode(ERR_OPEN),
        "error 30: a file could not be opened or created on channel 3, file '.*': a FIFO that "
        "no process reads");
}

}  // namespace
}  // namespace korvan

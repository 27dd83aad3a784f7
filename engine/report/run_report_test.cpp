#include "engine/report/run_report.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/run_state.h"

namespace korvan {
namespace {

using testing_files::Lines;
using testing_files::ScratchOutput;

// The date and time block: month by name, the day and the clock in two digits with a leading
// zero, the year in four columns.
TEST(RunReport, DateAndTimeBlock) {
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 0;
    t.tm_mday = 5;
    t.tm_hour = 7;
    t.tm_min = 3;
    t.tm_sec = 9;
    ScratchOutput out(CH_REPORT);
    write_date_block(CH_REPORT, t);
    const std::string rule = "     " + std::string(73, '-');
    EXPECT_EQ(out.records(),
              (Lines{rule, "                          Time and Date of Analysis", rule, "",
                     "               Date:  January 05, 2026     Time:  07:03:09"}));
}

// A file name split as the header prints it: no drive on this platform, the directory with its
// closing separator, the base name and an extension of at most five characters, point included.
TEST(RunReport, FileNameParts) {
    struct Case {
        const char* name;
        const char* directory;
        const char* base;
        const char* extension;
    } cases[] = {
        {"/work/walls/stage.dat", "/work/walls/", "stage", ".dat"},
        {"/work/walls/stage.report", "/work/walls/", "stage", ".repo"},
        {"/stage", "/", "stage", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PathParts p = split_absolute(c.name);
        EXPECT_EQ(p.drive, "");
        EXPECT_EQ(p.directory, c.directory);
        EXPECT_EQ(p.base, c.base);
        EXPECT_EQ(p.extension, c.extension);
    }
}

// The heading line: stages under the first title, the first problem's own title, long-term
// cases under the first title; titles in 70 columns.
TEST(RunReport, HeadingLines) {
    RUN_STATE.TITLE = "THIS PROBLEM";
    RUN_STATE.RUN_TITLE = "FIRST PROBLEM";
    const std::string pad70 = std::string(70 - 13, ' ');
    struct Case {
        int nstage, iprob;
        std::string line;
    } cases[] = {
        {3, 2, "      Stage No : 2  FIRST PROBLEM" + pad70},
        {1, 1, "      THIS PROBLEM" + std::string(70 - 12, ' ')},
        {1, 2, "      Long Term :  FIRST PROBLEM" + pad70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        CONTROL.NSTAGE = c.nstage;
        RUN_STATE.IPROB = c.iprob;
        ScratchOutput out(CH_REPORT);
        write_heading_line(CH_REPORT);
        EXPECT_EQ(out.records(), (Lines{c.line}));
    }
}

}  // namespace
}  // namespace korvan

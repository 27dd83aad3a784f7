// The run from the host's call to "END OF ANALYSIS": run file, problem loop, headings, end keys
// and the ends of a run, each case in a fresh process through the host.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// Appended to the text of the last record before the end: two empty records and the end line.
const char* const kEnd = "\n\n\n     END OF ANALYSIS                             \n";

// What a problem without wall sections writes after its echo (and its p-y curves, when it has
// them), the last record before the end: two empty records and the line that it has no results.
const std::string kNoSection =
    "\n\n\n     ***** THE PROBLEM HAS NO WALL SECTION, AND SO NO RESULTS *****";

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A problem without wall sections and curves: title, control record, wall record, end key.
std::string problem(const std::string& title, const std::string& control, const std::string& wall,
                    int end_key) {
    return title + "\r\n" + control + "\r\n" + wall + "\r\n" + std::to_string(end_key) + "\r\n";
}

const char* const kWall = "100 6.0 5.0 0.001 0.0 12.0 600.0 50 0 0 0";

// A wall of 20 increments of 0.5 m, 10 m high, iterated to its end.
const char* const kWallOf20 = "20 0.5 0.1 0.0001 0.0 1.0 10.0 0 0 0 0";

// A problem in SI units on kWallOf20 whose control record gives `count` specified conditions,
// followed by the condition records as given and end key 0.
std::string with_conditions(const std::string& title, int count,
                            const std::vector<std::string>& conditions) {
    std::string s = title + "\r\n2 " + std::to_string(count) + " 0 0 0 0 0 0 1 0 0 0 0 0 0\r\n" +
                    kWallOf20 + "\r\n";
    for (const std::string& c : conditions) s += c + "\r\n";
    return s + "0\r\n";
}

TEST(RunControl, ThreeStagesWriteStageHeadingsAndBanners) {
    RunResult r = run_input("three_stages", fixture("three_stages.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(masked(r.report), expected("three_stages.expected.out", r.dir));
    EXPECT_EQ(masked(r.monitor), expected("three_stages.expected.mon", r.dir));
}

TEST(RunControl, EveryRecordEndsInCarriageReturnLineFeed) {
    RunResult r = run_input("three_stages", fixture("three_stages.dat"), "crlf");
    ASSERT_EQ(r.status, 0) << r.errors;
    for (const std::string* text : {&r.report, &r.monitor}) {
        ASSERT_FALSE(text->empty());
        for (const std::string& rec : records(*text)) {
            EXPECT_EQ(rec.find("<"), std::string::npos) << rec;
        }
    }
}

TEST(RunControl, InputRecordsMayEndInLineFeedAlone) {
    std::string input = fixture("three_stages.dat");
    std::string lf;
    for (char c : input)
        if (c != '\r') lf += c;
    RunResult r = run_input("three_stages", lf, "lf_input");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(masked(r.report), expected("three_stages.expected.out", r.dir));
}

// End key 0 ends the run after one problem, and so does an end key equal to NSTAGE.
TEST(RunControl, EndKeyZeroOrNstageEndsTheRun) {
    struct Case {
        const char* control;
        int end_key;
    } cases[] = {{"1 0 0 0 0 0 0 0 1 0 0 0 0 0 0", 0}, {"1 0 0 0 0 0 0 0 2 0 0 0 0 0 0", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        RunResult r = run_input("end_key", problem("ONE PROBLEM", c.control, kWall, c.end_key) +
                                               problem("NEVER READ", c.control, kWall, 0));
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(ends_with(masked(r.report), "=         50\n\n" + std::string(20, ' ') + "\n\n" +
                                                    std::string(20, ' ') + kNoSection + kEnd))
            << masked(r.report);
        EXPECT_EQ(masked(r.report).find("NEVER READ"), std::string::npos);
        EXPECT_EQ(masked(r.report).find("KORVAN for Windows"),
                  masked(r.report).rfind("KORVAN for Windows"));
    }
}

// An end key of 9 that does not end the run gives that problem's plot block the code 2; the
// block of the end of the run has the code NSTAGE.
TEST(RunControl, EndKeyNineGivesPlotCodeTwo) {
    std::string wall = fixture("cantilever_toe_fixed.dat");
    const std::string last = "\r\n0\r\n";
    ASSERT_TRUE(ends_with(wall, last));
    const std::string first = wall.substr(0, wall.size() - last.size()) + "\r\n9\r\n";
    RunResult r = run_input("end_key_nine", first + wall);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<PlotBlock> blocks = plot_blocks(r.plot);
    ASSERT_EQ(blocks.size(), 2u) << r.plot;
    EXPECT_EQ(blocks[0].code, 2);
    EXPECT_EQ(blocks[1].code, 1);
}

// A problem without wall sections is not solved: its plot block is the short one of a problem
// without result tables (code 0, the row count of the last table, the unit system), not the rows
// of the problem before.
TEST(RunControl, ProblemWithoutSectionsHasTheShortPlotBlock) {
    std::string wall = fixture("cantilever_toe_fixed.dat");
    const std::string last = "\r\n0\r\n";
    ASSERT_TRUE(ends_with(wall, last));
    const std::string first = wall.substr(0, wall.size() - last.size()) + "\r\n5\r\n";
    RunResult r =
        run_input("without_sections",
                  first + problem("NO SECTIONS", "1 0 0 0 0 0 3 0 1 0 0 0 0 0 0", kWall, 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> recs = records(r.plot);
    ASSERT_FALSE(recs.empty());
    // A free-format record: one blank, then each integer in 12 columns; the cantilever's table
    // had 101 rows.
    const std::string b(11, ' ');
    EXPECT_EQ(recs.back(), " " + b + "0" + std::string(9, ' ') + "101" + b + "1");
    EXPECT_EQ(plot_blocks(r.plot).size(), 1u);
}

// A problem without wall sections has nothing to solve, and its report says so where the results
// would stand. The p-y curves it asks for are still generated (here from the soil layers that the
// pile's problem before it read) and reported ahead of that line.
TEST(RunControl, ProblemWithoutSectionsSaysItHasNoResults) {
    std::string pile = fixture("pile_in_soft_clay.dat");
    const std::string last = "\r\n0\r\n";
    ASSERT_TRUE(ends_with(pile, last));
    const std::string first = pile.substr(0, pile.size() - last.size()) + "\r\n5\r\n";
    const std::string wall = "78 6.0 100.0 1.0E-7 0.0 12.0 468.0 500 0 0 0";
    RunResult r =
        run_input("without_sections_curves",
                  first + problem("NO SECTIONS", "1 0 0 0 0 0 2 0 1 0 0 0 0 0 0", wall, 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string rep = masked(r.report);
    // The pile's problem has its results; the second problem's part of the report starts with its
    // long-term heading.
    const std::size_t second = rep.find("      Long Term :  FREE-HEAD PILE IN SOFT CLAY");
    ASSERT_NE(second, std::string::npos) << rep;
    EXPECT_NE(rep.rfind("     NUMBER OF ITERATIONS :", second), std::string::npos);
    const std::string tail = rep.substr(second);
    const std::size_t curves = tail.find("        P-Y CURVES DATA\n");
    EXPECT_NE(curves, std::string::npos) << tail;
    EXPECT_EQ(tail.find("     RESULTS\n"), std::string::npos);
    EXPECT_TRUE(ends_with(tail, kNoSection + kEnd)) << tail;
    EXPECT_LT(curves, tail.size() - kNoSection.size());
    // The generator ran for both problems.
    const std::string generating = " READ SOIL DATA....\r\n";
    EXPECT_NE(r.errors.find(generating, r.errors.find(generating) + 1), std::string::npos)
        << r.errors;
}

// NSTAGE 1: the first problem's heading is its title, later ones are long-term cases under the
// first title.
TEST(RunControl, LongTermHeadings) {
    const std::string control = "2 0 0 0 0 0 0 0 1 0 0 0 0 0 0";
    RunResult r = run_input("long_term", problem("SHORT TERM CASE", control, kWall, 5) +
                                             problem("IGNORED TITLE", control, kWall, 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string pad(55, ' ');
    EXPECT_EQ(masked(r.monitor), "\n\n      SHORT TERM CASE" + pad +
                                     "\n\n\n      Long Term :  SHORT TERM CASE" + pad + kEnd);
}

// A negative iteration limit ends the run after the first three wall lines.
TEST(RunControl, NegativeIterationLimitEndsAfterTheWallLines) {
    RunResult r = run_input("maxit", problem("MAXIT", "2 0 0 0 0 0 0 0 1 0 0 0 0 0 0",
                                             "20 0.5 0.1 0.0001 0.0 1.0 10.0 -1 0 0 0", 0));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string tail =
        "\n      HEIGHT OF WALL                                     =     10.000  M\n"
        "      NUMBER OF INCREMENTS                               =         20\n"
        "      INCREMENT LENGTH                                   =      0.500  M" +
        std::string(kEnd);
    EXPECT_TRUE(ends_with(masked(r.report), tail)) << masked(r.report);
}

// SI labels, and the three kinds of specified condition with their echo rows.
TEST(RunControl, SpecifiedConditionsEcho) {
    RunResult r = run_input(
        "conditions",
        with_conditions("CONDITIONS", 3, {"1 0 0.25 0.0", "2 10 0.0 -0.002", "3 22 0.001 0.5"}));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string star(50, '*');
    const std::string table =
        "\n      INCREMENT LENGTH                                   =      0.500  M\n"
        "\n\n      " +
        star + "\n      *        SPECIFIED DEFLECTIONS AND SLOPES        *\n      " + star +
        "\n\n"
        "          STA      CASE       DEFLECTION        SLOPE\n"
        "                                  M              RAD\n"
        "            0        1         0.250E+00         NONE\n"
        "           10        2           NONE        -0.200E-02\n"
        "           22        3         0.100E-02      0.500E+00\n"
        "\n                    " +
        kNoSection + kEnd;
    EXPECT_TRUE(ends_with(masked(r.report), table)) << masked(r.report);
}

// A table of conditions out of order, of more conditions than the room, or with a station
// outside the stations of the wall ends the run with its message.
TEST(RunControl, SpecifiedConditionsThatEndTheRun) {
    struct Case {
        const char* name;
        std::string input;
        std::string tail;  // the end of the masked report
    } cases[] = {
        {"order", with_conditions("ORDER", 2, {"1 7 0.0 0.0", "1 5 0.0 0.0"}),
         "            7        1         0.000E+00         NONE\n"
         "\n\n     ERROR STOP -- STATIONS NOT IN ORDER" +
             std::string(kEnd)},
        {"many", with_conditions("MANY", 21, {}),
         "                                  M              RAD\n"
         "\n\n     TOO MUCH DATA FOR AVAILABLE STORAGE\n\n" +
             std::string(kEnd)},
        {"outside", with_conditions("FAR", 1, {"1 23 0.0 0.0"}),
         "\n\n\n     ERROR STOP -- SPECIFIED CONDITION AT STATION          23 OUTSIDE -1 TO"
         "          22" +
             std::string(kEnd)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RunResult r = run_input(c.name, c.input);
        ASSERT_EQ(r.status, 0) << r.errors;
        EXPECT_TRUE(ends_with(masked(r.report), c.tail)) << masked(r.report);
    }
}

// Two conditions at one station are accepted; a value left out of a record keeps the value of
// the record before (here the station 5 and the kind 2 of the second record).
TEST(RunControl, SpecifiedConditionsAtOneStationAndLeftOutValues) {
    RunResult r =
        run_input("same_station",
                  with_conditions("SAME", 3, {"1 5 0.01 0.0", "2,,0.0,0.001", ",,0.0,0.002"}));
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string rows =
        "            5        1         0.100E-01         NONE\n"
        "            5        2           NONE         0.100E-02\n"
        "            5        2           NONE         0.200E-02\n"
        "\n                    " +
        kNoSection + kEnd;
    EXPECT_TRUE(ends_with(masked(r.report), rows)) << masked(r.report);
}

// Inputs that would reach outside the station arrays end the run with a message instead.
TEST(RunControl, StationsOutsideTheArraysEndTheRun) {
    RunResult big = run_input(
        "outside",
        "BIG\r\n2 0 0 0 0 0 0 0 1 0 0 0 0 0 0\r\n410 0.5 0.1 0.0001 0.0 1.0 10.0 0 0 0 0\r\n0\r\n");
    ASSERT_EQ(big.status, 0) << big.errors;
    EXPECT_TRUE(ends_with(
        masked(big.report),
        std::string("\n\n\n     ERROR STOP -- NUMBER OF INCREMENTS MUST LIE BETWEEN 0 AND 409") +
            kEnd))
        << masked(big.report);
    // The largest wall that fits runs to its end.
    RunResult r = run_input("fits",
                            "FITS\r\n2 0 0 0 0 0 0 0 1 0 0 0 0 0 0\r\n"
                            "409 0.5 0.1 0.0001 0.0 1.0 10.0 0 0 0 0\r\n0\r\n");
    ASSERT_EQ(r.status, 0) << r.errors;
    EXPECT_EQ(masked(r.report).find("ERROR"), std::string::npos);
}

// Unit labels: generic in the first problem for an unknown unit code; later problems keep the
// labels of the problem before. The "generate" flags once set stay set within a call.
TEST(RunControl, UnitLabelsAndGenerateFlagsCarryOver) {
    const std::string input = problem("GENERIC", "3 0 0 0 0 2 0 0 3 0 0 0 0 0 0", kWallOf20, 5) +
                              problem("SI", "2 0 0 0 0 0 0 0 3 0 0 0 0 0 0", kWallOf20, 5) +
                              problem("KEEP", "7 0 0 0 0 0 0 0 3 0 0 0 0 0 0", kWallOf20, 0);
    RunResult r = run_input("labels", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::string rep = masked(r.report);
    const std::string inc = "      INCREMENT LENGTH                                   =      0.500";
    std::size_t p1 = rep.find(inc);
    std::size_t p2 = rep.find(inc, p1 + 1);
    std::size_t p3 = rep.find(inc, p2 + 1);
    ASSERT_NE(p3, std::string::npos);
    EXPECT_EQ(rep.substr(p1 + inc.size(), 4), "  L\n");
    EXPECT_EQ(rep.substr(p2 + inc.size(), 4), "  M\n");
    EXPECT_EQ(rep.substr(p3 + inc.size(), 4), "  M\n");
    const std::string flag = "      GENERATE EARTH PRESSURE INTERNALLY                 =  1\n";
    std::size_t f1 = rep.find(flag);
    std::size_t f2 = rep.find(flag, f1 + 1);
    std::size_t f3 = rep.find(flag, f2 + 1);
    EXPECT_NE(f3, std::string::npos);
}

// A generated table whose work arrays cannot be had (a profile of 2E7 in needs a row per inch,
// more than the million rows the engine gives): after the echo of the soil block the run ends
// with the status of the allocation (41, no memory) and "END OF ANALYSIS".
TEST(RunControl, WorkArraysThatCannotBeHadEndTheRun) {
    std::string input = fixture("cantilever_toe_fixed.dat");
    const std::string control = "1 1 1 1 0 0 3 0 1 0 0 0 0 0 0";
    input.replace(input.find(control), control.size(), "1 1 1 1 0 2 3 0 1 0 0 0 0 0 0");
    input.insert(input.rfind("0\r\n"),
                 "60 12 12 60 1000 1 0 0 0\r\n0 0 0 0 0 0\r\n0\r\n1 1 0\r\n4 0 2.0E7\r\n"
                 "0.07 0 30 0 100 0\r\n0.07 0 30 0 100 0\r\n");
    RunResult r = run_input("no_arrays", input);
    ASSERT_EQ(r.status, 0) << r.errors;
    const std::vector<std::string> rep = records(r.report);
    const std::string stop =
        "     ERROR STOP -- NO STORAGE FOR THE PRESSURE TABLE, ALLOCATION STATUS   41";
    const auto at = std::find(rep.begin(), rep.end(), stop);
    ASSERT_NE(at, rep.end());
    ASSERT_GE(at - rep.begin(), 4);
    EXPECT_EQ(*(at - 4), "         1      5.0       0.0      30.0    0.070     T      0.00");
    EXPECT_EQ(*(at - 3), "         21666661.7       0.0      30.0    0.070     T      5.00");
    EXPECT_NE(r.report.find("END OF ANALYSIS", r.report.find(stop)), std::string::npos);
    EXPECT_NE(r.monitor.find("END OF ANALYSIS"), std::string::npos);
}

TEST(RunControl, MalformedValueIsAFatalInputError) {
    RunResult r = run_input("malformed", "BAD\r\n1 0 X 0 0 0 0 0 1 0 0 0 0 0 0\r\n");
    EXPECT_TRUE(r.status == 59 || r.status == 64) << r.status;
    EXPECT_NE(r.errors.find(std::to_string(r.status)), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("malformed.dat"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("channel 5"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("record 2"), std::string::npos) << r.errors;
}

TEST(RunControl, MissingValueIsEndOfFile) {
    RunResult r = run_input("short", "SHORT\r\n1 0 0 0 0 0 0 0 1 0 0 0\r\n");
    EXPECT_EQ(r.status, 24);
    EXPECT_NE(r.errors.find("24"), std::string::npos) << r.errors;
    EXPECT_NE(r.errors.find("short.dat"), std::string::npos) << r.errors;
}

// Runs the host with no argument in a directory holding the given run file.
int run_with_run_file(const fs::path& dir, const std::string& names, std::string* errors) {
    write_file(dir / "NAMES.dat", names);
    const std::string cmd =
        "cd '" + dir.string() + "' && '" + KORVAN_HOST + "' 2> err.txt > out.txt";
    const int raw = std::system(cmd.c_str());
    *errors = read_file(dir / "err.txt");
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(RunControl, RunFileOfThreeLinesIsEndOfFile) {
    const fs::path dir = fresh_dir("three_lines");
    std::string errors;
    EXPECT_EQ(run_with_run_file(dir, "1.0\r\n\r\n\r\n", &errors), 24);
    EXPECT_NE(errors.find("NAMES.dat"), std::string::npos) << errors;
}

// The classic host contract: the run file in the current directory names the files.
TEST(RunControl, RunFileInTheCurrentDirectory) {
    const fs::path dir = fresh_dir("classic");
    write_file(dir / "wall.dat", fixture("three_stages.dat"));
    std::string errors;
    ASSERT_EQ(run_with_run_file(dir,
                                "1.0\r\n\r\n\r\n0\r\nwall.dat\r\nwall.rep\r\nwall.plt\r\n"
                                "wall.mon\r\nwall.pyf\r\nwall.epf\r\n",
                                &errors),
              0)
        << errors;
    std::string want = expected("three_stages.expected.out", dir);
    for (const char* ext : {".dat", ".out", ".plt"}) {
        const std::string from = std::string("three_stages") + ext;
        const std::string to = std::string("wall") + (std::string(ext) == ".out" ? ".rep" : ext);
        for (std::size_t p = want.find(from); p != std::string::npos; p = want.find(from, p))
            want.replace(p, from.size(), to);
    }
    EXPECT_EQ(masked(read_file(dir / "wall.rep")), want);
}

// A second run of the same input finds the run file holding its text and leaves it as it is; a
// run file of the same length holding other names is written anew before the run.
TEST(RunControl, RunFileOfTheSameInputIsLeftAsItIs) {
    const fs::path dir = fresh_dir("run_file_kept");
    write_file(dir / "wall.dat", fixture("three_stages.dat"));
    ASSERT_EQ(run_host(dir, "wall.dat"), 0) << read_file(dir / "stderr.txt");
    const fs::path run_file = dir / "NAMES.dat";
    const std::string text = read_file(run_file);
    ASSERT_NE(text.find("wall.out\r\n"), std::string::npos);
    const auto long_ago = fs::last_write_time(run_file) - std::chrono::hours(24);
    fs::last_write_time(run_file, long_ago);
    ASSERT_EQ(run_host(dir, "wall.dat"), 0) << read_file(dir / "stderr.txt");
    EXPECT_EQ(fs::last_write_time(run_file), long_ago);
    EXPECT_EQ(read_file(run_file), text);

    std::string other = text;
    other.replace(other.find("wall.out\r\n"), 8, "wall.ouX");
    write_file(run_file, other);
    fs::remove(dir / "wall.out");
    ASSERT_EQ(run_host(dir, "wall.dat"), 0) << read_file(dir / "stderr.txt");
    EXPECT_EQ(read_file(run_file), text);
    EXPECT_TRUE(fs::exists(dir / "wall.out"));
    EXPECT_FALSE(fs::exists(dir / "wall.ouX"));
}

// The version text the host prints is the one it writes as line 1 of the run file, which the
// banner of the report carries (record 3: 20 blanks, "  KORVAN for Windows, Version " and the
// 12-character version text).
TEST(RunControl, VersionTextIsTheRunFilesAndTheBanners) {
    RunResult r = run_input("version", fixture("cantilever_toe_fixed.dat"));
    ASSERT_EQ(r.status, 0) << r.errors;
    ASSERT_EQ(run_host(r.dir, "--version"), 0);
    const std::vector<std::string> printed = records(read_file(r.dir / "stdout.txt"));
    ASSERT_EQ(printed.size(), 1u);
    // The host's own output ends its line in LF alone.
    const std::string tail = "<LF without CR>";
    ASSERT_TRUE(ends_with(printed[0], tail)) << printed[0];
    std::string version = printed[0].substr(0, printed[0].size() - tail.size());
    ASSERT_FALSE(version.empty());
    EXPECT_EQ(records(read_file(r.dir / "NAMES.dat"))[0], version);
    version.resize(12, ' ');
    EXPECT_EQ(records(r.report).at(2),
              std::string(20, ' ') + "  KORVAN for Windows, Version " + version);
}

// An input whose name begins with '-' is given with its folder in front, and runs as any other.
TEST(RunControl, InputWhoseNameBeginsWithADash) {
    const fs::path dir = fresh_dir("dash");
    write_file(dir / "-w.dat", fixture("cantilever_toe_fixed.dat"));
    ASSERT_EQ(run_host(dir, "./-w.dat"), 0) << read_file(dir / "stderr.txt");
    EXPECT_EQ(records(read_file(dir / "NAMES.dat")).at(4), "-w.dat");
    EXPECT_TRUE(ends_with(masked(read_file(dir / "-w.out")), kEnd));
}

using Entry = std::int32_t (*)(std::int32_t, std::int32_t);

// Runs a function in a child process and returns its exit status.
template <typename F>
int in_child(F f) {
    const pid_t pid = fork();
    if (pid == 0) _exit(f());
    int raw = 0;
    waitpid(pid, &raw, 0);
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(EntryPoint, RefusesAnyOtherPairAndTouchesNoFile) {
    const fs::path dir = fresh_dir("refused");
    const int status = in_child([&] {
        if (chdir(dir.c_str()) != 0) return 90;
        void* h = dlopen(KORVAN_LIBRARY, RTLD_NOW);
        if (!h) return 91;
        auto entry = reinterpret_cast<Entry>(dlsym(h, "IKORVAN"));
        if (!entry) return 92;
        if (entry(KORVAN_KEY_A + 1, KORVAN_KEY_B) != 1) return 93;
        if (entry(KORVAN_KEY_A, KORVAN_KEY_B + 1) != 1) return 94;
        return 0;
    });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::is_empty(dir));
}

// The engine called without the host's checks, on a run file or an input that is a device
// without end: its first record is longer than a channel takes, error 39 with its message.
TEST(EntryPoint, DeviceWithoutEndIsAReadError) {
    const std::string too_long = "record 1: the record is longer than 1048576 characters\r\n";
    struct Case {
        const char* name;
        bool run_file_is_the_device;
        std::string errors;
    } cases[] = {
        {"run_file", true,
         "korvan: error 39: a read failed on channel 2, file 'NAMES.dat', " + too_long},
        {"input", false,
         "korvan: error 39: a read failed on channel 5, file '/dev/zero', " + too_long},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fresh_dir(std::string("endless_") + c.name);
        if (c.run_file_is_the_device) {
            fs::create_symlink("/dev/zero", dir / "NAMES.dat");
        } else {
            write_file(dir / "NAMES.dat",
                       "1.0\r\n\r\n\r\n0\r\n/dev/zero\r\nz.out\r\nz.plt\r\nz.mon\r\nz.pyf\r\n"
                       "z.epf\r\n");
        }
        const int status = in_child([&] {
            if (chdir(dir.c_str()) != 0) return 90;
            const int err = ::open("err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (err < 0 || ::dup2(err, 2) != 2) return 91;
            void* h = dlopen(KORVAN_LIBRARY, RTLD_NOW);
            if (!h) return 92;
            auto entry = reinterpret_cast<Entry>(dlsym(h, "IKORVAN"));
            if (!entry) return 93;
            entry(KORVAN_KEY_A, KORVAN_KEY_B);
            return 94;
        });
        EXPECT_EQ(status, 39);
        EXPECT_EQ(read_file(dir / "err.txt"), c.errors);
    }
}

// A second call in the same process reads the run file again, replaces the outputs and numbers
// its problems from 1.
TEST(EntryPoint, SecondCallStartsAgain) {
    const fs::path dir = fresh_dir("second_call");
    write_file(dir / "three_stages.dat", fixture("three_stages.dat"));
    write_file(dir / "NAMES.dat",
               "1.0\r\n\r\n\r\n0\r\nthree_stages.dat\r\nthree_stages.out\r\nthree_stages.plt\r\n"
               "three_stages.mon\r\nthree_stages.pyf\r\nthree_stages.epf\r\n");
    const int status = in_child([&] {
        if (chdir(dir.c_str()) != 0) return 90;
        void* h = dlopen(KORVAN_LIBRARY, RTLD_NOW);
        if (!h) return 91;
        auto entry = reinterpret_cast<Entry>(dlsym(h, "IKORVAN"));
        if (!entry) return 92;
        if (entry(KORVAN_KEY_A, KORVAN_KEY_B) != 0) return 93;
        if (entry(KORVAN_KEY_A, KORVAN_KEY_B) != 0) return 94;
        return 0;
    });
    ASSERT_EQ(status, 0);
    EXPECT_EQ(masked(read_file(dir / "three_stages.out")),
              expected("three_stages.expected.out", dir));
    EXPECT_EQ(masked(read_file(dir / "three_stages.mon")),
              expected("three_stages.expected.mon", dir));
}

}  // namespace
}  // namespace korvan_e2e

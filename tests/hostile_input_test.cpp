// Runs that a careless or unlucky user can start: an input that is one of the run's own files, a
// run file that cannot be written, runs side by side in one directory; odd names, files that are
// not there or are not regular files, two files of a run that are one, arguments that are no
// input. Each must end as stated, with its exit status and message, and leave every input file
// as it was; a run that the host refuses leaves its folder as it was.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

extern char** environ;

namespace korvan_e2e {
namespace {

// A file of a case's directory before the run: a text, a link (symbolic or hard) to another
// name, a FIFO or a folder, with the permissions it is given for the run (0: as made). Every text
// file is an input that must come through the run unchanged.
struct File {
    enum Kind { Text, Symlink, HardLink, Fifo, Folder } kind;
    std::string name;
    std::string content_or_target;
    fs::perms mode = fs::perms::none;
};

File text(const std::string& name, const std::string& content) {
    return {File::Text, name, content};
}
File symlink(const std::string& name, const std::string& target) {
    return {File::Symlink, name, target};
}
File hard_link(const std::string& name, const std::string& target) {
    return {File::HardLink, name, target};
}
File fifo(const std::string& name) {
    return {File::Fifo, name, ""};
}
File folder(const std::string& name) {
    return {File::Folder, name, ""};
}
// The file with the permissions it has during the run.
File with_mode(File f, fs::perms mode) {
    f.mode = mode;
    return f;
}

// Makes the files of a case in its directory, in their order (a folder before its files).
void make_files(const fs::path& dir, const std::vector<File>& files) {
    for (const File& f : files) {
        switch (f.kind) {
            case File::Text:
                write_file(dir / f.name, f.content_or_target);
                break;
            case File::Symlink:
                fs::create_symlink(f.content_or_target, dir / f.name);
                break;
            case File::HardLink:
                fs::create_hard_link(dir / f.content_or_target, dir / f.name);
                break;
            case File::Fifo:
                ASSERT_EQ(::mkfifo((dir / f.name).c_str(), 0644), 0) << f.name;
                break;
            case File::Folder:
                fs::create_directory(dir / f.name);
                break;
        }
    }
}

// Gives the files the permissions of the run, or (`during` false) those they were made with,
// so that the directory can be listed and removed again.
void set_modes(const fs::path& dir, const std::vector<File>& files, bool during) {
    for (const File& f : files) {
        if (f.mode == fs::perms::none) continue;
        const fs::perms made = f.kind == File::Folder
                                   ? fs::perms::owner_all | fs::perms::group_read |
                                         fs::perms::group_exec | fs::perms::others_read |
                                         fs::perms::others_exec
                                   : fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::others_read;
        fs::permissions(dir / f.name, during ? f.mode : made);
    }
}

struct Case {
    std::string name;
    std::vector<File> files;
    std::string argument;  // the host's argument, relative to the directory; none when empty
    std::string prefix;    // shell commands before the host starts
    int status;
    std::string errors;       // the whole standard error stream; @DIR@ stands for the directory
    std::string report = {};  // how the report of the argument ends (masked), when given
};

Case run_of(const std::string& name, const std::vector<File>& files, const std::string& argument,
            const std::string& prefix, int status, const std::string& errors) {
    return {name, files, argument, prefix, status, errors};
}

// A case of one input file, the argument, run from the directory.
Case one_input(const std::string& name, const std::string& file, const std::string& content,
               int status, const std::string& errors, const std::string& report = "") {
    return {name, {text(file, content)}, file, "", status, errors, report};
}

// The end of every report and monitor file after the last record before it.
const std::string kEnd = "\n\n\n     END OF ANALYSIS                             \n";

// The text with its one `from` replaced.
std::string with(std::string text, const std::string& from, const std::string& to) {
    const std::size_t p = text.find(from);
    EXPECT_NE(p, std::string::npos) << from;
    if (p != std::string::npos) text.replace(p, from.size(), to);
    return text;
}

bool ends_with(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A run file naming the input data file, the report, the plot file, the monitor file and the two
// exchange files.
std::string run_file_naming(const std::vector<std::string>& names) {
    std::string text = "1.0\r\n\r\n\r\n0\r\n";
    for (const std::string& n : names) text += n + "\r\n";
    return text;
}

// The run file the host writes for an input STEM.dat.
std::string run_file_of(const std::string& stem) {
    return run_file_naming(
        {stem + ".dat", stem + ".out", stem + ".plt", stem + ".mon", stem + ".pyf", stem + ".epf"});
}

std::string overwrite_refusal(const std::string& input, const std::string& role,
                              const std::string& file) {
    return "korvan: the input data file '" + input + "' is also the " + role + " '" + file +
           "' of the run, which would overwrite it; rename the input data file\n";
}

std::string name_refusal(const std::string& name) {
    return "korvan: the file name '" + name +
           "' does not fit the run file, which holds names of at most 255 characters without "
           "line ends or trailing blanks\n";
}

// The host's checks: the input is none of the run's own files, the run file is written whole.
std::vector<Case> host_cases() {
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    // A 255-character name ending in ".": its stem of 254 characters and ".out" make 258, which
    // the run file would cut back to the input's own name.
    const std::string long_name = std::string(254, 'w') + ".";
    // Six names of 200 characters and more make a run file of over 1200 bytes; a file size
    // limit of one block (512 or 1024 bytes, by the shell) leaves room for the message only.
    const std::string stem200(200, 'w');
    const std::string cannot_write = "korvan: cannot write @DIR@NAMES.dat\n";
    const std::string names_with_cut_report =
        "1.0\r\n\r\n\r\n0\r\nwall.dat\r\nwall.dat" + std::string(250, ' ') +
        "x\r\nwall.plt\r\nwall.mon\r\nwall.pyf\r\nwall.epf\r\n";
    return {
        // The input is one of the run's outputs by its name ...
        one_input("input_named_as_report", "wall.out", wall, 105,
                  overwrite_refusal("wall.out", "report", "wall.out")),
        one_input("input_named_as_monitor", "wall.mon", wall, 105,
                  overwrite_refusal("wall.mon", "monitor file", "wall.mon")),
        one_input("input_named_as_plot", "wall.plt", wall, 105,
                  overwrite_refusal("wall.plt", "plot file", "wall.plt")),
        one_input("input_named_as_run_file", "NAMES.dat", wall, 105,
                  overwrite_refusal("NAMES.dat", "run file", "NAMES.dat")),
        // ... by its identity: an output name that is a link to the input ...
        run_of("report_hard_link_to_input",
               {text("wall.dat", wall), hard_link("wall.out", "wall.dat")}, "wall.dat", "", 105,
               overwrite_refusal("wall.dat", "report", "wall.out")),
        run_of("plot_symlink_to_input", {text("wall.dat", wall), symlink("wall.plt", "wall.dat")},
               "wall.dat", "", 105, overwrite_refusal("wall.dat", "plot file", "wall.plt")),
        run_of("run_file_symlink_to_input",
               {text("wall.dat", wall), symlink("NAMES.dat", "wall.dat")}, "wall.dat", "", 105,
               overwrite_refusal("wall.dat", "run file", "NAMES.dat")),
        // ... by the names of a run file written by hand, as the engine reads them (the report's
        // line is cut at 255 characters and loses its trailing blanks).
        run_of("run_file_names_input_as_report",
               {text("wall.dat", wall), text("NAMES.dat", names_with_cut_report)}, "", "", 105,
               overwrite_refusal("wall.dat", "report", "wall.dat")),
        // Names the run file cannot hold as they are.
        one_input("name_cut_by_the_run_file", long_name, wall, 106,
                  name_refusal(std::string(254, 'w') + ".out")),
        run_of("name_with_a_line_end", {text("wall\nb.dat", wall), text("b.dat", wall)},
               "wall\nb.dat", "", 106, name_refusal("wall\\x0ab.dat")),
        // A run file that is a device is refused before it is written (see the table of the
        // host's first checks below) ...
        run_of("run_file_on_a_full_device",
               {text("wall.dat", wall), symlink("NAMES.dat", "/dev/full")}, "wall.dat", "", 107,
               "korvan: the run file 'NAMES.dat' of the run is a device, not a regular file; move "
               "it out of the way\n"),
        // ... and one whose write fails once its buffered bytes reach the file, under a file size
        // limit, is caught when it is closed.
        run_of("run_file_beyond_the_size_limit", {text(stem200 + ".dat", wall)}, stem200 + ".dat",
               "ulimit -f 1; ", 102, cannot_write),
    };
}

// The engine's checks: values that would keep a run going without end or overflow a count,
// records without end, values too long or too strange to quote whole.
std::vector<Case> engine_cases() {
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    // The cantilever's wall record: 100 increments of 1.2 in, YMAX 10 in, TOL 1.0E-9 in, 20
    // iterations at the most.
    const std::string wall_record = "100 1.2 10.0 1.0E-9 0.0 12.0 120.0 20 0 0 0";
    auto wall_with = [&](const std::string& nincr, const std::string& tol) {
        return with(wall, wall_record, nincr + " 1.2 10.0 " + tol + " 0.0 12.0 120.0 20 0 0 0");
    };
    // The wall echo ends with the iteration limit (I10) when MAXIT > 0.
    const std::string limit_line =
        "      MAXIMUM NUMBER OF ITERATIONS                       =         20\n\n\n";
    const std::string tolerance_stop =
        limit_line +
        "     ERROR STOP -- DEFLECTION CLOSURE TOLERANCE MUST BE 0 OR A POSITIVE NUMBER" + kEnd;
    // The cantilever has no stiffness row; here one of code 0 from station 0 to the largest
    // station an integer holds. The stations of the table are -3 to N+3 = 103 (I11, I11, I2, I4).
    const std::string far_stiffness_row =
        with(wall, "1 0 0 1000.0 0.0 0.0\r\n0\r\n",
             "1 0 0 1000.0 0.0 0.0\r\n1\r\n0 2147483647 0 0.0 0.0\r\n");
    const std::string far_stiffness_stop =
        "\n\n     ERROR STOP -- TABLE 4 STATIONS           0 TO  2147483647 OUTSIDE STATIONS "
        "-3 TO  103" +
        kEnd;
    // The last station a curve can take keeps its slot, station + 4, an integer: 2^31 - 1 - 8.
    const std::string far_curve =
        with(fixture("wall_on_springs.dat"), "400 2 1.0 1.0", "2147483647 2 1.0 1.0");
    const std::string far_curve_stop =
        "\n\n     ERROR STOP -- P-Y CURVE AT STATION  2147483647 BELOW STATION 2147483639" + kEnd;
    const std::string too_long = "the record is longer than 1048576 characters\r\n";
    const std::string digits(1000000, '7');
    // A braced SI wall (120 increments of 0.1 m) with struts at 1.5 m and 4.5 m (stations 15 and
    // 45) of 0.01 m^2, 2.0E8 kPa, 10 m unbonded length at 3 m spacing on 1 m of wall, loaded by
    // the triangular pressure of its sand over soft clay.
    const std::string braced = fixture("braced_wall_sand_over_clay.dat");
    const std::string lower_strut = "4.5 0.01 2.0E8 10.0 0.0 3.0\r\n";
    // The same wall under a specified table (option 1) whose middle row has no pressure: station
    // 1 at 0.1 m interpolates between (0, 0) and (6, NaN).
    const std::string specified_nan =
        with(with(braced, "2 0 1 1 0 2 2 0 1", "2 0 1 1 0 1 2 0 1"), lower_strut,
             lower_strut + "3\r\n0.0 0.0\r\n6.0 NAN\r\n12.0 36.0\r\n");
    // The p-y generator's progress on the standard error stream: its start and the number of
    // curves it wrote (5 stations of the one p-y layer below the excavation).
    const std::string generating = " READ SOIL DATA....\r\n            5\r\n";
    auto non_finite_stop = [](const std::string& what) {
        return "\n\n     ERROR STOP -- " + what + kEnd;
    };
    return {
        // A closure tolerance that can never be met ends the run after the wall echo.
        one_input("tolerance_nan", "nan.dat", wall_with("100", "NAN"), 0, "", tolerance_stop),
        one_input("tolerance_negative", "neg.dat", wall_with("100", "-1.0E-9"), 0, "",
                  tolerance_stop),
        one_input("tolerance_infinite", "inf.dat", wall_with("100", "INF"), 0, "", tolerance_stop),
        // A stiffness row's stations are tested whatever its code.
        one_input("stiffness_row_of_code_zero_far_below", "far.dat", far_stiffness_row, 0, "",
                  far_stiffness_stop),
        // A record longer than an input channel holds: a file of NUL bytes without a line end.
        // (A device that never ends, as the input or the run file, the host refuses before the
        // engine runs; the engine's own end of such a run is a case of the run control tests.)
        one_input(
            "record_without_end", "nul.dat", std::string((1 << 20) + 1, '\0'), 39,
            "korvan: error 39: a read failed on channel 5, file 'nul.dat', record 1: " + too_long),
        // A value is quoted by its first 40 characters, control characters escaped.
        one_input("value_of_a_million_digits", "digits.dat", wall_with(digits, "1.0E-9"), 64,
                  "korvan: error 64: an input value cannot be converted to its item on channel 5, "
                  "file 'digits.dat', record 3: value '" +
                      digits.substr(0, 40) +
                      "...' (1000000 characters) for item 1 (an integer)\r\n"),
        one_input("value_with_control_characters", "control.dat", wall_with("1\x1b[2J\a", "1.0E-9"),
                  59,
                  "korvan: error 59: a free-format value has the wrong form on channel 5, file "
                  "'control.dat', record 3: value '1\\x1b[2J\\x07' for item 1 (an integer)\r\n"),
        // A p-y curve far below the wall is said to be there.
        one_input("py_curve_at_the_last_integer_station", "curve.dat", far_curve, 0, "",
                  far_curve_stop),
        // A count as large as an integer holds: N + 7 slots are formed without overflow and
        // found too many for the room.
        one_input("increments_as_many_as_an_integer_holds", "nincr.dat",
                  wall_with("2147483647", "1.0E-9"), 0, "",
                  limit_line +
                      "     ERROR STOP -- NUMBER OF INCREMENTS MUST LIE BETWEEN 0 AND 409" + kEnd),
        // Values that the solution cannot take end the run before its first solve. A strut of no
        // unbonded length has the spring A E cos(0) / ((s / w) L) = 0.01 * 2.0E8 / (3 * 0) = +inf.
        one_input("strut_of_no_length", "strut.dat",
                  with(braced, lower_strut, "4.5 0.01 2.0E8 0.0 0.0 3.0\r\n"), 0, generating,
                  non_finite_stop("SPRING STIFFNESS S AT STATION          45 IS NOT A FINITE "
                                  "NUMBER:    Infinity")),
        one_input("specified_pressure_without_a_value", "pressure.dat", specified_nan, 0,
                  generating,
                  non_finite_stop("TRANSVERSE LOAD Q AT STATION           1 IS NOT A FINITE "
                                  "NUMBER:         NaN")),
        // An increment of 1.0E300 whose cube overflows.
        one_input("increment_whose_cube_overflows", "cube.dat",
                  with(braced, "120 0.1 0.5", "120 1.0E300 0.5"), 0, generating,
                  non_finite_stop("INCREMENT LENGTH CUBED IS NOT A FINITE NUMBER:    Infinity")),
        // A wall that asks for its stiffness scaled by the pressure width over the equivalent
        // diameter of its section, a section of no width: EI * 1 / 0 = +inf from the stiffness
        // pass after the first iteration.
        one_input("stiffness_scaled_by_a_section_of_no_width", "width.dat",
                  with(with(braced, "12.0 100 0 0 0", "12.0 100 0 0 1"), "1000.0 0 0 0 0 0 0 0",
                       "0.0 0 0 0 0 0 0 0"),
                  0, generating,
                  non_finite_stop("FLEXURAL RIGIDITY EI AT STATION           0 IS NOT A FINITE "
                                  "NUMBER:    Infinity")),
        // Sand of phi = 175 degrees under a backfill sloping at 10: Rankine's sloping form would
        // take the root of cos^2 10 - cos^2 175 = -0.0226; the table ends after the coefficients.
        one_input(
            "friction_angle_beyond_the_sloping_form", "phi.dat",
            with(with(braced, "100.0 100.0 1.0 0 0 0", "100.0 100.0 1.0 0 10.0 0"),
                 "18.0 0 30 0 0 0", "18.0 0 175 0 0 0"),
            0, "",
            "\n\n     ERROR STOP -- THE ACTIVE EARTH PRESSURE COEFFICIENT OF SUB-LAYER  1 HAS "
            "NO REAL VALUE\n     FRICTION ANGLE (DEGREES)     =  1.750E+02\n     BACKFILL "
            "SLOPE (DEGREES)     =  1.000E+01" +
                kEnd),
        // Clay down to 60 km: 60000 / 0.05 = 1.2 million rows of the pressure table, more than
        // the work arrays are given (1 million rows). The run ends with the status of the
        // allocation (41, no memory) after the soil information.
        one_input(
            "pressure_table_beyond_the_work_arrays", "deep.dat",
            with(braced, "1 6.0 16.0", "1 6.0 60000.0"), 0, "",
            "\n\n     ERROR STOP -- NO STORAGE FOR THE PRESSURE TABLE, ALLOCATION STATUS   41" +
                kEnd),
        // A user curve (station 0) whose second point has no resistance.
        one_input("py_curve_point_without_a_value", "point.dat",
                  with(fixture("wall_on_springs.dat"), "10.0 -10000.0", "10.0 NAN"), 0, "",
                  non_finite_stop("P-Y CURVE   1 AT STATION           0: RESISTANCE P OF POINT  2 "
                                  "IS NOT A FINITE NUMBER:         NaN")),
    };
}

TEST(HostileInput, EndsAsStatedAndKeepsEveryInput) {
    std::vector<Case> all = host_cases();
    for (Case& c : engine_cases()) all.push_back(std::move(c));
    for (const Case& c : all) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fresh_dir("hostile_" + c.name);
        make_files(dir, c.files);
        EXPECT_EQ(run_host(dir, c.argument, c.prefix), c.status);
        EXPECT_EQ(read_file(dir / "stderr.txt"), with_dir(c.errors, dir));
        if (!c.report.empty()) {
            const std::string report =
                masked(read_file(dir / fs::path(c.argument).replace_extension(".out")));
            EXPECT_TRUE(ends_with(report, c.report)) << report.substr(report.size() - 600);
        }
        for (const File& f : c.files) {
            SCOPED_TRACE(f.name);
            if (f.kind == File::Text) {
                EXPECT_EQ(read_file(dir / f.name), f.content_or_target);
            } else if (f.kind == File::Symlink) {
                EXPECT_EQ(fs::read_symlink(dir / f.name), fs::path(f.content_or_target));
            }
        }
    }
}

// What a folder holds, file by file (the files of its folders under their paths): the kind of
// each and its bytes or its link's target. The host's two output streams are not counted.
std::map<std::string, std::string> listing(const fs::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().lexically_relative(dir).string();
        if (name == "stdout.txt" || name == "stderr.txt") continue;
        const fs::file_status st = it->symlink_status(ec);
        if (ec) {
            files[name] = "not to be examined";
        } else if (fs::is_symlink(st)) {
            files[name] = "link to " + fs::read_symlink(it->path(), ec).string();
        } else if (fs::is_regular_file(st)) {
            files[name] = "file of " + read_file(it->path());
        } else if (fs::is_directory(st)) {
            files[name] = "folder";
        } else if (fs::is_fifo(st)) {
            files[name] = "FIFO";
        } else {
            files[name] = "file of another kind";
        }
    }
    return files;
}

// A start of the host that must end before the engine runs: the files of the folder, the host's
// arguments (relative to the folder, from which it runs), its status, its standard error stream
// (@DIR@ standing for the folder) and its standard output.
struct HostCase {
    std::string name;
    std::vector<File> files;
    std::vector<std::string> arguments;
    int status;
    std::string errors;
    std::string output = {};
};

// Each case ends as stated, and leaves the folder as it was: nothing created, nothing emptied,
// every earlier output as it stood.
void run_host_cases(const std::vector<HostCase>& cases) {
    for (const HostCase& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fresh_dir("host_" + c.name);
        make_files(dir, c.files);
        const std::map<std::string, std::string> before = listing(dir);
        set_modes(dir, c.files, true);
        EXPECT_EQ(run_host(dir, c.arguments), c.status);
        set_modes(dir, c.files, false);
        EXPECT_EQ(read_file(dir / "stderr.txt"), with_dir(c.errors, dir));
        EXPECT_EQ(read_file(dir / "stdout.txt"), c.output);
        EXPECT_EQ(listing(dir), before);
    }
}

const std::string kUsage =
    "usage: korvan [PATH/STEM.dat]\n"
    "       korvan --version | --help\n"
    "  Analyses the retaining-wall problems of the input data file PATH/STEM.dat.\n"
    "  Writes NAMES.dat in PATH (the run file) and, beside the input, the report STEM.out,\n"
    "  the plot file STEM.plt and the monitor file STEM.mon; the exchange files STEM.pyf\n"
    "  and STEM.epf pass generated p-y curves and pressures within a run.\n"
    "  With no argument the run file NAMES.dat of the current directory is used.\n"
    "  A file whose name begins with '-' is given as ./-NAME.\n"
    "  Runs in one directory take turns: a run waits until the one before has ended.\n"
    "  Exit status: 0 when the analysis ends, otherwise the number of the engine's fatal\n"
    "  input error or stop (below 100); 100 wrong arguments, 101 no input data file (or\n"
    "  no NAMES.dat to name one), 102 a folder cannot be entered or NAMES.dat cannot be\n"
    "  written or locked, 103 the engine cannot be loaded, 104 the engine refused the call,\n"
    "  105 two files of the run are one file, 106 a file name that the run file or the\n"
    "  file system cannot hold, 107 a file of the run that is not a regular file.\n";

std::string no_input(const std::string& input, const std::string& why) {
    return "korvan: no input data file " + input + ": " + why + "\n";
}
const std::string kNoSuchFile = "no such file; check its name and its folder";
std::string not_a_file(const std::string& kind) {
    return "it is " + kind + ", not a regular file; give the input data file itself";
}
std::string not_regular(const std::string& role, const std::string& name, const std::string& kind) {
    return "korvan: the " + role + " '" + name + "' of the run is " + kind +
           ", not a regular file; move it out of the way\n";
}
std::string one_file(const std::string& role_a, const std::string& a, const std::string& role_b,
                     const std::string& b) {
    return "korvan: the " + role_a + " '" + a + "' and the " + role_b + " '" + b +
           "' of the run are one file; remove the link, or give each file a name of its own\n";
}
std::string too_long(const std::string& name) {
    return "korvan: the file name '" + name +
           "' is longer than the file system allows; give a shorter name\n";
}

// The host's first checks: the arguments, the input data file where it lies, the run file and the
// names it gives, and every file of the run, before anything is written.
std::vector<HostCase> first_check_cases() {
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    // The outputs of an earlier run of w.dat, which a run that cannot go must leave as they are.
    const std::vector<File> earlier = {text("w.out", "EARLIER REPORT\r\n"),
                                       text("w.mon", "EARLIER MONITOR\r\n"),
                                       text("w.plt", "EARLIER PLOT\r\n")};
    auto with_earlier = [&](const std::vector<File>& files) {
        std::vector<File> all = earlier;
        all.insert(all.end(), files.begin(), files.end());
        return all;
    };
    // A component of 300 characters, beyond the 255 of a file name in the file system.
    const std::string name300 = std::string(296, 'w') + ".dat";
    const std::string folder300 = std::string(300, 'd') + "/w.dat";
    const std::string named = " (named by NAMES.dat)";
    return {
        // Names and states of the file system the host meets first.
        {"name_longer_than_the_file_system_allows", {}, {name300}, 106, too_long(name300)},
        {"folder_name_longer_than_the_file_system_allows",
         {},
         {folder300},
         106,
         too_long(folder300)},
        {"input_is_a_link_to_itself",
         {symlink("w.dat", "w.dat")},
         {"w.dat"},
         101,
         no_input("'w.dat'", "a loop of symbolic links; point the link at the input data file")},
        {"input_is_missing", earlier, {"w.dat"}, 101, no_input("'w.dat'", kNoSuchFile)},
        {"input_is_a_folder",
         {folder("w.dat")},
         {"w.dat"},
         101,
         no_input("'w.dat'", not_a_file("a folder"))},
        {"input_is_a_fifo",
         {fifo("w.dat")},
         {"w.dat"},
         101,
         no_input("'w.dat'", not_a_file("a FIFO"))},
        // No argument: the run file of the folder names the run.
        {"no_argument_and_no_run_file",
         {text("w.dat", wall)},
         {},
         101,
         "korvan: no NAMES.dat in this folder; give an input data file: korvan PATH/STEM.dat\n"},
        {"run_file_names_an_input_moved_away",
         with_earlier({text("NAMES.dat", run_file_of("w"))}),
         {},
         101,
         no_input("'w.dat'" + named, kNoSuchFile)},
        {"run_file_names_a_folder_as_input",
         with_earlier({text("NAMES.dat", run_file_of("w")), folder("w.dat")}),
         {},
         101,
         no_input("'w.dat'" + named, not_a_file("a folder"))},
        {"run_file_names_an_endless_device_as_input",
         {text("NAMES.dat",
               run_file_naming({"/dev/zero", "z.out", "z.plt", "z.mon", "z.pyf", "z.epf"}))},
         {},
         101,
         no_input("'/dev/zero'" + named, not_a_file("a device"))},
        {"run_file_names_no_monitor_file",
         with_earlier({text("w.dat", wall),
                       text("NAMES.dat",
                            run_file_naming({"w.dat", "w.out", "w.plt", "", "w.pyf", "w.epf"}))}),
         {},
         101,
         "korvan: NAMES.dat names no monitor file (line 8); give an input data file: korvan "
         "PATH/STEM.dat\n"},
        // A run file of nine lines, as an older host wrote it: the pressure exchange file, which
        // a run opens only once it has written much of its report, is not named.
        {"run_file_names_no_pressure_exchange_file",
         with_earlier(
             {text("w.dat", wall),
              text("NAMES.dat", run_file_naming({"w.dat", "w.out", "w.plt", "w.mon", "w.pyf"}))}),
         {},
         101,
         "korvan: NAMES.dat names no pressure exchange file (line 10); give an input data file: "
         "korvan PATH/STEM.dat\n"},
        // The arguments.
        {"version", {}, {"--version"}, 0, "", "1.0\n"},
        {"help", {}, {"--help"}, 0, "", kUsage},
        {"unknown_option",
         {text("-w.dat", wall)},
         {"-w.dat"},
         100,
         "korvan: unknown option '-w.dat'; a file whose name begins with '-' is given as "
         "./-w.dat\n" +
             kUsage},
        {"two_arguments",
         {text("w.dat", wall), text("v.dat", wall)},
         {"w.dat", "v.dat"},
         100,
         "korvan: more than one argument\n" + kUsage},
        // Two files of the run that are one file: by a link, to a file there or not yet there ...
        {"exchange_file_links_to_the_report",
         with_earlier({text("w.dat", wall), symlink("w.pyf", "w.out")}),
         {"w.dat"},
         105,
         one_file("report", "w.out", "p-y curve exchange file", "w.pyf")},
        {"exchange_file_links_to_a_report_not_yet_written",
         {text("w.dat", wall), symlink("w.epf", "w.out")},
         {"w.dat"},
         105,
         one_file("report", "w.out", "pressure exchange file", "w.epf")},
        {"run_file_is_a_hard_link_to_the_monitor",
         with_earlier({text("w.dat", wall), hard_link("NAMES.dat", "w.mon")}),
         {"w.dat"},
         105,
         one_file("monitor file", "w.mon", "run file", "NAMES.dat")},
        // ... or by the names of a run file, under one name or two.
        {"run_file_names_one_file_for_two_roles",
         with_earlier({text("w.dat", wall),
                       text("NAMES.dat", run_file_naming({"w.dat", "w.out", "w.out", "w.mon",
                                                          "w.pyf", "w.epf"}))}),
         {},
         105,
         one_file("report", "w.out", "plot file", "w.out")},
        {"run_file_names_one_file_by_two_names",
         with_earlier({text("w.dat", wall),
                       text("NAMES.dat", run_file_naming({"w.dat", "w.out", "w.plt", "./w.plt",
                                                          "w.pyf", "w.epf"}))}),
         {},
         105,
         one_file("plot file", "w.plt", "monitor file", "./w.plt")},
        // Files of the run that are not regular files, which the run would wait on or lose its
        // output in.
        {"exchange_file_is_a_fifo",
         with_earlier({text("w.dat", wall), fifo("w.pyf")}),
         {"w.dat"},
         107,
         not_regular("p-y curve exchange file", "w.pyf", "a FIFO")},
        {"pressure_exchange_file_is_a_fifo",
         {text("w.dat", wall), fifo("w.epf")},
         {"w.dat"},
         107,
         not_regular("pressure exchange file", "w.epf", "a FIFO")},
        {"report_is_a_folder",
         {text("w.dat", wall), folder("w.out")},
         {"w.dat"},
         107,
         not_regular("report", "w.out", "a folder")},
        {"monitor_file_is_a_device",
         {text("w.dat", wall), symlink("w.mon", "/dev/null")},
         {"w.dat"},
         107,
         not_regular("monitor file", "w.mon", "a device")},
        {"plot_file_is_a_link_to_itself",
         {text("w.dat", wall), symlink("w.plt", "w.plt")},
         {"w.dat"},
         107,
         "korvan: the plot file 'w.plt' of the run is a loop of symbolic links, not a regular "
         "file; move it out of the way\n"},
        {"run_file_is_a_fifo",
         {text("w.dat", wall), fifo("NAMES.dat")},
         {"w.dat"},
         107,
         not_regular("run file", "NAMES.dat", "a FIFO")},
        {"run_file_is_a_fifo_with_no_argument",
         {text("w.dat", wall), fifo("NAMES.dat")},
         {},
         107,
         not_regular("run file", "NAMES.dat", "a FIFO")},
        {"run_file_is_an_endless_device",
         {symlink("NAMES.dat", "/dev/zero")},
         {},
         107,
         not_regular("run file", "NAMES.dat", "a device")},
        {"run_file_names_a_fifo_as_report",
         {text("w.dat", wall), text("NAMES.dat", run_file_of("w")), fifo("w.out")},
         {},
         107,
         not_regular("report", "w.out", "a FIFO")},
    };
}

TEST(HostileInput, HostEndsBeforeTheEngineAndLeavesTheFolderAsItWas) {
    run_host_cases(first_check_cases());
}

// Folders that may be listed but not entered, files that may not be read: the superuser passes
// every permission, so these cases need another user.
TEST(HostileInput, HostEndsBeforeTheEngineOnFilesTheUserMayNotUse) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "run as the superuser, to whom every folder may be entered and every file "
                        "read: these cases need an ordinary user";
    }
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    const fs::perms list_only =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const std::vector<File> locked = {with_mode(folder("locked"), list_only),
                                      text("locked/w.dat", wall)};
    std::vector<File> locked_named = locked;
    locked_named.push_back(text("NAMES.dat", run_file_naming({"locked/w.dat", "w.out", "w.plt",
                                                              "w.mon", "w.pyf", "w.epf"})));
    const File unreadable = with_mode(text("w.dat", wall), fs::perms::owner_write);
    const std::string cannot_read =
        "korvan: the input data file 'w.dat' cannot be read: Permission denied; the user must be "
        "allowed to read it\n";
    run_host_cases({
        {"input_in_a_folder_that_cannot_be_entered",
         locked,
         {"locked/w.dat"},
         102,
         "korvan: cannot enter the folder '@DIR@locked' of the input data file 'locked/w.dat': "
         "Permission denied; the user must be allowed to enter it\n"},
        {"run_file_names_an_input_in_a_folder_that_cannot_be_entered",
         locked_named,
         {},
         102,
         "korvan: cannot enter the folder 'locked' of the input data file 'locked/w.dat' (named "
         "by NAMES.dat): Permission denied; the user must be allowed to enter it\n"},
        {"input_that_cannot_be_read", {unreadable}, {"w.dat"}, 101, cannot_read},
        {"run_file_names_an_input_that_cannot_be_read",
         {unreadable, text("NAMES.dat", run_file_of("w"))},
         {},
         101,
         "korvan: the input data file 'w.dat' (named by NAMES.dat) cannot be read: Permission "
         "denied; the user must be allowed to read it\n"},
    });
}

// A standard error stream whose reader has gone (a pipe closed at its other end) loses the
// host's message, not its status: the host does not end by the signal of the broken pipe.
TEST(HostileInput, ErrorStreamWithoutAReaderKeepsTheStatus) {
    const fs::path dir = fresh_dir("broken_pipe");
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 2);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::string host = KORVAN_HOST;
    std::string missing = (dir / "missing.dat").string();
    char* argv[] = {host.data(), missing.data(), nullptr};
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, host.c_str(), &actions, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    int raw = 0;
    ASSERT_EQ(waitpid(pid, &raw, 0), pid);
    ASSERT_TRUE(WIFEXITED(raw)) << "ended by signal " << WTERMSIG(raw);
    EXPECT_EQ(WEXITSTATUS(raw), 101);
}

// Eight runs started together in one directory, each on its own input, follow one another:
// each ends normally, with its own run file, and its report carries its own title.
TEST(HostileInput, ParallelRunsInOneDirectoryFollowOneAnother) {
    const fs::path dir = fresh_dir("parallel_runs");
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    const std::string rest = wall.substr(wall.find("\r\n"));
    constexpr int kRuns = 8;
    std::vector<std::string> inputs;
    for (int i = 1; i <= kRuns; ++i) {
        inputs.push_back("PARALLEL RUN " + std::to_string(i) + rest);
        write_file(dir / ("run" + std::to_string(i) + ".dat"), inputs.back());
    }
    std::vector<pid_t> pids;
    for (int i = 1; i <= kRuns; ++i) {
        const std::string cmd = "cd '" + dir.string() + "' && exec '" + KORVAN_HOST + "' run" +
                                std::to_string(i) + ".dat > run" + std::to_string(i) +
                                ".stdout 2> run" + std::to_string(i) + ".stderr";
        char sh[] = "/bin/sh";
        char dash_c[] = "-c";
        std::vector<char> command(cmd.begin(), cmd.end());
        command.push_back('\0');
        char* argv[] = {sh, dash_c, command.data(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ), 0);
        pids.push_back(pid);
    }
    for (int i = 1; i <= kRuns; ++i) {
        SCOPED_TRACE("run " + std::to_string(i));
        int raw = 0;
        ASSERT_EQ(waitpid(pids[static_cast<std::size_t>(i - 1)], &raw, 0),
                  pids[static_cast<std::size_t>(i - 1)]);
        const std::string stem = "run" + std::to_string(i);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << read_file(dir / (stem + ".stderr"));
        EXPECT_EQ(read_file(dir / (stem + ".stderr")), "");
        EXPECT_EQ(read_file(dir / (stem + ".dat")), inputs[static_cast<std::size_t>(i - 1)]);
        // Every heading of the report (one at the start, one before the solution) is the title
        // of its own input, and none other.
        const std::string report = read_file(dir / (stem + ".out"));
        const std::string title = "\r\n      PARALLEL RUN " + std::to_string(i) + " ";
        std::size_t own = 0;
        for (std::size_t p = report.find(title); p != std::string::npos;
             p = report.find(title, p + 1)) {
            ++own;
        }
        EXPECT_EQ(own, 2u) << report;
        std::size_t any = 0;
        for (std::size_t p = report.find("PARALLEL RUN"); p != std::string::npos;
             p = report.find("PARALLEL RUN", p + 1)) {
            ++any;
        }
        EXPECT_EQ(any, own);
        EXPECT_NE(report.find("END OF ANALYSIS"), std::string::npos);
    }
    // The run file is the last run's: the runs took turns, none cut into another's.
    const std::string names = read_file(dir / "NAMES.dat");
    bool one_of_them = false;
    for (int i = 1; i <= kRuns; ++i) one_of_them |= names == run_file_of("run" + std::to_string(i));
    EXPECT_TRUE(one_of_them) << names;
}

}  // namespace
}  // namespace korvan_e2e

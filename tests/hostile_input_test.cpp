// Runs that a careless or unlucky user can start: an input that is one of the run's own files, a
// run file that cannot be written, runs side by side in one directory. Each must end as stated,
// with its exit status and message, and leave every input file as it was.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "tests/e2e_harness.h"

extern char** environ;

namespace korvan_e2e {
namespace {

// A file of a case's directory before the run: a text, or a link (symbolic or hard) to another
// name. Every text file is an input that must come through the run unchanged.
struct File {
    enum Kind { Text, Symlink, HardLink } kind;
    std::string name;
    std::string content_or_target;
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

struct Case {
    const char* name;
    std::vector<File> files;
    std::string argument;  // the host's argument, relative to the directory; none when empty
    std::string prefix;    // shell commands before the host starts
    int status;
    std::string errors;  // the whole standard error stream; @DIR@ stands for the directory
};

// The run file the host writes for an input STEM.dat.
std::string run_file_of(const std::string& stem) {
    return "1.0\r\n\r\n\r\n0\r\n" + stem + ".dat\r\n" + stem + ".out\r\n" + stem + ".plt\r\n" +
           stem + ".mon\r\n" + stem + ".pyf\r\n" + stem + ".epf\r\n";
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

std::vector<Case> cases() {
    const std::string wall = fixture("cantilever_toe_fixed.dat");
    // A 255-character name ending in ".": its stem of 254 characters and ".out" make 258, which
    // the run file would cut back to the input's own name.
    const std::string long_name = std::string(254, 'w') + ".";
    const std::string stem200(200, 'w');
    return {
        // The input is one of the run's outputs by its name.
        {"input_named_as_report",
         {text("wall.out", wall)},
         "wall.out",
         "",
         105,
         overwrite_refusal("wall.out", "report", "wall.out")},
        {"input_named_as_monitor",
         {text("wall.mon", wall)},
         "wall.mon",
         "",
         105,
         overwrite_refusal("wall.mon", "monitor file", "wall.mon")},
        {"input_named_as_plot",
         {text("wall.plt", wall)},
         "wall.plt",
         "",
         105,
         overwrite_refusal("wall.plt", "plot file", "wall.plt")},
        {"input_named_as_run_file",
         {text("NAMES.dat", wall)},
         "NAMES.dat",
         "",
         105,
         overwrite_refusal("NAMES.dat", "run file", "NAMES.dat")},
        // ... by its identity: an output name that is a link to the input.
        {"report_hard_link_to_input",
         {text("wall.dat", wall), hard_link("wall.out", "wall.dat")},
         "wall.dat",
         "",
         105,
         overwrite_refusal("wall.dat", "report", "wall.out")},
        {"plot_symlink_to_input",
         {text("wall.dat", wall), symlink("wall.plt", "wall.dat")},
         "wall.dat",
         "",
         105,
         overwrite_refusal("wall.dat", "plot file", "wall.plt")},
        {"run_file_symlink_to_input",
         {text("wall.dat", wall), symlink("NAMES.dat", "wall.dat")},
         "wall.dat",
         "",
         105,
         overwrite_refusal("wall.dat", "run file", "NAMES.dat")},
        // ... by the names of a run file written by hand, as the engine reads them (the report's
        // line is cut at 255 characters and loses its trailing blanks).
        {"run_file_names_input_as_report",
         {text("wall.dat", wall),
          text("NAMES.dat", "1.0\r\n\r\n\r\n0\r\nwall.dat\r\nwall.dat" + std::string(250, ' ') +
                                "x\r\nwall.plt\r\nwall.mon\r\nwall.pyf\r\nwall.epf\r\n")},
         "",
         "",
         105,
         overwrite_refusal("wall.dat", "report", "wall.dat")},
        // Names the run file cannot hold as they are.
        {"name_cut_by_the_run_file",
         {text(long_name, wall)},
         long_name,
         "",
         106,
         name_refusal(std::string(254, 'w') + ".out")},
        {"name_with_a_line_end",
         {text("wall\nb.dat", wall), text("b.dat", wall)},
         "wall\nb.dat",
         "",
         106,
         name_refusal("wall\\x0ab.dat")},
        // The run file's write fails once its buffered bytes reach the file: a full device, a
        // file size limit.
        {"run_file_on_a_full_device",
         {text("wall.dat", wall), symlink("NAMES.dat", "/dev/full")},
         "wall.dat",
         "",
         102,
         "korvan: cannot write @DIR@NAMES.dat\n"},
        // (A limit of one block, 512 or 1024 bytes by the shell, leaves room for the message;
        // the run file of six names of 200 characters or more is over 1200 bytes.)
        {"run_file_beyond_the_size_limit",
         {text(stem200 + ".dat", wall)},
         stem200 + ".dat",
         "ulimit -f 1; ",
         102,
         "korvan: cannot write @DIR@NAMES.dat\n"},
    };
}

TEST(HostileInput, EndsAsStatedAndKeepsEveryInput) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        const fs::path dir = fresh_dir(std::string("hostile_") + c.name);
        for (const File& f : c.files) {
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
            }
        }
        EXPECT_EQ(run_host(dir, c.argument, c.prefix), c.status);
        EXPECT_EQ(read_file(dir / "stderr.txt"), with_dir(c.errors, dir));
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

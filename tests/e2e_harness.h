// Running the host on an input in a fresh process and a fresh directory, and reading what it
// wrote. Reports carry the date and time of the run: compare them through masked().
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace korvan_e2e {

namespace fs = std::filesystem;

inline std::string read_file(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void write_file(const fs::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

// The directory of this test process's cases, removed when the process ends (not when a child
// forked from it ends: the engine run in a child ends it by exit).
inline const fs::path& case_root() {
    struct Root {
        pid_t owner = ::getpid();
        fs::path dir = fs::temp_directory_path() / ("korvan-e2e-" + std::to_string(owner));
        ~Root() {
            if (::getpid() != owner) return;
            std::error_code ignored;
            fs::remove_all(dir, ignored);
        }
    };
    static const Root root;
    return root.dir;
}

// A fresh, empty directory for one case.
inline fs::path fresh_dir(const std::string& name) {
    const fs::path dir = case_root() / name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

struct RunResult {
    int status = -1;  // exit status of the host
    fs::path dir;
    std::string report;   // STEM.out
    std::string monitor;  // STEM.mon
    std::string plot;     // STEM.plt
    std::string errors;   // the standard error stream
};

inline std::string fixture(const std::string& name) {
    return read_file(fs::path(KORVAN_FIXTURES) / name);
}

// Runs the host (the build's, unless another is named) from the directory `dir` on the
// arguments, after the shell commands of `prefix`; its two output streams go to stdout.txt and
// stderr.txt of the directory. The exit status, or -1 when the host did not exit.
inline int run_host(const fs::path& dir, const std::vector<std::string>& arguments,
                    const std::string& prefix = "", const std::string& host = KORVAN_HOST) {
    std::string quoted_arguments;
    for (const std::string& a : arguments) quoted_arguments += " '" + a + "'";
    const std::string cmd = "cd '" + dir.string() + "' && " + prefix + "'" + host + "'" +
                            quoted_arguments + " > stdout.txt 2> stderr.txt";
    const int raw = std::system(cmd.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// The same on one argument (none when empty).
inline int run_host(const fs::path& dir, const std::string& argument,
                    const std::string& prefix = "") {
    return run_host(dir, argument.empty() ? std::vector<std::string>{} : std::vector{argument},
                    prefix);
}

// Runs the host on STEM.dat holding the given input text, in a directory of its own.
inline RunResult run_input(const std::string& stem, const std::string& input,
                           const std::string& case_dir = "") {
    RunResult r;
    r.dir = fresh_dir(case_dir.empty() ? stem : case_dir);
    write_file(r.dir / (stem + ".dat"), input);
    r.status = run_host(r.dir, (r.dir / (stem + ".dat")).string());
    r.report = read_file(r.dir / (stem + ".out"));
    r.monitor = read_file(r.dir / (stem + ".mon"));
    r.plot = read_file(r.dir / (stem + ".plt"));
    r.errors = read_file(r.dir / "stderr.txt");
    return r;
}

// The records of a file: every record must end in CR LF (a record without it is returned with
// a visible mark so that a comparison fails).
inline std::vector<std::string> records(const std::string& text) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) {
            out.push_back(text.substr(start) + "<no record end>");
            break;
        }
        if (lf == start || text[lf - 1] != '\r') {
            out.push_back(text.substr(start, lf - start) + "<LF without CR>");
        } else {
            out.push_back(text.substr(start, lf - 1 - start));
        }
        start = lf + 1;
    }
    return out;
}

// The report's records joined by "\n", with the date and time line masked.
inline std::string masked(const std::string& text) {
    std::string out;
    for (const std::string& rec : records(text)) {
        if (rec.rfind("               Date:  ", 0) == 0) {
            out += "               Date:  <masked>\n";
        } else {
            out += rec + "\n";
        }
    }
    return out;
}

// The text with every @DIR@ replaced by the directory of the run (with its closing separator).
inline std::string with_dir(std::string text, const fs::path& dir) {
    const std::string d = dir.string() + "/";
    for (std::size_t p = text.find("@DIR@"); p != std::string::npos; p = text.find("@DIR@", p)) {
        text.replace(p, 5, d);
        p += d.size();
    }
    return text;
}

// An expected file of the fixtures, written with LF record ends, with @DIR@ standing for the
// directory of the run (with its closing separator).
inline std::string expected(const std::string& name, const fs::path& dir) {
    std::string out;
    std::istringstream in(with_dir(fixture(name), dir));
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("               Date:  ", 0) == 0) line = "               Date:  <masked>";
        out += line + "\n";
    }
    return out;
}

// The numbers of a record.
inline std::vector<double> numbers(const std::string& rec) {
    std::istringstream in(rec);
    std::vector<double> v;
    for (double x; in >> x;) v.push_back(x);
    return v;
}

// One result block of a plot file: the header record (plot code, row count, unit system), one
// record of seven values per station (X, deflection, moment, shear, net force, EI, soil
// reaction), then the tie-back rows and the strut rows (number, station, depth, spacing, area,
// angle, horizontal force, axial force, force per anchor, prestress).
struct PlotBlock {
    int code = 0;
    int rows = 0;
    int units = 0;
    std::vector<std::vector<double>> stations;
    std::vector<std::vector<double>> tiebacks;
    std::vector<std::vector<double>> struts;
};

// The full result blocks of a plot file, in order. A block starts with a record of three
// numbers followed by a record of seven.
inline std::vector<PlotBlock> plot_blocks(const std::string& plot) {
    const std::vector<std::string> recs = records(plot);
    std::vector<PlotBlock> blocks;
    std::size_t i = 0;
    auto next = [&]() { return i < recs.size() ? numbers(recs[i++]) : std::vector<double>{}; };
    while (i + 1 < recs.size()) {
        const std::vector<double> head = numbers(recs[i]);
        if (head.size() != 3 || head[1] < 1 || numbers(recs[i + 1]).size() != 7) {
            ++i;
            continue;
        }
        ++i;
        PlotBlock b;
        b.code = static_cast<int>(head[0]);
        b.rows = static_cast<int>(head[1]);
        b.units = static_cast<int>(head[2]);
        for (int k = 0; k < b.rows; ++k) b.stations.push_back(next());
        for (std::vector<std::vector<double>>* anchors : {&b.tiebacks, &b.struts}) {
            const std::vector<double> count = next();
            const int n = count.empty() ? 0 : static_cast<int>(count[0]);
            for (int k = 0; k < n; ++k) anchors->push_back(next());
            if (n > 0) {
                const std::vector<double> wales = next();
                if (!wales.empty() && wales[0] > 0)
                    for (int k = 0; k < n; ++k) next();
            }
        }
        blocks.push_back(b);
    }
    return blocks;
}

}  // namespace korvan_e2e

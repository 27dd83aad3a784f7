// A soil type is defined by its rows alone. A build of its own registers a copy of each of the
// seven soil models under a spare type code, 7 above the original's (8 soft clay to 14 weak
// rock), by nothing but the copy's row in the table of soil types and its row in the dispatch
// table of the p-y models (tests/spare_soil_types/). On every input of the examples, the
// fixtures and the fuzz seeds, the layers moved to the copies give what the originals give:
// every output file, byte for byte, the date line of the report aside (the report names a layer
// by its soil, never by its code). The same input under the originals gives what the engine of
// the ordinary build gives, so the copies change nothing else; and the ordinary build, which has
// no soil of its own for the codes moved to, gives another report for the moved input, so the
// outputs compared do depend on the codes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e_harness.h"

namespace korvan_e2e {
namespace {

// The spare codes lie this far above the codes of the originals.
constexpr int SPARE_OFFSET = 7;

// Every output of a run, the report with its date line masked.
std::map<std::string, std::string> outputs(const fs::path& dir, const std::string& stem,
                                           int status) {
    std::map<std::string, std::string> out;
    out["status"] = std::to_string(status);
    out["stdout"] = read_file(dir / "stdout.txt");
    out["stderr"] = read_file(dir / "stderr.txt");
    out[".out"] = masked(read_file(dir / (stem + ".out")));
    for (const char* ext : {".mon", ".plt", ".pyf", ".epf"}) {
        out[ext] = read_file(dir / (stem + ext));
    }
    return out;
}

// The outputs of one host on an input, run in the directory of the case (the same path for every
// run of the case: the report names its files with their directory).
std::map<std::string, std::string> run(const std::string& host, const std::string& input) {
    const fs::path dir = fresh_dir("spare_soil_types");
    write_file(dir / "case.dat", input);
    const int status = run_host(dir, {(dir / "case.dat").string()}, "", host);
    return outputs(dir, "case", status);
}

// Where two outputs first differ: the line and both its texts; empty when they agree.
std::string first_difference(const std::string& a, const std::string& b) {
    std::istringstream in_a(a);
    std::istringstream in_b(b);
    std::string line_a;
    std::string line_b;
    for (int n = 1;; ++n) {
        const bool more_a = static_cast<bool>(std::getline(in_a, line_a));
        const bool more_b = static_cast<bool>(std::getline(in_b, line_b));
        if (!more_a && !more_b) return "";
        if (!more_a) line_a = "<end>";
        if (!more_b) line_b = "<end>";
        if (line_a != line_b) {
            return "line " + std::to_string(n) + ": '" + line_a + "' against '" + line_b + "'";
        }
    }
}

// Every output of the two runs agrees.
void expect_same(const std::map<std::string, std::string>& got,
                 const std::map<std::string, std::string>& want) {
    for (const auto& [file, text] : want) {
        EXPECT_EQ(first_difference(got.at(file), text), "") << file;
    }
}

// The input with the type code of every soil layer record (its code, top and bottom, followed by
// the six values at the top and the six at the bottom) moved up to the copy's, each move counted
// by the original code. A record that leaves values out is not found, and keeps its code.
int move_layers(std::string& input, int (&moved_by_code)[SPARE_OFFSET + 1]) {
    std::vector<std::string> lines;
    std::istringstream in(input);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // The words of a line that holds numbers only (none for any other line).
    const auto tokens = [](const std::string& line) {
        std::vector<std::string> t;
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            if (w.find_first_not_of("+-0123456789.eEdD") != std::string::npos)
                return std::vector<std::string>{};
            t.push_back(w);
        }
        return t;
    };
    int moved = 0;
    for (std::size_t i = 0; i + 2 < lines.size(); ++i) {
        const std::vector<std::string> head = tokens(lines[i]);
        if (head.size() != 3 || tokens(lines[i + 1]).size() != 6 ||
            tokens(lines[i + 2]).size() != 6) {
            continue;
        }
        if (head[0].size() != 1 || head[0][0] < '1' || head[0][0] > '7') continue;
        const std::size_t at = lines[i].find(head[0]);
        const int code = std::stoi(head[0]);
        lines[i].replace(at, 1, std::to_string(code + SPARE_OFFSET));
        ++moved_by_code[code];
        ++moved;
        i += 2;
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    input = out;
    return moved;
}

std::vector<fs::path> inputs() {
    const fs::path root = fs::path(KORVAN_FIXTURES) / ".." / "..";
    std::vector<fs::path> found;
    for (const char* folder : {"examples", "tests/fixtures", "fuzz/seeds"}) {
        for (const auto& e : fs::directory_iterator(root / folder)) {
            const fs::path& p = e.path();
            if (p.extension() == ".dat" && p.filename() != "NAMES.dat") found.push_back(p);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

TEST(SpareSoilTypes, CopiesOfTheModelsGiveWhatTheOriginalsGive) {
    int with_layers = 0;
    int moved_by_code[SPARE_OFFSET + 1] = {};
    for (const fs::path& path : inputs()) {
        SCOPED_TRACE(path.filename().string());
        const std::string original = read_file(path);
        std::string copies = original;
        if (move_layers(copies, moved_by_code) == 0) continue;
        ++with_layers;
        const auto under_originals = run(KORVAN_SPARE_TYPES_HOST, original);
        {
            SCOPED_TRACE("the copies in the build with spare types");
            expect_same(run(KORVAN_SPARE_TYPES_HOST, copies), under_originals);
        }
        {
            SCOPED_TRACE("the originals in the ordinary build");
            expect_same(run(KORVAN_HOST, original), under_originals);
        }
        // Where the codes 8 to 14 stand for no soil of their own (soft clay, named by no line),
        // the layers moved give another report: the outputs depend on the codes moved.
        EXPECT_NE(run(KORVAN_HOST, copies).at(".out"), under_originals.at(".out"));
    }
    // The inputs reach every soil model.
    EXPECT_GE(with_layers, 20);
    for (int code = 1; code <= SPARE_OFFSET; ++code) EXPECT_GE(moved_by_code[code], 2) << code;
}

}  // namespace
}  // namespace korvan_e2e

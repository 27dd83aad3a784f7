// korvan: the host program. It writes the run file "NAMES.dat" beside the input data file, makes
// that directory current and calls the engine's entry point in libkorvan.so. The engine ends the
// process itself on a fatal input error or a numbered stop, so the exit status is the engine's.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "1.0";

// The host's own exit statuses, above every number the engine ends the process with.
constexpr int kExitUsage = 100;     // wrong arguments
constexpr int kExitNoInput = 101;   // the input data file is not there
constexpr int kExitRunFile = 102;   // NAMES.dat cannot be written or its directory entered
constexpr int kExitNoEngine = 103;  // libkorvan.so or its entry point cannot be loaded
constexpr int kExitRefused = 104;   // the engine refused the call

void print_usage(std::FILE* to) {
    std::fputs(
        "usage: korvan [PATH/STEM.dat]\n"
        "  Analyses the retaining-wall problems of the input data file PATH/STEM.dat.\n"
        "  Writes NAMES.dat in PATH (the run file) and, beside the input, the report STEM.out,\n"
        "  the plot file STEM.plt and the monitor file STEM.mon; the exchange files STEM.pyf\n"
        "  and STEM.epf pass generated p-y curves and pressures within a run.\n"
        "  With no argument the run file NAMES.dat of the current directory is used.\n"
        "  Exit status: 0 when the analysis ends, otherwise the number of the engine's fatal\n"
        "  input error or stop (below 100); 100 wrong arguments, 101 no input data file,\n"
        "  102 NAMES.dat cannot be written, 103 the engine cannot be loaded, 104 the engine\n"
        "  refused the call.\n",
        to);
}

// The run file: version, three reserved lines, then the six file names.
bool write_run_file(const fs::path& dir, const std::string& input, const std::string& stem) {
    std::ofstream out(dir / "NAMES.dat", std::ios::binary | std::ios::trunc);
    if (!out) return false;
    const char* eol = "\r\n";
    out << kVersion << eol << eol << eol << "0" << eol;
    out << input << eol;
    out << stem << ".out" << eol << stem << ".plt" << eol << stem << ".mon" << eol;
    out << stem << ".pyf" << eol << stem << ".epf" << eol;
    return static_cast<bool>(out);
}

fs::path library_path() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "libkorvan.so";
    return self.parent_path() / "libkorvan.so";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        print_usage(stderr);
        return kExitUsage;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        print_usage(stdout);
        return 0;
    }
    // Resolve the library before the current directory changes.
    const fs::path lib = library_path();
    if (argc == 2) {
        std::error_code ec;
        const fs::path input = fs::absolute(argv[1], ec);
        if (ec || !fs::is_regular_file(input)) {
            std::fprintf(stderr, "korvan: no input data file '%s'\n", argv[1]);
            return kExitNoInput;
        }
        const fs::path dir = input.parent_path();
        if (!write_run_file(dir, input.filename().string(), input.stem().string())) {
            std::fprintf(stderr, "korvan: cannot write %s\n", (dir / "NAMES.dat").c_str());
            return kExitRunFile;
        }
        fs::current_path(dir, ec);
        if (ec) {
            std::fprintf(stderr, "korvan: cannot enter %s\n", dir.c_str());
            return kExitRunFile;
        }
    }
    void* handle = dlopen(lib.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        std::fprintf(stderr, "korvan: cannot load the engine: %s\n", dlerror());
        return kExitNoEngine;
    }
    using Entry = std::int32_t (*)(std::int32_t, std::int32_t);
    auto entry = reinterpret_cast<Entry>(dlsym(handle, "IKORVAN"));
    if (!entry) {
        std::fprintf(stderr, "korvan: the engine has no entry point IKORVAN\n");
        return kExitNoEngine;
    }
    const std::int32_t result = entry(KORVAN_KEY_A, KORVAN_KEY_B);
    if (result != 0) {
        std::fprintf(stderr, "korvan: the engine refused the call (%d)\n", result);
        return kExitRefused;
    }
    return 0;
}

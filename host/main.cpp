// korvan: the host program. It writes the run file "NAMES.dat" beside the input data file, makes
// that directory current and calls the engine's entry point in libkorvan.so. The engine ends the
// process itself on a fatal input error or a numbered stop, so the exit status is the engine's.
//
// Before the engine runs, the host makes sure of three things: the names of the run fit the run
// file as they are (the engine reads each name line by its first 255 characters, without
// trailing blanks), none of the files the run writes is the input data file, and no other run
// uses the directory's run file at the same time (an exclusive lock on "NAMES.dat", held until
// the process ends, so that runs in one directory follow one another).
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kVersion = "1.0";
constexpr const char* kRunFile = "NAMES.dat";
// The engine reads each name line of the run file by its first 255 characters.
constexpr std::size_t kNameRoom = 255;

// The host's own exit statuses, above every number the engine ends the process with.
constexpr int kExitUsage = 100;        // wrong arguments
constexpr int kExitNoInput = 101;      // the input data file is not there
constexpr int kExitRunFile = 102;      // NAMES.dat cannot be written or locked, or its directory
                                       // entered
constexpr int kExitNoEngine = 103;     // libkorvan.so or its entry point cannot be loaded
constexpr int kExitRefused = 104;      // the engine refused the call
constexpr int kExitOwnOutput = 105;    // the input data file is one of the files the run writes
constexpr int kExitNameNotHeld = 106;  // a file name the run file cannot hold as it is

void print_usage(std::FILE* to) {
    std::fputs(
        "usage: korvan [PATH/STEM.dat]\n"
        "  Analyses the retaining-wall problems of the input data file PATH/STEM.dat.\n"
        "  Writes NAMES.dat in PATH (the run file) and, beside the input, the report STEM.out,\n"
        "  the plot file STEM.plt and the monitor file STEM.mon; the exchange files STEM.pyf\n"
        "  and STEM.epf pass generated p-y curves and pressures within a run.\n"
        "  With no argument the run file NAMES.dat of the current directory is used.\n"
        "  Runs in one directory take turns: a run waits until the one before has ended.\n"
        "  Exit status: 0 when the analysis ends, otherwise the number of the engine's fatal\n"
        "  input error or stop (below 100); 100 wrong arguments, 101 no input data file,\n"
        "  102 the directory cannot be entered or NAMES.dat cannot be written or locked,\n"
        "  103 the engine cannot be loaded, 104 the engine refused the call, 105 the input\n"
        "  data file is one of the files the run writes, 106 a file name that the run file\n"
        "  cannot hold as it is.\n",
        to);
}

// A name as a message shows it: control characters escaped, so that none reaches the terminal.
std::string shown(const std::string& name) {
    std::string s;
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7f) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\x%02x", c);
            s += esc;
        } else {
            s.push_back(static_cast<char>(c));
        }
    }
    return s;
}

// One file of the run as the run file names it, and what it is to the run.
struct RunName {
    const char* role;
    std::string name;
};

// The files a run writes beside its input, in the order of run file lines 6 to 10, and the
// extension that each adds to the stem of the input's name.
constexpr const char* kOutputRoles[] = {"report", "plot file", "monitor file",
                                        "p-y curve exchange file", "pressure exchange file"};
constexpr const char* kOutputExtensions[] = {".out", ".plt", ".mon", ".pyf", ".epf"};
constexpr std::size_t kOutputs = std::size(kOutputRoles);

std::vector<RunName> outputs_of(const std::string& stem) {
    std::vector<RunName> outputs;
    for (std::size_t i = 0; i < kOutputs; ++i) {
        outputs.push_back({kOutputRoles[i], stem + kOutputExtensions[i]});
    }
    return outputs;
}

// A name line of the run file as the engine takes it: its first 255 characters without the
// trailing blanks.
std::string as_engine_reads(const std::string& line) {
    std::string name = line.substr(0, kNameRoom);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
}

// The longest line that the engine reads, as its input channels hold records.
constexpr std::size_t kRecordRoom = std::size_t{1} << 20;

// The input data file and the run's outputs named by an existing run file (lines 5 to 10), as
// the engine will read them. A line missing from the file gives no name; so do a line longer
// than the engine reads and the lines after it, where the engine stops reading names.
void names_of_run_file(std::string& input, std::vector<RunName>& outputs) {
    std::vector<std::string> lines(5 + kOutputs);
    if (std::FILE* f = std::fopen(kRunFile, "rb")) {
        for (std::string& line : lines) {
            int k = std::getc(f);
            if (k == EOF) break;
            while (k != EOF && k != '\n' && line.size() <= kRecordRoom) {
                line.push_back(static_cast<char>(k));
                k = std::getc(f);
            }
            const bool cut = k != EOF && k != '\n';
            if (!cut && !line.empty() && line.back() == '\r') line.pop_back();
            if (line.size() > kRecordRoom) {
                line.clear();
                break;
            }
            line = as_engine_reads(line);
        }
        std::fclose(f);
    }
    input = lines[4];
    outputs.clear();
    for (std::size_t i = 0; i < kOutputs; ++i) outputs.push_back({kOutputRoles[i], lines[5 + i]});
}

// The first name that the run file cannot carry as it is, or nullptr: a line end would split its
// line, and a longer name or trailing blanks would make the engine use another name.
const std::string* name_not_carried(const std::vector<std::string>& names) {
    for (const std::string& n : names) {
        if (n.size() > kNameRoom || n.find_first_of("\r\n") != std::string::npos ||
            as_engine_reads(n) != n) {
            return &n;
        }
    }
    return nullptr;
}

// The file of the run that is the input data file itself (the same file under its own or another
// name, a link or a symbolic link), or nullptr.
const RunName* written_input(const std::string& input, const std::vector<RunName>& written) {
    struct stat in {};
    if (input.empty() || ::stat(input.c_str(), &in) != 0) return nullptr;
    for (const RunName& w : written) {
        struct stat out {};
        if (w.name.empty() || ::stat(w.name.c_str(), &out) != 0) continue;
        if (out.st_dev == in.st_dev && out.st_ino == in.st_ino) return &w;
    }
    return nullptr;
}

// Takes the exclusive lock on the run file of the current directory, created when `create` is
// set, and keeps it until the process ends (the descriptor is never closed). Waits while
// another run holds it. False when the file cannot be had or locked; true also when the file
// is missing and is not to be created.
bool lock_run_file(bool create) {
    const int fd = ::open(kRunFile, O_RDONLY | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    if (fd < 0) return !create && errno == ENOENT;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX);
    } while (rc != 0 && errno == EINTR);
    return rc == 0;
}

// The run file's text: version, three reserved lines, then the six file names.
std::string run_file_text(const std::string& input, const std::vector<RunName>& outputs) {
    const std::string eol = "\r\n";
    std::string text = kVersion + eol + eol + eol + "0" + eol + input + eol;
    for (const RunName& o : outputs) text += o.name + eol;
    return text;
}

// Whether the run file is a regular file that holds exactly the text already.
bool run_file_holds(const std::string& text) {
    const int fd = ::open(kRunFile, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    bool same = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
                static_cast<std::size_t>(st.st_size) == text.size();
    if (same) {
        std::string held(text.size(), '\0');
        same = ::read(fd, held.data(), held.size()) == static_cast<ssize_t>(held.size()) &&
               held == text;
    }
    ::close(fd);
    return same;
}

// Writes the run file. One that holds the text already (the run before was of the same input)
// is left as it is: emptying it would only have the file system free its block and take one
// again. The write counts only once the file is closed, when the last buffered bytes have
// reached it.
bool write_run_file(const std::string& input, const std::vector<RunName>& outputs) {
    const std::string text = run_file_text(input, outputs);
    if (run_file_holds(text)) return true;
    std::ofstream out(kRunFile, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.close();
    return !out.fail();
}

// The engine beside the host (the build tree), or in the library folder of an installation.
fs::path library_path() {
    std::error_code ec;
    fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "libkorvan.so";
    const fs::path beside = self.parent_path() / "libkorvan.so";
    if (fs::exists(beside, ec)) return beside;
    return (self.parent_path() / KORVAN_INSTALLED_LIBRARY_DIR / "libkorvan.so").lexically_normal();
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
    // A file size limit makes a write fail (and the run end on its error) instead of killing
    // the process without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    // Resolve the library before the current directory changes.
    const fs::path lib = library_path();
    std::string input;
    std::vector<RunName> outputs;
    if (argc == 2) {
        std::error_code ec;
        const fs::path path = fs::absolute(argv[1], ec);
        if (ec || !fs::is_regular_file(path)) {
            std::fprintf(stderr, "korvan: no input data file '%s'\n", shown(argv[1]).c_str());
            return kExitNoInput;
        }
        input = path.filename().string();
        outputs = outputs_of(path.stem().string());
        std::vector<std::string> names{input};
        for (const RunName& o : outputs) names.push_back(o.name);
        if (const std::string* n = name_not_carried(names)) {
            std::fprintf(stderr,
                         "korvan: the file name '%s' does not fit the run file, which holds names "
                         "of at most 255 characters without line ends or trailing blanks\n",
                         shown(*n).c_str());
            return kExitNameNotHeld;
        }
        const fs::path dir = path.parent_path();
        fs::current_path(dir, ec);
        if (ec) {
            std::fprintf(stderr, "korvan: cannot enter %s\n", shown(dir.string()).c_str());
            return kExitRunFile;
        }
    }
    if (!lock_run_file(argc == 2)) {
        std::fprintf(stderr, "korvan: cannot lock %s: %s\n",
                     shown((fs::current_path() / kRunFile).string()).c_str(), std::strerror(errno));
        return kExitRunFile;
    }
    if (argc == 1) names_of_run_file(input, outputs);
    // With an argument the host writes the run file too.
    std::vector<RunName> written = outputs;
    if (argc == 2) written.push_back({"run file", kRunFile});
    if (const RunName* w = written_input(input, written)) {
        std::fprintf(stderr,
                     "korvan: the input data file '%s' is also the %s '%s' of the run, which "
                     "would overwrite it; rename the input data file\n",
                     shown(input).c_str(), w->role, shown(w->name).c_str());
        return kExitOwnOutput;
    }
    if (argc == 2 && !write_run_file(input, outputs)) {
        std::fprintf(stderr, "korvan: cannot write %s\n",
                     shown((fs::current_path() / kRunFile).string()).c_str());
        return kExitRunFile;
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

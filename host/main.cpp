// korvan: the host program. It writes the run file "NAMES.dat" beside the input data file, makes
// that directory current and calls the engine's entry point in libkorvan.so. The engine ends the
// process itself on a fatal input error or a numbered stop, so the exit status is the engine's.
//
// Before the engine runs, the host makes sure of the files of the run, so that a run that cannot
// go as asked ends before anything is written, with a status of its own and a message that names
// the file: the input data file is there, a regular file, and may be read; the names of the run
// fit the run file as they are (the engine reads each name line by its first 255 characters,
// without trailing blanks); every other file of the run that exists is a regular file, which the
// engine can neither wait on (a FIFO) nor lose its output in (a device, a folder); no two files of
// the run are one file (under one name, two names, or a link); and no other run uses the
// directory's run file at the same time (an exclusive lock on "NAMES.dat", held until the process
// ends, so that runs in one directory follow one another).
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

// The version text: line 1 of the run file, which the engine prints in the report's banner.
constexpr const char* kVersion = "1.0";
constexpr const char* kRunFile = "NAMES.dat";
// The engine reads each name line of the run file by its first 255 characters.
constexpr std::size_t kNameRoom = 255;

// The host's own exit statuses, above every number the engine ends the process with.
constexpr int kExitUsage = 100;        // wrong arguments
constexpr int kExitNoInput = 101;      // no input data file, or no run file to take it from
constexpr int kExitRunFile = 102;      // a folder of the run cannot be entered, or NAMES.dat
                                       // cannot be written or locked
constexpr int kExitNoEngine = 103;     // libkorvan.so or its entry point cannot be loaded
constexpr int kExitRefused = 104;      // the engine refused the call
constexpr int kExitOneFile = 105;      // two files of the run are one file
constexpr int kExitNameNotHeld = 106;  // a file name the run file or the file system cannot hold
constexpr int kExitNotRegular = 107;   // a file of the run is not a regular file

void print_usage(std::FILE* to) {
    std::fputs(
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
        "  file system cannot hold, 107 a file of the run that is not a regular file.\n",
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

// Writes "korvan: " and the message as one line of the standard error stream; the status.
int refuse(int status, const std::string& message) {
    std::fputs(("korvan: " + message + "\n").c_str(), stderr);
    return status;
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
constexpr const char* kInputRole = "input data file";
constexpr const char* kRunFileRole = "run file";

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

// The input data file and the run's outputs named by the run file open on `fd` (lines 5 to 10),
// as the engine will read them. A line missing from the file gives no name; so do a line longer
// than the engine reads and the lines after it, where the engine stops reading names.
void names_of_run_file(int fd, std::string& input, std::vector<RunName>& outputs) {
    std::vector<std::string> lines(5 + kOutputs);
    const int own = ::dup(fd);
    if (std::FILE* f = own < 0 ? nullptr : ::fdopen(own, "rb")) {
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
    } else if (own >= 0) {
        ::close(own);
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

// A file of the current directory by its path from there, for messages.
std::string in_current_directory(const std::string& name) {
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? name : (here / name).string();
}

// What a file that is not a regular file is, as a message names it.
const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "a file of another kind";
}

// The folder of a name, as a message names it.
std::string folder_of(const std::string& name) {
    const fs::path folder = fs::path(name).parent_path();
    if (!folder.empty()) return folder.string();
    std::error_code ec;
    const fs::path here = fs::current_path(ec);
    return ec ? "." : here.string();
}

// The refusal of a name longer than the file system allows (a component of more than 255
// characters, or a path beyond the system's limit).
int name_too_long(const std::string& name) {
    return refuse(kExitNameNotHeld, "the file name '" + shown(name) +
                                        "' is longer than the file system allows; give a shorter "
                                        "name");
}

// The refusal of a folder that cannot be entered, for the error `e`; `of` names the file in it.
int folder_not_entered(const std::string& folder, const std::string& of, int e) {
    return refuse(kExitRunFile, "cannot enter the folder '" + shown(folder) + "' of " + of + ": " +
                                    std::strerror(e) + "; the user must be allowed to enter it");
}

// The input data file: there, a regular file that the user may read. `named` says where its name
// comes from, `folder` the folder it lies in. 0, or the status of the refusal after its message.
int check_input(const std::string& name, const std::string& named, const std::string& folder) {
    const std::string what = "'" + shown(name) + "'" + named;
    struct stat st {};
    if (::stat(name.c_str(), &st) != 0) {
        const int e = errno;
        if (e == ENAMETOOLONG) return name_too_long(name);
        if (e == EACCES) return folder_not_entered(folder, "the input data file " + what, e);
        if (e == ELOOP) {
            return refuse(kExitNoInput, "no input data file " + what +
                                            ": a loop of symbolic links; point the link at the "
                                            "input data file");
        }
        if (e == ENOENT || e == ENOTDIR) {
            return refuse(kExitNoInput, "no input data file " + what +
                                            ": no such file; check its name and its "
                                            "folder");
        }
        return refuse(kExitNoInput, "no input data file " + what + ": " + std::strerror(e));
    }
    if (!S_ISREG(st.st_mode)) {
        return refuse(kExitNoInput, "no input data file " + what + ": it is " +
                                        kind_of(st.st_mode) +
                                        ", not a regular file; give the input data file itself");
    }
    const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int e = errno;
        return refuse(kExitNoInput, "the input data file " + what + " cannot be read: " +
                                        std::strerror(e) + "; the user must be allowed to read it");
    }
    ::close(fd);
    return 0;
}

// A file of the run as the host finds it before the engine opens it: the file itself when it
// exists, otherwise the path at which opening it for writing will create it.
struct Found {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    std::string created_at;
};

// Where opening a missing file for writing creates it: at its name or, when the name is a
// symbolic link that leads nowhere, where its links end; the folder resolved, so that two names
// of one place are one path.
std::string created_at(const std::string& name) {
    std::error_code ec;
    fs::path p = name;
    for (int hop = 0; hop < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hop) {
        const fs::path target = fs::read_symlink(p, ec);
        if (ec) break;
        p = target.is_absolute() ? target : p.parent_path() / target;
    }
    const fs::path absolute = fs::absolute(p, ec);
    if (ec) return p.lexically_normal().string();
    const fs::path resolved = fs::weakly_canonical(absolute, ec);
    return (ec ? absolute.lexically_normal() : resolved).string();
}

// Finds a file of the run by its name from the current directory. 0, or the status of the
// refusal after its message: a file that is there must be a regular file; one that is not there
// must be one that can be created.
int find(const RunName& f, Found& found) {
    const std::string what = "the " + std::string(f.role) + " '" + shown(f.name) + "' of the run";
    struct stat st {};
    if (::stat(f.name.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) {
            return refuse(kExitNotRegular, what + " is " + kind_of(st.st_mode) +
                                               ", not a regular file; move it out of the way");
        }
        found.exists = true;
        found.dev = st.st_dev;
        found.ino = st.st_ino;
        return 0;
    }
    const int e = errno;
    switch (e) {
        case ENOENT:
            found.exists = false;
            found.created_at = created_at(f.name);
            return 0;
        case ENAMETOOLONG:
            return name_too_long(f.name);
        case EACCES:
            return folder_not_entered(folder_of(f.name), what, e);
        case ELOOP:
            return refuse(kExitNotRegular, what +
                                               " is a loop of symbolic links, not a regular "
                                               "file; move it out of the way");
        default:
            return refuse(kExitNotRegular,
                          what + " cannot be reached: " + std::strerror(e) +
                              "; give the run a file in a folder that can be written");
    }
}

bool one_file(const Found& a, const Found& b) {
    if (a.exists != b.exists) return false;
    return a.exists ? a.dev == b.dev && a.ino == b.ino : a.created_at == b.created_at;
}

// The files of the run, the input data file first (it is there, checked before), each a regular
// file or none yet, no two of them one file. `written` tells the files that the run writes.
// 0, or the status of the refusal after its message.
int check_files(const std::vector<RunName>& files, const std::vector<bool>& written) {
    std::vector<Found> found(files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].name.empty()) continue;  // a name the run file does not give
        if (const int status = find(files[i], found[i]); status != 0) return status;
    }
    for (std::size_t j = 1; j < files.size(); ++j) {
        for (std::size_t i = 0; i < j; ++i) {
            if (files[i].name.empty() || files[j].name.empty()) continue;
            if (!one_file(found[i], found[j])) continue;
            const RunName& a = files[i];
            const RunName& b = files[j];
            if (i == 0 && written[j]) {
                return refuse(kExitOneFile, "the input data file '" + shown(a.name) +
                                                "' is also the " + b.role + " '" + shown(b.name) +
                                                "' of the run, which would overwrite it; rename "
                                                "the input data file");
            }
            return refuse(kExitOneFile, "the " + std::string(a.role) + " '" + shown(a.name) +
                                            "' and the " + b.role + " '" + shown(b.name) +
                                            "' of the run are one file; remove the link, or "
                                            "give each file a name of its own");
        }
    }
    return 0;
}

// The files of a run: its input data file, its outputs and the run file, of which the run writes
// the outputs, and the run file too when `writes_run_file` is set.
int check_run_files(const std::string& input, const std::vector<RunName>& outputs,
                    bool writes_run_file) {
    std::vector<RunName> files{{kInputRole, input}};
    files.insert(files.end(), outputs.begin(), outputs.end());
    files.push_back({kRunFileRole, kRunFile});
    std::vector<bool> written(files.size(), true);
    written.front() = false;
    written.back() = writes_run_file;
    return check_files(files, written);
}

// Opens the run file of the current directory, created when `create` is set, takes its
// exclusive lock and keeps it until the process ends (the descriptor is never closed): a run
// that holds it goes on first. The file is opened without waiting, and must be a regular file.
// The descriptor, or -1 after the message and with the status in `status`.
int lock_run_file(bool create, int& status) {
    const int fd =
        ::open(kRunFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC | (create ? O_CREAT : 0), 0666);
    struct stat st {};
    if (fd >= 0 && ::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
        status = refuse(kExitNotRegular, "the run file 'NAMES.dat' of the run is " +
                                             std::string(kind_of(st.st_mode)) +
                                             ", not a regular file; move it out of the way");
        return -1;
    }
    int rc = fd < 0 ? -1 : 0;
    if (fd >= 0) {
        do {
            rc = ::flock(fd, LOCK_EX);
        } while (rc != 0 && errno == EINTR);
    }
    if (rc != 0) {
        status = refuse(kExitRunFile, "cannot lock " + shown(in_current_directory(kRunFile)) +
                                          ": " + std::strerror(errno));
        return -1;
    }
    return fd;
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
    const int fd = ::open(kRunFile, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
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

// The run given by its input data file: the input checked where it lies, its directory made
// current, the run's files checked, the run file locked and written. 0, or the status of the
// refusal after its message.
int prepare_run_of(const char* argument) {
    std::error_code ec;
    const fs::path path = fs::absolute(argument, ec);
    const fs::path dir = ec ? fs::path(argument).parent_path() : path.parent_path();
    if (const int status = check_input(argument, "", dir.string()); status != 0) return status;
    if (ec) {
        return refuse(kExitRunFile, "cannot find the current folder: " + ec.message() +
                                        "; run korvan from a folder that is there");
    }
    const std::string input = path.filename().string();
    const std::vector<RunName> outputs = outputs_of(path.stem().string());
    std::vector<std::string> names{input};
    for (const RunName& o : outputs) names.push_back(o.name);
    if (const std::string* n = name_not_carried(names)) {
        return refuse(kExitNameNotHeld, "the file name '" + shown(*n) +
                                            "' does not fit the run file, which holds names of "
                                            "at most 255 characters without line ends or "
                                            "trailing blanks");
    }
    fs::current_path(dir, ec);
    if (ec) {
        return folder_not_entered(dir.string(), "the input data file '" + shown(argument) + "'",
                                  ec.value());
    }
    // Every file of the run is written but the input.
    if (const int status = check_run_files(input, outputs, true); status != 0) return status;
    int status = 0;
    if (lock_run_file(true, status) < 0) return status;
    if (!write_run_file(input, outputs)) {
        return refuse(kExitRunFile, "cannot write " + shown(in_current_directory(kRunFile)));
    }
    return 0;
}

// The run given by the run file of the current directory: the run file locked, the input it
// names checked, the run's files checked. 0, or the status of the refusal after its message.
int prepare_run_of_run_file() {
    struct stat st {};
    if (::stat(kRunFile, &st) != 0 && errno == ENOENT) {
        return refuse(kExitNoInput,
                      "no NAMES.dat in this folder; give an input data file: korvan "
                      "PATH/STEM.dat");
    }
    Found run_file;
    if (const int status = find({kRunFileRole, kRunFile}, run_file); status != 0) return status;
    int status = 0;
    const int fd = lock_run_file(false, status);
    if (fd < 0) return status;
    std::string input;
    std::vector<RunName> outputs;
    names_of_run_file(fd, input, outputs);
    // A run file that names no input is left to the engine, which says what is missing before it
    // opens a file.
    if (!input.empty()) {
        if (const int s = check_input(input, " (named by NAMES.dat)", folder_of(input)); s != 0) {
            return s;
        }
        // The engine opens the report, the plot file and the monitor file at the start of the
        // run and an exchange file when it first needs it: one of them unnamed would end the run
        // only once the files opened before it were emptied.
        for (std::size_t i = 0; i < kOutputs; ++i) {
            if (!outputs[i].name.empty()) continue;
            return refuse(kExitNoInput, "NAMES.dat names no " + std::string(outputs[i].role) +
                                            " (line " + std::to_string(6 + i) +
                                            "); give an input data file: korvan PATH/STEM.dat");
        }
    }
    // The run file is read, not written.
    return check_run_files(input, outputs, false);
}

}  // namespace

int main(int argc, char** argv) {
    // A file size limit makes a write fail (and the run end on its error) instead of killing
    // the process without a word; so does a standard stream whose reader has gone.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (argc > 2) {
        std::fputs("korvan: more than one argument\n", stderr);
        print_usage(stderr);
        return kExitUsage;
    }
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        print_usage(stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s\n", kVersion);
        return 0;
    }
    if (argc == 2 && argv[1][0] == '-') {
        std::fprintf(stderr,
                     "korvan: unknown option '%s'; a file whose name begins with '-' is given "
                     "as ./%s\n",
                     shown(argv[1]).c_str(), shown(argv[1]).c_str());
        print_usage(stderr);
        return kExitUsage;
    }
    // Resolve the library before the current directory changes.
    const fs::path lib = library_path();
    const int status = argc == 2 ? prepare_run_of(argv[1]) : prepare_run_of_run_file();
    if (status != 0) return status;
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

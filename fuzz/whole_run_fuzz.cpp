// libFuzzer target: one whole run of the engine per input, the input being the input data file.
// Each run starts from the state of a fresh process (shared areas reset, every channel closed)
// in a working folder of its own, with a run file that names the input and the run's outputs.
// A fatal error or a stop, which ends the host process, ends only the run here: this target
// defines the end of the process as an exception caught around the run. Anything else that
// escapes the run (an uncaught exception, a sanitizer report, a crash) is a finding.
#include "fuzz/whole_run_fuzz.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/records/channel_table.h"
#include "engine/records/process_end.h"
#include "engine/records/text_records.h"
#include "engine/wallan.h"
#include "fuzz/shared_areas_reset.h"

namespace korvan {

namespace {

struct ProcessEnded {
    int status;
};

}  // namespace

[[noreturn]] void end_process(int status) {
    throw ProcessEnded{status};
}

}  // namespace korvan

namespace fs = std::filesystem;

namespace korvan {

// Made once, removed when the fuzzer ends.
const fs::path& fuzz_run_folder() {
    struct Dir {
        fs::path path;
        Dir() {
            std::string templ = (fs::temp_directory_path() / "korvan-fuzz-XXXXXX").string();
            if (::mkdtemp(templ.data()) == nullptr) std::abort();
            path = templ;
            std::ofstream names(path / "NAMES.dat", std::ios::binary);
            names << "1.0\r\n\r\n\r\n0\r\nfuzz.dat\r\nfuzz.out\r\nfuzz.plt\r\nfuzz.mon\r\n"
                     "fuzz.pyf\r\nfuzz.epf\r\n";
            if (!names.flush()) std::abort();
        }
        ~Dir() {
            std::error_code ignored;
            fs::remove_all(path, ignored);
        }
    };
    static const Dir dir;
    return dir.path;
}

}  // namespace korvan

namespace {

void write_input(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen("fuzz.dat", "wb");
    if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The fuzzer keeps its corpus by names relative to its own current folder: go back to it.
    const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0 || ::chdir(korvan::fuzz_run_folder().c_str()) != 0) std::abort();
    write_input(data, size);
    korvan::reset_shared_areas();
    try {
        korvan::WALLAN();
    } catch (const korvan::ProcessEnded&) {
        // A fatal error or a stop: the run is over, its files closed.
    }
    // A run that returned without "END OF ANALYSIS" leaves its files open; they are closed as a
    // process end closes them, whatever their last write.
    korvan::ending_process() = true;
    korvan::close_all_channels();
    if (::fchdir(home) != 0) std::abort();
    ::close(home);
    return 0;
}

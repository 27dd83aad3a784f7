// Runs input data files one after another in one process through the fuzz target's entry, as a
// fuzzing process runs its inputs, and keeps the report of each run:
//
//     korvan_fuzz_replay OUTDIR INPUT...    the report of run i (from 1) as OUTDIR/i.out
//
// An input run after others must give the report it gives alone, or a finding would not replay.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/whole_run_fuzz.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: korvan_fuzz_replay OUTDIR INPUT...\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    for (int i = 2; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                      std::istreambuf_iterator<char>());
        if (!in.is_open() || in.bad()) {
            std::fprintf(stderr, "korvan_fuzz_replay: cannot read %s\n", argv[i]);
            return 1;
        }
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        std::error_code failed;
        fs::copy_file(korvan::fuzz_run_folder() / "fuzz.out",
                      out / (std::to_string(i - 1) + ".out"), fs::copy_options::overwrite_existing,
                      failed);
        if (failed) {
            std::fprintf(stderr, "korvan_fuzz_replay: no report of %s\n", argv[i]);
            return 1;
        }
    }
    return 0;
}

// The fuzz target's entry: one whole run of the engine on an input data file of the given bytes,
// from the state of a fresh process, in the run folder below.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace korvan {

// The folder the runs work in, made at the first run and removed when the process ends: the
// input is fuzz.dat there, the report fuzz.out.
const std::filesystem::path& fuzz_run_folder();

}  // namespace korvan

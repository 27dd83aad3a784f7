// Files for the tests of the text-record layer: each in the temporary directory under a name
// of its own, removed when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "engine/input/text_records.h"

namespace korvan::testing_files {

class ScratchFile {
  public:
    // A file holding `content` byte for byte; with `create` false only its name is made.
    explicit ScratchFile(std::string_view content = {}, bool create = true) {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::random_device rd;
        std::string name = "korvan_";
        if (info != nullptr) name += std::string(info->test_suite_name()) + "_" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        name += "_" + std::to_string(rd()) + ".txt";
        path_ = (std::filesystem::temp_directory_path() / name).string();
        if (create) {
            std::ofstream out(path_, std::ios::binary);
            out.write(content.data(), static_cast<std::streamsize>(content.size()));
        }
    }
    ~ScratchFile() {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& path() const { return path_; }
    bool exists() const { return std::filesystem::exists(path_); }
    std::string contents() const {
        std::ifstream in(path_, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

  private:
    std::string path_;
};

// A scratch file opened for writing on a channel. written() closes the channel and gives the
// file's bytes; every channel is closed at the end.
class ScratchOutput {
  public:
    explicit ScratchOutput(int ch) : ch_(ch) { open_output(ch, file_.path()); }
    ~ScratchOutput() { close_all_channels(); }
    ScratchOutput(const ScratchOutput&) = delete;
    ScratchOutput& operator=(const ScratchOutput&) = delete;

    const std::string& path() const { return file_.path(); }
    std::string written() {
        close_channel(ch_);
        return file_.contents();
    }

  private:
    ScratchFile file_{"", false};
    int ch_;
};

}  // namespace korvan::testing_files

// Temporary files on the engine's channels for the unit tests: scratch files of a given
// content, outputs whose written text is read back, input data files made of records. Each
// file lies in the temporary directory under a name of its own and is removed when the test
// ends.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/records/text_records.h"

namespace korvan::testing_files {

// The records of a file, without their ends.
using Lines = std::vector<std::string>;

// n blanks.
inline std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

// The records as the engine's files hold them: each ended by CR LF.
inline std::string crlf_lines(const Lines& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// The records of a text of CR LF records, without their ends.
inline Lines split_records(const std::string& text) {
    Lines lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find("\r\n", at);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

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

// A scratch file of the given bytes opened for reading on a channel. The channel is closed at
// the end only while it still reads this file (a later input on the same channel is left open).
class ScratchInput {
  public:
    ScratchInput(int ch, std::string_view text) : file_(text), ch_(ch) {
        open_input(ch_, file_.path());
    }
    ~ScratchInput() {
        if (channel_file(ch_) == file_.path()) close_channel(ch_);
    }
    ScratchInput(const ScratchInput&) = delete;
    ScratchInput& operator=(const ScratchInput&) = delete;

    const std::string& path() const { return file_.path(); }

  private:
    ScratchFile file_;
    int ch_;
};

// A scratch file opened for writing on a channel. written() and records() close the channel
// and give what was written; restart() opens it anew, empty. The channel is closed at the end
// only while it still writes this file.
class ScratchOutput {
  public:
    explicit ScratchOutput(int ch) : ch_(ch) { restart(); }
    ~ScratchOutput() {
        if (channel_file(ch_) == file_.path()) close_channel(ch_);
    }
    ScratchOutput(const ScratchOutput&) = delete;
    ScratchOutput& operator=(const ScratchOutput&) = delete;

    int channel() const { return ch_; }
    const std::string& path() const { return file_.path(); }
    void restart() { open_output(ch_, file_.path()); }
    std::string written() {
        close_channel(ch_);
        return file_.contents();
    }
    Lines records() { return split_records(written()); }
    // What has reached the file so far, the channel left open.
    std::string on_file() const { return file_.contents(); }

  private:
    ScratchFile file_{"", false};
    int ch_;
};

// The files of a test of one step: outputs on the given channels (the report alone when none
// are named), an input data file on CH_INPUT and files the engine opens by their names. Every
// channel is closed at the end.
class ChannelFiles {
  public:
    ChannelFiles() : ChannelFiles({CH_REPORT}) {}
    explicit ChannelFiles(std::initializer_list<int> outputs) {
        for (int ch : outputs) outputs_.push_back(std::make_unique<ScratchOutput>(ch));
    }
    ~ChannelFiles() { close_all_channels(); }
    ChannelFiles(const ChannelFiles&) = delete;
    ChannelFiles& operator=(const ChannelFiles&) = delete;

    // Writes the lines as the input data file (records ended by CR LF) and opens it on
    // CH_INPUT, in place of any earlier one.
    void input(const Lines& lines) {
        input_.reset();
        input_ = std::make_unique<ScratchInput>(CH_INPUT, crlf_lines(lines));
    }
    // A scratch file of the lines (records ended by CR LF), kept to the end; its name.
    const std::string& file(const Lines& lines) {
        files_.push_back(std::make_unique<ScratchFile>(crlf_lines(lines)));
        return files_.back()->path();
    }

    // What was written on one of the outputs, closing it: its bytes, or its records.
    std::string written(int ch) { return output(ch).written(); }
    Lines records(int ch) { return output(ch).records(); }
    Lines report() { return records(CH_REPORT); }
    // The output written anew from its start.
    void restart(int ch) { output(ch).restart(); }
    // What has reached the file of one of the outputs so far, the channel left open.
    std::string on_file(int ch) { return output(ch).on_file(); }

  private:
    ScratchOutput& output(int ch) {
        for (auto& o : outputs_) {
            if (o->channel() == ch) return *o;
        }
        throw std::invalid_argument("channel " + std::to_string(ch) +
                                    " is not one of the test's outputs");
    }
    std::vector<std::unique_ptr<ScratchOutput>> outputs_;
    std::unique_ptr<ScratchInput> input_;
    std::vector<std::unique_ptr<ScratchFile>> files_;
};

}  // namespace korvan::testing_files

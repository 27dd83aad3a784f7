// Temporary files on the engine's channels for the unit tests: an input data file to read on
// CH_INPUT and a report written on CH_REPORT, both named for the running test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/text_records.h"

namespace korvan {

class ChannelFiles {
  public:
    ChannelFiles() {
        const std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        const std::filesystem::path dir(::testing::TempDir());
        input_ = dir / ("korvan_in_" + sanitized(name) + ".dat");
        report_ = dir / ("korvan_out_" + sanitized(name) + ".out");
        open_output(CH_REPORT, report_.string());
    }
    ~ChannelFiles() { close_all_channels(); }

    // Writes the lines as the input data file (records ended by CR LF) and opens it on CH_INPUT.
    void input(const std::vector<std::string>& lines) {
        {
            std::ofstream out(input_, std::ios::binary);
            for (const auto& l : lines) out << l << "\r\n";
        }
        open_input(CH_INPUT, input_.string());
    }

    // Closes the report and gives its records without their ends.
    std::vector<std::string> report() {
        close_channel(CH_REPORT);
        std::ifstream in(report_, std::ios::binary);
        std::vector<std::string> lines;
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

  private:
    static std::string sanitized(std::string s) {
        for (char& c : s)
            if (c == '/') c = '_';
        return s;
    }
    std::filesystem::path input_;
    std::filesystem::path report_;
};

// n blanks.
inline std::string blanks(std::size_t n) {
    return std::string(n, ' ');
}

}  // namespace korvan

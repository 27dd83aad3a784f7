// Files for the tests of the p-y curve input: an input data file on CH_INPUT, the report on
// CH_REPORT, the plot file on CH_PLOT and a curve file named as PY_CURVE_FILE, all scratch
// files; a wall of 20 increments of 12 in English units.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/scratch_files_for_tests.h"
#include "engine/input/text_records.h"
#include "engine/unit_labels.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"

namespace korvan::testing_files {

using Lines = std::vector<std::string>;

inline std::string crlf_lines(const Lines& lines) {
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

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

class PyCurveFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        WALL = Wall{};
        WALL.NINCR = 20;
        WALL.HINCR = 12.0;
        derive_wall_constants(WALL);
        SETUNITS(1);
        RUN_STATE.NCURVES = 0;
        open_output(CH_REPORT, report_.path());
        open_output(CH_PLOT, plot_.path());
    }
    void TearDown() override { close_all_channels(); }

    void input(const Lines& lines) {
        input_ = std::make_unique<ScratchFile>(crlf_lines(lines));
        open_input(CH_INPUT, input_->path());
    }
    void curve_file(const Lines& lines) {
        curves_ = std::make_unique<ScratchFile>(crlf_lines(lines));
        RUN_FILES.PY_CURVE_FILE = curves_->path();
    }
    Lines report() {
        close_channel(CH_REPORT);
        return split_records(report_.contents());
    }
    Lines plot() {
        close_channel(CH_PLOT);
        return split_records(plot_.contents());
    }

  private:
    ScratchFile report_{"", false};
    ScratchFile plot_{"", false};
    std::unique_ptr<ScratchFile> input_;
    std::unique_ptr<ScratchFile> curves_;
};

}  // namespace korvan::testing_files

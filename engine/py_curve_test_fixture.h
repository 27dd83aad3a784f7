// The fixture of the tests of the p-y curve input: a wall of 20 increments of 12 in English
// units, with the input data file on CH_INPUT, the report on CH_REPORT, the plot file on CH_PLOT
// and a curve file named as PY_CURVE_FILE.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

#include "engine/records/test_channel_files.h"
#include "engine/records/text_records.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "include/unit_labels.h"

namespace korvan::testing_files {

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
        files_.emplace(std::initializer_list<int>{CH_REPORT, CH_PLOT});
    }
    void TearDown() override { files_.reset(); }

    void input(const Lines& lines) { files_->input(lines); }
    void curve_file(const Lines& lines) { RUN_FILES.PY_CURVE_FILE = files_->file(lines); }
    Lines report() { return files_->records(CH_REPORT); }
    Lines plot() { return files_->records(CH_PLOT); }

  private:
    std::optional<ChannelFiles> files_;
};

}  // namespace korvan::testing_files

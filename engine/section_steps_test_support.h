// The tests of the two section steps: fresh section tables, English unit labels, the report
// of the step and the input data file it reads.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan::testing {

using testing_files::ChannelFiles;
using testing_files::Lines;

// Fresh tables, copied from the heap: the per-section sets are too large for a temporary.
inline void clear_section_areas() {
    static const auto tables = std::make_unique<SectionTables>();
    static const auto sets = std::make_unique<SectionMomentCurvature>();
    SECTION_TABLES = *tables;
    MPHI_SECTION = *sets;
    WALLSEC = WallSections{};
    SECEI = SectionEI{};
    UDEI = UserMomentCurvature{};
}

inline const Lines TOO_MUCH_DATA = {"", "", "     TOO MUCH DATA FOR AVAILABLE STORAGE", "", ""};

class SectionSteps : public ::testing::Test {
  protected:
    void SetUp() override {
        clear_section_areas();
        CONTROL = Control{};
        CONTROL.IUNITS = 1;
        const int english = 1;
        SETUNITS(english);
    }
    ChannelFiles files;
};

inline Lines joined(Lines a, const Lines& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace korvan::testing

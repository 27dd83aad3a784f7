// The moment-curvature tables of the tests of their echo and of their step: on the heap (the
// per-section sets are too large for the stack), with English labels, read and written more than
// once, as the problems of one run or the calls of one process do.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>

#include "engine/records/test_channel_files.h"
#include "include/sections.h"
#include "include/unit_labels.h"

namespace korvan::testing {

class MomentCurvatureTables : public ::testing::Test {
  protected:
    void SetUp() override {
        const int english = 1;
        SETUNITS(english);
    }
    // Cross section 1, the only one, is nonlinear of the given type, with the counts that the
    // section step gives it; a type-10 section uses user set 1.
    void nonlinear_section(int type) {
        t->SECHDR[1][SECHDR_COL::IPROP] = 1;
        t->NLSECI[1][NLSECI_COL::NLTYPE] = type;
        t->NLSECI[1][NLSECI_COL::UDEI_SET] = 1;
        t->NUM_NONLINEAR = 1;
        t->NUM_NL_USER = type == 10 ? 1 : 0;
        t->NUM_NL_OTHER = type == 10 ? 0 : 1;
    }
    std::unique_ptr<UserMomentCurvature> u = std::make_unique<UserMomentCurvature>();
    std::unique_ptr<SectionMomentCurvature> s = std::make_unique<SectionMomentCurvature>();
    std::unique_ptr<SectionTables> t = std::make_unique<SectionTables>();
    testing_files::ChannelFiles files;
};

// The rows of the point table in an echo: the lines after the unit line of a set block, up to
// the line holding one blank that ends the echo.
inline std::size_t point_rows(const testing_files::Lines& report) {
    std::size_t units = 0;
    for (std::size_t l = 0; l < report.size(); ++l) {
        if (report[l].find("RAD/IN") != std::string::npos) units = l;
    }
    return report.size() - units - 2;
}

}  // namespace korvan::testing

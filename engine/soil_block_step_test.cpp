/*
 * Runs the soil block step on short inputs: a count above its table's limit must end the analysis
 * with a message, and an empty block must pass silently.
 */
#include <gtest/gtest.h>

#include "engine/problem_steps.h"
#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/soil_layers.h"

namespace korvan {
namespace {

using testing_files::ChannelFiles;
using testing_files::Lines;

TEST(SoilBlockStep, TooManySurchargesOrLayersEndTheRunWithAMessage) {
    CONTROL = Control{};
    CONTROL.IUNITS = 1;
    // The second input gives 0 surcharges so that reading gets past that check to the layer count,
    // 30 against 21.
    struct Case {
        Lines input;
        Lines report;
    } cases[] = {
        {{"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "25"},
         {"", "", "     ERROR STOP -- NUMBER OF SURCHARGE LOADS          25 ABOVE 20"}},
        {{"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "0", "30 1 0"},
         {"", "", "     ERROR STOP -- NUMBER OF SOIL LAYERS          30 ABOVE 21"}},
    };
    for (const Case& c : cases) {
        ChannelFiles files;
        files.input(c.input);
        EXPECT_EQ(take_soil_block(), StepEnd::EndAnalysis);
        EXPECT_EQ(files.report(), c.report);
    }
    ChannelFiles files;
    // Zero surcharges and zero layers lie within both limits.
    files.input({"0 1 1 0 0 1 0 0 0", "0 0 0 0 0 0", "0", "0 1 0"});
    EXPECT_EQ(take_soil_block(), StepEnd::Go);
    EXPECT_TRUE(files.report().empty());
}

}  // namespace
}  // namespace korvan

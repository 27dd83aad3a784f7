#include "engine/report/problem_echo.h"

#include <gtest/gtest.h>

#include "engine/records/test_channel_files.h"
#include "include/problem.h"

namespace korvan {
namespace {

using testing_files::Lines;
using testing_files::ScratchOutput;

// After the nine count lines of the control echo: the hinge lines and an empty record when
// anchors and the hinge model are asked for, an empty record when there are no anchors, nothing
// when there are anchors without the hinge model.
TEST(ProblemEcho, ControlEchoEndsByAnchorsAndHinges) {
    struct Case {
        int ntieb, nstrut, ihinge;
        Lines tail;
    } cases[] = {
        {1,
         0,
         1,
         {"      CONSIDER ZERO MOMENT (AASHTO HINGE MODEL) IN WALL",
          "      AT TIE BACK LOCATIONS EXCEPT TOP ONE", ""}},
        {0,
         2,
         1,
         {"      CONSIDER ZERO MOMENT (AASHTO HINGE MODEL) IN WALL",
          "      AT TIE BACK LOCATIONS EXCEPT TOP ONE", ""}},
        {0, 0, 1, {""}},
        {2, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.ntieb << " " << c.nstrut << " " << c.ihinge);
        CONTROL = Control{};
        CONTROL.NTIEB = c.ntieb;
        CONTROL.NSTRUT = c.nstrut;
        CONTROL.IHINGE = c.ihinge;
        ScratchOutput out(CH_REPORT);
        write_control_echo(CH_REPORT);
        const Lines r = out.records();
        ASSERT_EQ(r.size(), 15u + c.tail.size());
        EXPECT_EQ(r[14], "      NO OF STRUTS/RAKERS                                = " +
                             std::string(c.nstrut < 10 ? " " : "") + std::to_string(c.nstrut));
        EXPECT_EQ(Lines(r.begin() + 15, r.end()), c.tail);
    }
}

}  // namespace
}  // namespace korvan

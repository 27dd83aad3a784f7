#include "earth_pressure/report/apparent_diagram_error.h"

#include <gtest/gtest.h>

#include "earth_pressure/report/report_test_support.h"
#include "engine/records/text_records.h"
#include "include/epcom.h"

namespace korvan {
namespace {

using testing_files::Lines;
using testing_report::written;

// A diagram without a value names what it is formed from: under options 3 and 5 the free height
// and the support levels, under option 6 (Terzaghi and Peck) the free height alone.
TEST(ApparentDiagramError, NamesWhatTheDiagramIsFormedFrom) {
    const SupportLevels sup{2, 7.0, 1.0};
    EXPECT_EQ(written(2, [&sup] { write_diagram_without_value(CH_REPORT, 3, 3.0, sup); }),
              (Lines{"", "",
                     "     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM (ANCHORED WALLS, FHWA) HAS "
                     "NO FINITE VALUE",
                     "     FREE HEIGHT OF WALL          =  3.000E+00  M",
                     "     NUMBER OF SUPPORT LEVELS     =          2",
                     "     DEPTH OF THE TOP SUPPORT     =  7.000E+00  M",
                     "     DEPTH OF THE LOWEST SUPPORT  =  1.000E+00  M"}));
    EXPECT_EQ(written(2, [&sup] { write_diagram_without_value(CH_REPORT, 6, 0.0, sup); }),
              (Lines{"", "",
                     "     ERROR STOP -- THE APPARENT-PRESSURE DIAGRAM (ANCHORED WALLS, TERZAGHI "
                     "AND PECK) HAS NO FINITE VALUE",
                     "     FREE HEIGHT OF WALL          =  0.000E+00  M"}));
}

}  // namespace
}  // namespace korvan

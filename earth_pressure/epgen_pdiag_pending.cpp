// The pressure table of a generated problem is not built yet. The report says so and the problem
// ends there, so that no pressure table file of an earlier run is read back.
#include "earth_pressure/epgen.h"
#include "engine/input/text_records.h"

namespace korvan {

int PDIAG() {
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "()");
    write_fmt(CH_REPORT, "('     ERROR STOP -- GENERATED PRESSURE TABLES ARE NOT AVAILABLE')");
    return EP_TABLE_NOT_BUILT;
}

}  // namespace korvan

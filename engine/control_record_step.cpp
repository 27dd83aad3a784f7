// The step of the control record: read at the start of a problem, it sets the unit switch and
// the "generate" echo flags; once the report's start is written, the unit labels are set and the
// control record echoed.
#include "engine/input/problem_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/unit_labels.h"

namespace korvan {

void read_control_record() {
    Control& c = CONTROL;
    read_control_values(c);
    // Only 1 and 2 are unit systems: any other value keeps the switch of the problem before.
    if (c.IUNITS == 1) RUN_STATE.LABEL_CODE = 1;
    if (c.IUNITS == 2) RUN_STATE.LABEL_CODE = -1;
    // The earth-pressure generator takes the option from its own area.
    EPCOM.IOPT_EP = c.IOPT_EP;
    // The echo flags are never set back within a call.
    if (c.IOPT_EP >= 2) RUN_STATE.IGENEP = 1;
    if (c.IOPT_PY == 2) RUN_STATE.IGENPY = 1;
}

void set_units_and_echo_control() {
    SETUNITS(RUN_STATE.LABEL_CODE);
    write_control_echo(CH_REPORT);
}

}  // namespace korvan

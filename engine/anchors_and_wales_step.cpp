// The step of the anchors and wales: the tie-backs and struts, read with the stiffness rows of
// the station table, are echoed here, then the wale records that follow them are read, and the
// support levels of the wall counted.
#include "engine/input/anchor_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/anchor_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/table_placement.h"
#include "include/anchors.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/station_table.h"

namespace korvan {

StepEnd read_anchors_and_wales() {
    const Control& c = CONTROL;
    if (tieback_count() > 0) {
        write_tieback_data(CH_REPORT);
        if (c.NWALES > 0) write_wale_note(CH_REPORT, c.IWALESUP);
    }
    if (strut_count() > 0) {
        write_strut_data(CH_REPORT);
        if (c.NWALES > 0) write_wale_note(CH_REPORT, c.IWALESUP);
    }
    if (c.NWALES > 0 && read_wale_records(WALE_TABLE) == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    // Every load, stiffness, tie-back and strut row is a support level of the wall.
    EPCOM.SUPPORT_LEVELS.SUP_COUNT = support_row_count(NLOAD, RUN_STATE.NSTIFF);
    return StepEnd::Go;
}

}  // namespace korvan

#include "engine/input/anchor_records.h"

#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/anchor_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/anchors.h"
#include "include/anchors.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/station_table.h"

namespace korvan {

namespace {

StepEnd read_wale_records() {
    WaleTable& w = WALE_TABLE;
    // Record I11: NWREC.
    int nwrec = w.NWREC;
    read_list(CH_INPUT, nwrec);
    if (nwrec > MAX_WALE_RECORDS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    w.NWREC = nwrec;
    for (int i = 1; i <= nwrec; ++i) {
        // Record I11, one per wale record: IWREC WREC1 WREC2 WREC3.
        read_list(CH_INPUT, w.IWREC[i], w.WREC1[i], w.WREC2[i], w.WREC3[i]);
    }
    return StepEnd::Go;
}

int at_least_zero(int n) {
    return n > 0 ? n : 0;
}

}  // namespace

StepEnd read_anchor_row(int j, bool is_strut) {
    AnchorTable& a = ANCHOR_TABLE;
    if (is_strut) {
        // Record I10, one per strut or raker: ADEPTH AAREA AMOD ALEN AANGLE ASPAC.
        read_list(CH_INPUT, a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j]);
        a.APRES[j] = 0.0;
    } else {
        // Record I10, one per tie-back: ADEPTH AAREA AMOD ALEN AANGLE ASPAC APRES.
        read_list(CH_INPUT, a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j],
                  a.APRES[j]);
    }
    convert_anchor(j);
    if (!anchor_station_on_wall(a.STA[j], WALL.NINCR)) {
        const int number = is_strut ? j - tieback_count() : j;
        write_anchor_off_wall(CH_REPORT, is_strut, number, a.STA[j]);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

// The anchors were read with the stiffness rows of the station table; here they are echoed, and
// the wale records that follow them are read.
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
    if (c.NWALES > 0) {
        const StepEnd e = read_wale_records();
        if (e != StepEnd::Go) return e;
    }
    // Every load, stiffness, tie-back and strut row is a support level of the wall.
    EPCOM.SUPPORT_LEVELS.SUP_COUNT =
        at_least_zero(NLOAD) + at_least_zero(RUN_STATE.NSTIFF) + tieback_count() + strut_count();
    return StepEnd::Go;
}

}  // namespace korvan

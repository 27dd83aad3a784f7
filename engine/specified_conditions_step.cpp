// The step of the specified deflections and slopes: every slot freed, then each condition read,
// coded onto the slots of its station and echoed; a condition out of order or off the wall ends
// the run.
#include "engine/input/problem_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"
#include "include/stations.h"

namespace korvan {

StepEnd read_specified_conditions() {
    const int nspec = CONTROL.NSPEC;
    SpecCond& sc = SPEC_COND;
    if (nspec > 0) write_spec_heading(CH_REPORT);
    clear_condition_codes(sc, WALL.N7);
    if (nspec < 0) return StepEnd::EndAnalysis;
    if (nspec == 0) {
        write_empty_table_mark(CH_REPORT);
        return StepEnd::Go;
    }
    if (nspec > MAX_SPEC) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    int previous = -1;
    for (int m = 1; m <= nspec; ++m) {
        switch (read_condition(sc, m, previous, WALL.NINCR)) {
            case Found::OutOfOrder:
                write_stations_not_in_order(CH_REPORT);
                return StepEnd::EndAnalysis;
            case Found::OutsideWall:
                write_condition_outside_wall(CH_REPORT, sc.ISTA);
                return StepEnd::EndAnalysis;
            default:
                break;
        }
        previous = sc.ISTA;
        set_condition_codes(sc.KSPEC, slot_of(sc.ISTA), m, sc);
        write_spec_row(CH_REPORT, sc.KSPEC, sc.ISTA, sc.YSPEC[m], sc.SSPEC[m]);
    }
    return StepEnd::Go;
}

}  // namespace korvan

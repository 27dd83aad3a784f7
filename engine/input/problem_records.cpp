#include "engine/input/problem_records.h"

#include "engine/input/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/unit_labels.h"
#include "engine/wall/station_model.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/stations.h"

namespace korvan {

void read_control_record() {
    Control& c = CONTROL;
    // I2: IUNITS NSPEC NSECT NCS NPMULT IOPT_EP IOPT_PY NPY NSTAGE NUDEI NTIEB IHINGE NWALES
    //     IWALESUP NSTRUT
    read_list(CH_INPUT, c.IUNITS, c.NSPEC, c.NSECT, c.NCS, c.NPMULT, c.IOPT_EP, c.IOPT_PY, c.NPY,
              c.NSTAGE, c.NUDEI, c.NTIEB, c.IHINGE, c.NWALES, c.IWALESUP, c.NSTRUT);
    if (c.IUNITS == 1) RUN_STATE.LABEL_CODE = 1;
    if (c.IUNITS == 2) RUN_STATE.LABEL_CODE = -1;
    EPCOM.IOPT_EP = c.IOPT_EP;
    if (c.IOPT_EP >= 2) RUN_STATE.IGENEP = 1;
    if (c.IOPT_PY == 2) RUN_STATE.IGENPY = 1;
}

void set_units_and_echo_control() {
    SETUNITS(RUN_STATE.LABEL_CODE);
    write_control_echo(CH_REPORT);
}

StepEnd read_wall_record() {
    Wall& w = WALL;
    // I3: NINCR HINCR YMAX TOL XEXC WIDTH HWALL MAXIT IRSV1 IRSV2 IADJEI
    read_list(CH_INPUT, w.NINCR, w.HINCR, w.YMAX, w.TOL, w.XEXC, w.WIDTH, w.HWALL, w.MAXIT, w.IRSV1,
              w.IRSV2, w.IADJEI);
    w.WALL_LENGTH = static_cast<double>(w.NINCR) * w.HINCR;
    EPCOM.WALL_LENGTH = w.WALL_LENGTH;
    write_wall_echo(CH_REPORT);
    if (w.MAXIT < 0) return StepEnd::EndAnalysis;
    if (w.MAXIT > 0) write_iteration_limits_echo(CH_REPORT);
    if (!station_count_fits(w.NINCR)) {
        write_too_many_increments(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    derive_wall_constants(w);
    return StepEnd::Go;
}

StepEnd read_specified_conditions() {
    const int nspec = CONTROL.NSPEC;
    SpecCond& sc = SPEC_COND;
    if (nspec > 0) write_spec_heading(CH_REPORT);
    for (int j = 1; j <= WALL.N7; ++j) sc.K[j] = 1;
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
        // I4: KSPEC ISTA YSPEC SSPEC
        read_list(CH_INPUT, sc.KSPEC, sc.ISTA, sc.YSPEC[m], sc.SSPEC[m]);
        const int kspec = sc.KSPEC;
        const int ista = sc.ISTA;
        sc.STA[m] = ista;
        if (ista < previous) {
            write_stations_not_in_order(CH_REPORT);
            return StepEnd::EndAnalysis;
        }
        previous = ista;
        if (!condition_station_fits(ista, WALL.NINCR)) {
            write_condition_outside_wall(CH_REPORT, ista);
            return StepEnd::EndAnalysis;
        }
        set_condition_codes(kspec, slot_of(ista), m, sc);
        write_spec_row(CH_REPORT, kspec, ista, sc.YSPEC[m], sc.SSPEC[m]);
    }
    return StepEnd::Go;
}

}  // namespace korvan

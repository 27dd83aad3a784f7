// The step of the p-y curves of a problem: which path makes them, the user curves of the input
// with their echo and plot records, and the hand-over to and from the p-y generator.
#include "engine/input/py_curve_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/report/py_curve_echo.h"
#include "engine/report/py_curve_plot.h"
#include "engine/wall/py_curve_table.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "soil_curves/pygen.h"

namespace korvan {

namespace {

// Record I19 of a user curve; the run cannot go on when the curve has more points than the
// table holds or lies outside the stations of the wall.
StepEnd take_curve_record(UserCurveRecord& rec) {
    switch (read_curve_record(rec)) {
        case Found::BeyondRoom:
            write_too_much_data(CH_REPORT);
            return StepEnd::EndAnalysis;
        case Found::OutsideWall:
            write_py_station_outside(CH_REPORT, rec.ISTA);
            return StepEnd::EndAnalysis;
        default:
            return StepEnd::Go;
    }
}

// One of the points after record I19, scaled by the curve's multipliers.
CurvePoint take_curve_point(const UserCurveRecord& rec) {
    const UserCurvePoint pt = read_curve_point();
    return scaled_point(pt.y, pt.p, rec.PMCURVE, rec.YMCURVE);
}

// The heading of the user curves; the run cannot go on when they are more than the table holds.
StepEnd start_user_curves(int npy) {
    write_user_curve_heading(CH_REPORT);
    if (npy > MAX_PY_CURVES) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

// The curves of the input alone: stored with the increment, echoed and plotted as read.
StepEnd read_user_curves_only() {
    const int npy = CONTROL.NPY;
    const double h = WALL.HINCR;
    if (StepEnd e = start_user_curves(npy); e != StepEnd::Go) return e;
    write_curve_plot_count(CH_PLOT, CONTROL.IUNITS, npy);
    PyCurveTable& t = PY_CURVE_TABLE;
    for (int c = 1; c <= npy; ++c) {
        UserCurveRecord rec;
        if (StepEnd e = take_curve_record(rec); e != StepEnd::Go) return e;
        write_curve_plot_station(CH_PLOT, rec.ISTA, rec.NPT);
        set_user_curve(t, c, rec.ISTA, rec.NPT, h, WALL.XEXC);
        write_user_curve_line(CH_REPORT, user_curve_layout(t, c), rec.ISTA, t.CONTD[c], rec.PMCURVE,
                              rec.YMCURVE, rec.NPT);
        write_point_header(CH_REPORT);
        for (int k = 1; k <= rec.NPT; ++k) {
            const CurvePoint pt = take_curve_point(rec);
            write_curve_plot_point(CH_PLOT, pt.ym, pt.pm);
            write_point_row(CH_REPORT, pt.ym, pt.pm);
            set_user_point(t, c, k, pt, h);
        }
    }
    RUN_STATE.NCURVES = npy;
    return StepEnd::Go;
}

// The curves of the input ahead of generated ones: kept for the generator in PY_USER_CURVES
// and in the table without the increment, which the read-back applies.
StepEnd read_user_curves_for_generator() {
    const int npy = CONTROL.NPY;
    if (StepEnd e = start_user_curves(npy); e != StepEnd::Go) return e;
    PyCurveTable& t = PY_CURVE_TABLE;
    PyUserCurves& u = PY_USER_CURVES;
    for (int c = 1; c <= npy; ++c) {
        UserCurveRecord rec;
        if (StepEnd e = take_curve_record(rec); e != StepEnd::Go) return e;
        // Echoed as a curve blended with the next one.
        write_user_curve_line(CH_REPORT, 3, rec.ISTA, 1, rec.PMCURVE, rec.YMCURVE, rec.NPT);
        write_point_header(CH_REPORT);
        keep_user_curve(u, c, rec.ISTA, rec.NPT);
        for (int k = 1; k <= rec.NPT; ++k) {
            const CurvePoint pt = take_curve_point(rec);
            write_point_row(CH_REPORT, pt.ym, pt.pm);
            keep_user_point(u, t, c, k, pt);
        }
    }
    return StepEnd::Go;
}

}  // namespace

StepEnd take_py_curves() {
    return take_py_curves_from(PYGEN);
}

StepEnd take_py_curves_from(StepEnd (*generator)()) {
    const int opt = CONTROL.IOPT_PY;
    const int npy = CONTROL.NPY;
    if (opt == 0 && npy == 0) {
        write_curve_plot_count(CH_PLOT, CONTROL.IUNITS, 0);
        return StepEnd::Go;
    }
    if (opt == 2) {
        if (npy < 0) return StepEnd::Go;
        CurveFileUse use = CurveFileUse::GeneratedOnly;
        if (npy > 0 && CONTROL.IOPT_EP == 4) {
            use = CurveFileUse::AfterSoilMovement;
        } else if (npy > 0) {
            if (StepEnd e = read_user_curves_for_generator(); e != StepEnd::Go) return e;
            use = CurveFileUse::AfterUserCurves;
        }
        if (StepEnd e = generator(); e != StepEnd::Go) return e;
        return read_py_curve_file(use);
    }
    if (opt > 2 || npy <= 0) return StepEnd::Go;
    return read_user_curves_only();
}

}  // namespace korvan

// The p-y curves of a problem: which path makes them, the user curves of the input with their
// echo and plot records, and the hand-over to and from the p-y generator.
#include "engine/input/py_curve_records.h"

#include "engine/input/py_curve_file.h"
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/problem_echo.h"
#include "engine/report/py_curve_echo.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"
#include "soil_curves/pygen.h"

namespace korvan {

namespace {

// The multipliers of the user curve record; a record that leaves them out keeps the last
// curve's values. Preset to 1.0 at the start of every problem.
double PMCURVE = 1.0;
double YMCURVE = 1.0;

// Record I19: ISTA NPT PMCURVE YMCURVE. The run cannot go on when the curve has more points than
// the table holds or lies outside the stations of the wall.
StepEnd read_curve_record(int& ista, int& npt) {
    read_list(CH_INPUT, ista, npt, PMCURVE, YMCURVE);
    if (npt > MAX_PY_POINTS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    if (!py_station_fits(ista)) {
        write_py_station_outside(CH_REPORT, ista);
        return StepEnd::EndAnalysis;
    }
    return StepEnd::Go;
}

// A point of a user curve as the table takes it: its deflection and resistance times the
// multipliers of the curve.
struct CurvePoint {
    double ym;
    double pm;
};

// One of the NPT records after record I19: y p. The point scaled by the curve's multipliers.
CurvePoint read_curve_point() {
    double y = 0.0;
    double p = 0.0;
    read_list(CH_INPUT, y, p);
    return {y * YMCURVE, p * PMCURVE};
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
    write_list(CH_PLOT, {CONTROL.IUNITS, npy});
    PyCurveTable& t = PY_CURVE_TABLE;
    for (int c = 1; c <= npy; ++c) {
        int ista = 0;
        int npt = 0;
        if (StepEnd e = read_curve_record(ista, npt); e != StepEnd::Go) return e;
        write_list(CH_PLOT, {ista, npt});
        // At or below the excavation a curve blends with the next one.
        t.CONTD[c] = static_cast<double>(ista) * h >= WALL.XEXC ? 1 : 0;
        t.FROM[c] = ista + 4;
        t.TO[c] = ista + 4;
        t.NPT[c] = npt;
        const int before = c > 1 ? t.CONTD[c - 1] : 0;
        const int v = t.CONTD[c] + 2 * before + 1;
        write_user_curve_line(CH_REPORT, v, ista, t.CONTD[c], PMCURVE, YMCURVE, npt);
        write_point_header(CH_REPORT);
        for (int k = 1; k <= npt; ++k) {
            const auto [ym, pm] = read_curve_point();
            write_list(CH_PLOT, {ym, pm});
            write_point_row(CH_REPORT, ym, pm);
            t.Y[c][k] = ym;
            t.P[c][k] = pm * h;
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
        int ista = 0;
        int npt = 0;
        if (StepEnd e = read_curve_record(ista, npt); e != StepEnd::Go) return e;
        write_user_curve_line(CH_REPORT, 3, ista, 1, PMCURVE, YMCURVE, npt);
        write_point_header(CH_REPORT);
        u.KU[c] = ista;
        u.NU[c] = npt;
        for (int k = 1; k <= npt; ++k) {
            const auto [ym, pm] = read_curve_point();
            write_point_row(CH_REPORT, ym, pm);
            u.PM[c][k] = pm;
            u.YM[c][k] = ym;
            t.Y[c][k] = ym;
            t.P[c][k] = pm;
        }
    }
    return StepEnd::Go;
}

}  // namespace

void preset_user_curve_multipliers() {
    PMCURVE = 1.0;
    YMCURVE = 1.0;
}

StepEnd take_py_curves() {
    return take_py_curves_from(PYGEN);
}

StepEnd take_py_curves_from(StepEnd (*generator)()) {
    const int opt = CONTROL.IOPT_PY;
    const int npy = CONTROL.NPY;
    if (opt == 0 && npy == 0) {
        write_list(CH_PLOT, {CONTROL.IUNITS, 0});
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

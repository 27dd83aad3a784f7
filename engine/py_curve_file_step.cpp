// The read-back of PY_CURVE_FILE, part of the step of the p-y curves: the curves that the p-y
// generator wrote, user curves first, into PY_CURVE_TABLE, with their records in the plot file.
#include "engine/input/py_curve_file.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/report/py_curve_echo.h"
#include "engine/report/py_curve_plot.h"
#include "engine/wall/py_curve_table.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"

namespace korvan {

namespace {

// Ends a read-back: the file is closed, whatever ends it.
StepEnd close_with(StepEnd e) {
    close_channel(CH_EXCHANGE);
    return e;
}

// The block of curve c that stands for a user (or soil-movement) curve.
StepEnd take_user_curve_block(int c, int& station) {
    int npt = 0;
    switch (read_user_curve_block(station, npt)) {
        case Found::BeyondRoom:
            write_too_much_data(CH_REPORT);
            return StepEnd::EndAnalysis;
        case Found::OutsideWall:
            write_py_station_outside(CH_REPORT, station);
            return StepEnd::EndAnalysis;
        default:
            set_file_user_curve(PY_CURVE_TABLE, c, station, npt);
            return StepEnd::Go;
    }
}

// The block of generated curve c, joined at its station.
StepEnd take_generated_block(int c, double& depth) {
    const GeneratedBlock& block = read_generated_block();
    depth = block.depth;
    const int station = generated_station(depth, WALL.HINCR);
    if (!py_station_fits(station)) {
        write_py_station_outside(CH_REPORT, station);
        return StepEnd::EndAnalysis;
    }
    set_generated_curve(PY_CURVE_TABLE, c, station, block.p, block.y);
    return StepEnd::Go;
}

}  // namespace

StepEnd read_py_curve_file(CurveFileUse use) {
    open_input(CH_EXCHANGE, RUN_FILES.PY_CURVE_FILE.trimmed());
    const int ntot = read_curve_count();
    write_curve_count_notice(CH_STDERR, ntot);
    const int npy = CONTROL.NPY;
    const int plotted = use == CurveFileUse::AfterSoilMovement ? ntot - npy : ntot;
    write_curve_plot_count(CH_PLOT, CONTROL.IUNITS, plotted);

    if (ntot > MAX_PY_CURVES) {
        write_too_much_data(CH_REPORT);
        return close_with(StepEnd::EndAnalysis);
    }
    if (ntot < 0) return close_with(StepEnd::EndAnalysis);
    RUN_STATE.NCURVES = ntot;
    if (ntot == 0) {
        write_empty_table_mark(CH_REPORT);
        return close_with(StepEnd::Go);
    }

    PyCurveTable& t = PY_CURVE_TABLE;
    const bool user_first = use != CurveFileUse::GeneratedOnly;
    for (int c = 1; c <= ntot; ++c) {
        if (user_first && c <= npy) {
            int station = 0;
            if (StepEnd e = take_user_curve_block(c, station); e != StepEnd::Go) {
                return close_with(e);
            }
            if (use == CurveFileUse::AfterUserCurves) {
                // The record names the curve by its depth below the top of the wall, as the
                // generated curves' records do.
                write_curve_plot_depth(CH_PLOT, station * WALL.HINCR, t.NPT[c]);
                write_curve_plot_points(CH_PLOT, t, c);
            }
        } else {
            double depth = 0.0;
            if (StepEnd e = take_generated_block(c, depth); e != StepEnd::Go) return close_with(e);
            if (use == CurveFileUse::GeneratedOnly) {
                write_generated_curve_plot_depth(CH_PLOT, depth, JOINED_POINTS);
            } else {
                write_curve_plot_depth(CH_PLOT, depth, JOINED_POINTS);
            }
            write_curve_plot_points(CH_PLOT, t, c);
        }
        scale_by_increment(t, c, WALL.HINCR);
    }
    return close_with(StepEnd::Go);
}

}  // namespace korvan

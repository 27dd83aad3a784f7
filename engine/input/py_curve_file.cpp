#include "engine/input/py_curve_file.h"

#include <cmath>
#include <limits>

#include "engine/input/text_records.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/nearest.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/run_state.h"

namespace korvan {

void join_generated_curve(const double* p, const double* y, double* Y, double* P) {
    for (int k = 1; k <= 17; ++k) {
        Y[k] = -y[35 - k];
        P[k] = p[35 - k];
    }
    for (int k = 18; k <= JOINED_POINTS; ++k) {
        Y[k] = y[k - 16];
        P[k] = -p[k - 16];
    }
}

namespace {

// The upper bound only keeps the slot number station + 4 an integer.
constexpr int LAST_PY_STATION = std::numeric_limits<int>::max() - 8;

}  // namespace

bool py_station_fits(int station) {
    return station >= -3 && station <= LAST_PY_STATION;
}

void write_py_station_outside(int ch, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    if (station < -3) {
        write_fmt(ch, "('     ERROR STOP -- P-Y CURVE AT STATION ',I11,' ABOVE STATION -3')",
                  {station});
    } else {
        write_fmt(ch, "('     ERROR STOP -- P-Y CURVE AT STATION ',I11,' BELOW STATION ',I10)",
                  {station, LAST_PY_STATION});
    }
}

namespace {

// Ends a read-back: the file is closed, whatever ends it.
StepEnd close_with(StepEnd e) {
    close_channel(CH_EXCHANGE);
    return e;
}

// The free-format plot records of one curve's points, resistances before the increment.
void write_point_records(int c) {
    const PyCurveTable& t = PY_CURVE_TABLE;
    for (int k = 1; k <= t.NPT[c]; ++k) write_list(CH_PLOT, {t.Y[c][k], t.P[c][k]});
}

// A curve's resistances from per unit length to per station.
void scale_by_increment(int c) {
    PyCurveTable& t = PY_CURVE_TABLE;
    const double h = WALL.HINCR;
    for (int k = 1; k <= t.NPT[c]; ++k) t.P[c][k] = t.P[c][k] * h;
}

// Record: KU NU; then NU records j PM YM, read and dropped: the table keeps the points as they
// came from the input or from the soil-movement curves.
StepEnd read_user_curve_block(int c, int& station) {
    int nu = 0;
    read_list(CH_EXCHANGE, station, nu);
    if (nu > MAX_PY_POINTS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    for (int k = 1; k <= nu; ++k) {
        int j = 0;
        double pm = 0.0;
        double ym = 0.0;
        read_list(CH_EXCHANGE, j, pm, ym);
    }
    if (!py_station_fits(station)) {
        write_py_station_outside(CH_REPORT, station);
        return StepEnd::EndAnalysis;
    }
    PyCurveTable& t = PY_CURVE_TABLE;
    t.NPT[c] = nu;
    t.FROM[c] = station + 4;
    t.TO[c] = station + 4;
    t.CONTD[c] = 1;
    return StepEnd::Go;
}

// Record: depth (below the top of the wall) and a count, which is not used; then 34 records
// j p y, the excavation side's 17 points and the backfill side's.
StepEnd read_generated_block(int c, double& depth) {
    int count = 0;
    read_list(CH_EXCHANGE, depth, count);
    double p[PY_READ_POINTS + 1] = {};
    double y[PY_READ_POINTS + 1] = {};
    for (int r = 1; r <= GENERATED_ROWS; ++r) {
        int j = 0;
        read_list(CH_EXCHANGE, j, p[r], y[r]);
    }
    const double at = depth / WALL.HINCR;
    const int station = nearest(at);  // the least integer for a depth beyond them or NaN
    if (!py_station_fits(station)) {
        write_py_station_outside(CH_REPORT, station);
        return StepEnd::EndAnalysis;
    }
    PyCurveTable& t = PY_CURVE_TABLE;
    t.FROM[c] = station + 4;
    t.TO[c] = station + 4;
    t.CONTD[c] = 1;
    t.NPT[c] = JOINED_POINTS;
    join_generated_curve(p, y, t.Y[c], t.P[c]);
    return StepEnd::Go;
}

}  // namespace

StepEnd read_py_curve_file(CurveFileUse use) {
    open_input(CH_EXCHANGE, RUN_FILES.PY_CURVE_FILE.trimmed());
    int ntot = 0;
    read_list(CH_EXCHANGE, ntot);
    write_list(CH_STDERR, {ntot});
    const int npy = CONTROL.NPY;
    const int plotted = use == CurveFileUse::AfterSoilMovement ? ntot - npy : ntot;
    write_list(CH_PLOT, {CONTROL.IUNITS, plotted});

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

    const bool user_first = use != CurveFileUse::GeneratedOnly;
    for (int c = 1; c <= ntot; ++c) {
        if (user_first && c <= npy) {
            int station = 0;
            if (StepEnd e = read_user_curve_block(c, station); e != StepEnd::Go) {
                return close_with(e);
            }
            if (use == CurveFileUse::AfterUserCurves) {
                // The record names the curve by its depth below the top of the wall, as the
                // generated curves' records do.
                write_list(CH_PLOT, {station * WALL.HINCR, PY_CURVE_TABLE.NPT[c]});
                write_point_records(c);
            }
        } else {
            double depth = 0.0;
            if (StepEnd e = read_generated_block(c, depth); e != StepEnd::Go) return close_with(e);
            if (use == CurveFileUse::GeneratedOnly) {
                write_fmt(CH_PLOT, "(1X,F10.2,1X,I5)", {depth, JOINED_POINTS});
            } else {
                write_list(CH_PLOT, {depth, JOINED_POINTS});
            }
            write_point_records(c);
        }
        scale_by_increment(c);
    }
    return close_with(StepEnd::Go);
}

}  // namespace korvan

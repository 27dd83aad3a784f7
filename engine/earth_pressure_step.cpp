// The earth-pressure step of a problem with wall sections: the pressure table of the option,
// specified in the input (option 1) or generated from the soil block (options 2 to 6) and read
// back, its echo and plot records, and its loads on the stations; with option 4 the stations
// above the excavation take soil-movement p-y curves in place of loads.
#include "earth_pressure/epgen.h"
#include "earth_pressure/station_rows.h"
#include "earth_pressure/work_array_allocation.h"
#include "engine/input/pressure_table_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/pressure_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/wall/pressure_loads.h"
#include "include/problem.h"
#include "include/py_curves.h"
#include "include/py_generation.h"
#include "include/run_state.h"
#include "include/soil_layers.h"
#include "include/stations.h"
#include "include/work_arrays.h"

namespace korvan {

namespace {

// Option 4: the stations above the excavation station ke take p-y curves built from the table
// row at or below their depth, handed to the p-y generator as user curves. Their number replaces
// the user curve count.
StepEnd take_soil_movement_curves(int ke) {
    const WorkArrays& w = WORK_ARRAYS;
    const double h = WALL.HINCR;
    double& ratio = PY_GENERATION.SPACING_RATIO;
    ratio = soil_movement_spacing_ratio(SOIL_LAYERS.WA, SOIL_LAYERS.WP, ratio);
    const int count = soil_movement_curve_count(w, h, ke);
    if (count > MAX_PY_CURVES) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    CONTROL.NPY = count;
    const SoilMovementWall wall =
        soil_movement_wall(ratio, SOIL_BLOCK_WIDTHS, WALL.WIDTH, CONTROL.IUNITS);
    PyCurveTable& t = PY_CURVE_TABLE;
    PyUserCurves& u = PY_USER_CURVES;
    int row = w.NAP;  // a station beyond the table's last depth takes the row of the one before
    int from = 1;
    for (int c = 1; c <= count; ++c) {
        const double x = static_cast<double>(c) * h;
        if (const int i = first_row_reaching(w.W03, w.NAP, x, from); i != 0) {
            row = i;
            if (h > 0.0) from = i;
        }
        double y[SOIL_MOVEMENT_POINTS + 1] = {};
        double p[SOIL_MOVEMENT_POINTS + 1] = {};
        soil_movement_curve(w, row, x, soil_movement_modulus(SOIL_LAYERS, x), wall, y, p);
        t.NPT[c] = SOIL_MOVEMENT_POINTS;
        t.CONTD[c] = 1;
        t.GENERATED[c] = 0;
        u.KU[c] = c;
        u.NU[c] = SOIL_MOVEMENT_POINTS;
        for (int k = 1; k <= SOIL_MOVEMENT_POINTS; ++k) {
            t.Y[c][k] = y[k];
            t.P[c][k] = p[k];
            u.YM[c][k] = y[k];
            u.PM[c][k] = p[k];
        }
    }
    return StepEnd::Go;
}

// The rows shown in the report and the plot file, their plot records, the cleared pressure
// column and the station loads; with option 4 the soil-movement curves.
StepEnd place_pressure_table(bool specified) {
    WorkArrays& w = WORK_ARRAYS;
    const double h = WALL.HINCR;
    const int step = RUN_STATE.PRINT_STEP;
    write_pressure_plot_count(CH_PLOT, RUN_STATE.PRINTED_ROWS);
    for (int i = first_shown_row(w.NAP); i != 0; i = next_shown_row(i, w.NAP, step)) {
        mark_plot_row(w, i, specified, h);
        write_pressure_plot_row(CH_PLOT, w, i, h);
    }
    clear_pressure_column(w);
    if (table_reaches_below_wall(w, h, WALL.NINCR)) {
        write_table_below_wall(CH_REPORT, last_table_station(w, h), WALL.NINCR + 3);
        return StepEnd::EndAnalysis;
    }
    const int ke = CONTROL.IOPT_EP == 4 ? soil_movement_station(WALL.XEXC, h) : 0;
    add_station_loads(STATION_DATA, w, h, WALL.NINCR, ke);
    if (CONTROL.IOPT_EP == 4) return take_soil_movement_curves(ke);
    return StepEnd::Go;
}

// Work arrays that could not be had: the run ends with the status of the allocation.
StepEnd end_without_work_arrays(int stat) {
    write_no_work_arrays(CH_REPORT, stat);
    return StepEnd::EndAnalysis;
}

// Option 1: the table of the input (record I13) with the surcharge of the tabulated loads.
StepEnd specified_table() {
    int stat = 0;
    EPALLOC(MIN_WORK_ROWS, stat);
    if (stat != 0) return end_without_work_arrays(stat);
    WorkArrays& w = WORK_ARRAYS;
    const double h = WALL.HINCR;
    write_specified_heading(CH_REPORT);
    write_pressure_column_heading(CH_REPORT, UNIT_LABELS.ULEN3.view());
    if (read_specified_row_count(w) == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    for (int i = 1; i <= w.NAP; ++i) {
        const Found row = read_specified_row(w, i);
        take_specified_row(w, i, h);
        write_pressure_row(CH_REPORT, w.W03[i], w.W18[i]);
        // Rows out of depth order would leave the stations between them without a load.
        if (row == Found::OutOfOrder) {
            write_pressure_rows_not_in_order(CH_REPORT, i);
            return StepEnd::EndAnalysis;
        }
    }
    RUN_STATE.PRINT_STEP = 1;
    RUN_STATE.PRINTED_ROWS = w.NAP;
    if (CONTROL.IOPT_PY == 2) {
        if (StepEnd e = take_soil_block(); e != StepEnd::Go) return e;
    }
    if (SURCH_TABLE.NSURCH > 0 && w.NAP > 0) {
        add_specified_surcharges(w, h, SOIL_BLOCK_WIDTHS.EP_WIDTH);
    }
    return place_pressure_table(true);
}

// Options 2 to 6: the table that the earth-pressure generator writes, read back and scaled by
// the wall widths.
StepEnd generated_table(int (*generator)()) {
    if (StepEnd e = take_soil_block(); e != StepEnd::Go) return e;
    const int stat = generator();
    // A table that cannot be formed (its message written): no table.
    if (stat == EPGEN_NO_TABLE) return StepEnd::EndAnalysis;
    // Work arrays that could not be had: no table is read back.
    if (stat != 0) return end_without_work_arrays(stat);
    WorkArrays& w = WORK_ARRAYS;
    const double h = WALL.HINCR;
    const bool english = CONTROL.IUNITS == 1;
    write_generated_banner(CH_REPORT, CONTROL.IOPT_EP);
    // Depths shown in feet in English units.
    write_pressure_column_heading(CH_REPORT, UNIT_LABELS.UDEPTH2.first(3));
    if (read_pressure_table_file(w) == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    scale_generated_rows(w, WALL.XEXC, SOIL_LAYERS, SOIL_BLOCK_WIDTHS);
    const int step = generated_print_step(CONTROL.IUNITS, w.NAP);
    int shown = 0;
    for (int i = first_shown_row(w.NAP); i != 0; i = next_shown_row(i, w.NAP, step)) {
        write_pressure_row(CH_REPORT, english ? w.W03[i] / 12.0 : w.W03[i], w.W02[i]);
        ++shown;
    }
    RUN_STATE.PRINT_STEP = step;
    RUN_STATE.PRINTED_ROWS = shown;
    multiply_loads_by_increment(w, h);
    return place_pressure_table(false);
}

}  // namespace

StepEnd read_earth_pressure() {
    return read_earth_pressure_with(EPGEN);
}

StepEnd read_earth_pressure_with(int (*generator)()) {
    const int opt = CONTROL.IOPT_EP;
    if (opt == 0) write_no_pressure_plot(CH_PLOT);
    if (opt <= 0) return CONTROL.IOPT_PY == 2 ? take_soil_block() : StepEnd::Go;
    if (opt == 1) return specified_table();
    return generated_table(generator);
}

}  // namespace korvan

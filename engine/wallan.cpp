// The run: run file, the run's files, the loop over the problems of the input data file, and
// the end of the analysis that every normal and error end of a run goes through.
#include "engine/wallan.h"

#include <ctime>

#include "earth_pressure/work_array_allocation.h"
#include "engine/input/problem_records.h"
#include "engine/input/py_curve_records.h"
#include "engine/input/run_file.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/plot_block.h"
#include "engine/report/problem_echo.h"
#include "engine/report/run_report.h"
#include "engine/report/solution_messages.h"
#include "engine/wall/station_model.h"
#include "include/problem.h"
#include "include/run_state.h"

namespace korvan {

namespace {

void open_run_files() {
    open_input(CH_INPUT, RUN_FILES.INPUT_FILE.trimmed());
    open_output(CH_REPORT, RUN_FILES.REPORT_FILE.trimmed());
    open_output(CH_PLOT, RUN_FILES.PLOT_FILE.trimmed());
    open_output(CH_MONITOR, RUN_FILES.MONITOR_FILE.trimmed());
}

void reset_run_state() {
    RunState& r = RUN_STATE;
    r.IPROB = 0;
    r.WARN_FLAG = 0;
    r.END_KEY = 0;
    r.PRINT_STEP = 0;
    r.PRINTED_ROWS = 0;
    r.NSTIFF = 0;
    r.NCURVES = 0;
    r.IGENEP = 0;
    r.IGENPY = 0;
    r.LABEL_CODE = 0;
}

// The start of the problem's report, with the local date and time of the run, and its heading
// in the monitor file.
void write_problem_start() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    write_report_start(CH_REPORT, local);
    write_problem_heading(CH_MONITOR);
}

// Release of the problem's work arrays (a failure, such as arrays never allocated, is ignored).
void release_work_arrays() {
    int stat = 0;
    EPFREE(stat);
}

// The records and the station model of one problem, up to the p-y curves.
StepEnd read_problem_records() {
    set_units_and_echo_control();
    if (StepEnd e = read_wall_record(); e != StepEnd::Go) return e;
    if (StepEnd e = read_specified_conditions(); e != StepEnd::Go) return e;
    clear_station_arrays();
    // The number of wall sections decides whether the sections and everything read with them
    // follow.
    if (CONTROL.NSECT < 0) return StepEnd::EndAnalysis;
    if (CONTROL.NSECT == 0) {
        write_empty_table_mark(CH_REPORT);
        return StepEnd::Go;
    }
    for (StepEnd (*step)() :
         {read_wall_sections, read_mphi_sets, read_station_table, read_anchors_and_wales,
          read_pmult_table, read_earth_pressure, check_station_table_end}) {
        if (StepEnd e = step(); e != StepEnd::Go) return e;
    }
    return StepEnd::Go;
}

// One problem from its title to its end key; Go when the next problem follows.
StepEnd run_problem() {
    RunState& r = RUN_STATE;
    read_title(r);
    r.IPROB += 1;
    if (r.IPROB == 1) r.RUN_TITLE = r.TITLE;
    r.END_KEY = 0;
    preset_user_curve_multipliers();
    read_control_record();
    write_problem_start();
    if (StepEnd e = read_problem_records(); e != StepEnd::Go) return e;
    if (StepEnd e = take_py_curves(); e != StepEnd::Go) return e;
    // A wall without sections has no stiffness: there is nothing to solve (its p-y curves are
    // still generated and reported). Like a problem whose solution failed, it has no result
    // tables, which the report says, and its plot block is the short one, not the rows of an
    // earlier problem.
    if (CONTROL.NSECT > 0) {
        if (StepEnd e = solve_wall(); e != StepEnd::Go) return e;
        take_results();
    } else {
        write_no_wall_section(CH_REPORT);
        r.WARN_FLAG = 1;
    }
    read_end_key(r);
    // An end key of 0 or NSTAGE (the last stage) ends the run; any other starts the next problem.
    if (r.END_KEY == CONTROL.NSTAGE || r.END_KEY == 0) return StepEnd::EndAnalysis;
    // The problem's plot block is headed by plot code 2 after an end key of 9, else by NSTAGE.
    write_plot_block(r.END_KEY == 9 ? 2 : CONTROL.NSTAGE);
    release_work_arrays();
    return StepEnd::Go;
}

void end_analysis() {
    write_end_of_analysis(CH_REPORT);
    write_end_of_analysis(CH_MONITOR);
    write_plot_block(CONTROL.NSTAGE);
    for (int ch : {CH_REPORT, CH_INPUT, CH_PLOT, CH_RUNFILE, CH_MONITOR}) close_channel(ch);
    release_work_arrays();
}

}  // namespace

void WALLAN() {
    if (!read_run_file(RUN_FILES)) write_run_file_notice(CH_STDERR);
    open_run_files();
    reset_run_state();
    StepEnd e = StepEnd::Go;
    while (e == StepEnd::Go) e = run_problem();
    end_analysis();
}

}  // namespace korvan

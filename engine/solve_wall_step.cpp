// The step of the beam-column solution: the wall checked for what the elimination can take, the
// problem heading and the monitor header written, the iteration run with the monitor file as its
// sink, and its outcome kept for the results.
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/iteration_monitor.h"
#include "engine/report/problem_echo.h"
#include "engine/report/run_report.h"
#include "engine/report/solution_messages.h"
#include "engine/wall/recursion.h"
#include "engine/wall/stiffness.h"
#include "engine/wall/wall_solution.h"
#include "include/problem.h"
#include "include/solution.h"
#include "include/stations.h"

namespace korvan {

StepEnd solve_wall() {
    const int n = WALL.NINCR;
    if (!sections_usable(CONTROL.NSECT)) {
        write_no_usable_wall_section(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    // Conditions whose rows the elimination cannot take would be met only in part.
    if (const ConditionCheck c = check_condition_rows(n, SPEC_COND);
        c.fault != ConditionFault::None) {
        const int station = SPEC_COND.STA[SPEC_COND.M[c.slot]];
        if (c.fault == ConditionFault::OutsideRows) {
            write_condition_not_specifiable(CH_REPORT, station);
        } else {
            write_conditions_overlap(CH_REPORT, station);
        }
        return StepEnd::EndAnalysis;
    }

    write_solution_heading(CH_REPORT);
    write_monitor_header(CH_MONITOR);
    // A single linear solve has no monitoring rows: its table is marked empty.
    if (WALL.MAXIT == 0) write_empty_table_mark(CH_MONITOR);

    MonitorFile monitor(CH_MONITOR);
    const SolveResult r = solve_problem(monitor);
    if (r.order_error) {
        write_stations_not_in_order(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    if (r.no_stiffness.station >= 0) {
        write_set_without_stiffness(CH_REPORT, r.no_stiffness.section, r.no_stiffness.user_set);
        return StepEnd::EndAnalysis;
    }
    if (r.non_finite.kind != NonFiniteKind::None) {
        write_non_finite_value(CH_REPORT, r.non_finite);
        return StepEnd::EndAnalysis;
    }
    SOLUTION_OUTCOME.NITER = r.NITER;
    SOLUTION_OUTCOME.NEXCEED = r.last.NEXCEED;
    SOLUTION_OUTCOME.NCHANGE = r.last.NCHANGE;
    return StepEnd::Go;
}

}  // namespace korvan

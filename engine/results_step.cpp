// The results step of a problem: the heading, then either the solution warning that replaces
// the tables, or the station results derived from the deflections with the couples'
// corrections, the restraint results, the anchor and wale results and the node reactions, each
// worked out and then written in report order. Sets WARN_FLAG for the plot block.
#include <algorithm>
#include <span>

#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/anchor_result_tables.h"
#include "engine/report/results_tables.h"
#include "engine/report/solution_messages.h"
#include "engine/wall/anchor_results.h"
#include "engine/wall/station_results.h"
#include "engine/wall/wall_solution.h"
#include "include/problem.h"
#include "include/results.h"
#include "include/run_state.h"
#include "include/solution.h"
#include "include/station_table.h"
#include "include/stations.h"

namespace korvan {

namespace {

// Force S*y and moment R*slope at every station of the stiffness rows 1..nstiff; w holds the
// extended deflections by slot. Rows whose TO lies above FROM are passed over.
void write_restraint_results(std::span<const double> w, double h, int nstiff, bool english) {
    const RestraintTable& t = RESTRAINT_TABLE;
    write_restraint_heading(CH_REPORT);
    const double h2 = h + h;
    // Only the rows the table has room for were ever stored.
    const int rows = std::min(nstiff, MAX_STIFFNESS_ROWS);
    for (int n = 1; n <= rows; ++n) {
        for (int st = t.FROM[n]; st <= t.TO[n]; ++st) {
            const double x = static_cast<double>(st) * h;
            write_restraint_row(CH_REPORT, st, x, t.S[n] * deflection_at(w, st),
                                t.R[n] * slope_at(w, st, h2), english);
        }
    }
}

// The net force at the station of every specified condition 1..nspec.
void write_node_reactions(const ResultArrays& r, int n, double h, int nspec, bool english) {
    write_node_reactions_heading(CH_REPORT);
    const int conditions = std::min(nspec, MAX_SPEC);
    for (int m = 1; m <= conditions; ++m) {
        const int st = SPEC_COND.STA[m];
        const double x = static_cast<double>(st) * h;
        write_node_reaction_row(CH_REPORT, m, st, x, net_force_at(r, st, n), english);
    }
}

}  // namespace

void take_results() {
    const Control& c = CONTROL;
    const Wall& wall = WALL;
    const SolutionOutcome& outcome = SOLUTION_OUTCOME;
    write_results_heading(CH_REPORT, outcome.NITER);
    const SolutionWarning warning = solution_warning(wall.MAXIT, outcome.NEXCEED, outcome.NCHANGE);
    if (warning != SolutionWarning::None) {
        write_solution_warning(CH_REPORT, warning, outcome.NEXCEED);
        write_solution_warning(CH_MONITOR, warning, outcome.NEXCEED);
        // The tables of the last problem that produced them stay in the result arrays.
        RUN_STATE.WARN_FLAG = 1;
        return;
    }
    const int n = wall.NINCR;
    const bool english = c.IUNITS == 1;
    // The problem's slots 0 to N+7.
    const std::span<double> w(DEFL_HISTORY.W, static_cast<std::size_t>(n + 8));
    extend_deflections(w, n);
    ResultArrays& r = RESULT_ARRAYS;
    derive_station_results(w, STATION_DATA.EI, WORK_LOADS.PR, n, wall.HINCR, r);
    const int loads = std::min(NLOAD, MAX_LOAD_ROWS);
    for (int k = 1; k <= loads; ++k) {
        apply_couple_correction(COUPLE_TABLE.STA[k], COUPLE_TABLE.C[k], n, r);
    }
    write_station_results_table(CH_REPORT, r, english);
    if (RUN_STATE.NSTIFF > 0) write_restraint_results(w, wall.HINCR, RUN_STATE.NSTIFF, english);
    if (c.NTIEB > 0 || c.NSTRUT > 0) {
        compute_anchor_results(DEFL_HISTORY.W);
        write_anchor_results();
    }
    if (c.NSPEC > 0) write_node_reactions(r, n, wall.HINCR, c.NSPEC, english);
    RUN_STATE.WARN_FLAG = 0;
}

}  // namespace korvan

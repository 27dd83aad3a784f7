#include "engine/report/results_tables.h"

#include <algorithm>

#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/anchor_result_tables.h"
#include "engine/report/solution_messages.h"
#include "engine/wall/station_results.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/run_state.h"
#include "include/solution.h"
#include "include/station_table.h"
#include "include/stations.h"

namespace korvan {

namespace {

// Depths are printed in feet in English units, where the station values are in inches.
double printed_depth(double x, bool english) {
    return english ? x / 12.0 : x;
}

}  // namespace

void write_results_heading(int ch, int niter) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     RESULTS')");
    write_fmt(ch, "('     -------')");
    write_fmt(ch, "('     NUMBER OF ITERATIONS : ',I3)", {niter});
}

void write_station_results_table(int ch, const ResultArrays& r, bool english) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch,
              "('   STA I      X         DEFL.       SLOPE     ',"
              "' MOMENT      SHEAR    SOIL_REACT NET_FORCE/STA ','   EI')");
    write_fmt(ch, "(12X,A3,9X,A3,10X,'RAD',6X,A3,A1,A2,7X,A4,7X,A3,'/',A2,7X,A4,6X,A3,A1,A2,A2,A1)",
              {u.UDEPTH1.first(3), u.ULEN3, u.UFRC3, u.UDASH, u.ULEN2, u.UFRC4, u.UFRC3, u.ULEN2,
               u.UFRC4, u.UFRC3, u.UDASH, u.ULEN2, u.UPOW, u.UTWO});
    write_fmt(ch,
              "('   ------    ----        ----       -----     ',"
              "' ------      ------    ---------   ---------   ','---------')");
    for (int i = 1; i <= r.NROWS; ++i) {
        write_fmt(ch, "(2X,I4,2X,1P,E10.3,1P,7E12.3)",
                  {i - 1, printed_depth(r.X[i], english), r.DEFL[i], r.SLOPE[i], r.MOMENT[i],
                   r.SHEAR[i], r.SOIL_REACT[i], r.NET_FORCE[i], r.EI[i]});
    }
}

void write_restraint_results(int ch, std::span<const double> w, double h, int nstiff,
                             bool english) {
    const UnitLabels& u = UNIT_LABELS;
    const RestraintTable& t = RESTRAINT_TABLE;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     LATERAL AND ROTATIONAL RESTRAINT RESULTS')");
    write_fmt(ch, "('     ----------------------------------------')");
    write_fmt(ch, "()");
    write_fmt(ch, "('     STA         X             FORCE           MOMENT')");
    write_fmt(ch, "(15X,A3,14X,A3,11X,A3,'-',A3)", {u.UDEPTH1.first(3), u.UFRC3, u.UFRC3, u.ULEN3});
    write_fmt(ch, "('    -----    ---------       ---------       ---------')");
    const double h2 = h + h;
    // Only the rows the table has room for were ever stored.
    const int rows = std::min(nstiff, MAX_STIFFNESS_ROWS);
    for (int n = 1; n <= rows; ++n) {
        for (int st = t.FROM[n]; st <= t.TO[n]; ++st) {
            const double x = static_cast<double>(st) * h;
            write_fmt(ch, "(3X,I5,2X,1P,E12.3,2X,1P,E15.4,2X,1P,E15.4)",
                      {st, printed_depth(x, english), t.S[n] * deflection_at(w, st),
                       t.R[n] * slope_at(w, st, h2)});
        }
    }
}

void write_node_reactions(int ch, const ResultArrays& r, int n, double h, int nspec, bool english) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     NODE REACTIONS')");
    write_fmt(ch, "('     --------------')");
    write_fmt(ch, "()");
    write_fmt(ch, "('     N     STA         X            FORCE    ')");
    write_fmt(ch, "(21X,A3,12X,A3)", {u.UDEPTH1.first(3), u.UFRC3});
    write_fmt(ch, "('   -----  -----    --------    --------------')");
    const int conditions = std::min(nspec, MAX_SPEC);
    for (int m = 1; m <= conditions; ++m) {
        const int st = SPEC_COND.STA[m];
        const double x = static_cast<double>(st) * h;
        write_fmt(ch, "(1X,I5,2X,I5,2X,1P,E12.3,2X,1P,E15.4)",
                  {m, st, printed_depth(x, english), net_force_at(r, st, n)});
    }
}

void write_results() {
    const Control& c = CONTROL;
    const Wall& wall = WALL;
    write_results_heading(CH_REPORT, SOLUTION_OUTCOME.NITER);
    if (write_solution_warning(wall.MAXIT, SOLUTION_OUTCOME.NEXCEED, SOLUTION_OUTCOME.NCHANGE)) {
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
    if (RUN_STATE.NSTIFF > 0) {
        write_restraint_results(CH_REPORT, w, wall.HINCR, RUN_STATE.NSTIFF, english);
    }
    if (c.NTIEB > 0 || c.NSTRUT > 0) write_anchor_results();
    if (c.NSPEC > 0) write_node_reactions(CH_REPORT, r, n, wall.HINCR, c.NSPEC, english);
    RUN_STATE.WARN_FLAG = 0;
}

}  // namespace korvan

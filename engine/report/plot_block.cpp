#include "engine/report/plot_block.h"

#include <algorithm>

#include "engine/records/text_records.h"
#include "include/anchors.h"
#include "include/problem.h"
#include "include/results.h"
#include "include/run_state.h"

namespace korvan {

namespace {

constexpr const char* ANCHOR_RECORD = "(1X,I5,2X,I5,2X,1P,E12.3,8(2X,1P,E15.4))";

// Record layout: number, station, depth as entered, spacing, area, angle, horizontal force,
// axial force, force per anchor, prestress.
void write_anchor_record(int number, int j) {
    const AnchorTable& a = ANCHOR_TABLE;
    write_fmt(CH_PLOT, ANCHOR_RECORD,
              {number, a.STA[j], a.ADEPTH[j], a.ASPAC[j], a.AAREA[j], a.AANGLE[j], a.HFORCE[j],
               a.AXFORCE[j], a.FORCE_EACH[j], a.APRES[j]});
}

// Record layout: number, wale type, reaction, equivalent distributed load, moment.
void write_wale_record(int number, int j) {
    const AnchorTable& a = ANCHOR_TABLE;
    write_fmt(CH_PLOT, ANCHOR_RECORD,
              {number, a.WALE_TYPE[j], a.WALE_REACT[j], a.WALE_LOAD[j], a.WALE_MOM[j]});
}

// The count record, then the anchors of entries first+1 to first+count and, when wales are
// declared, the wale count and their wale records.
void write_anchor_group(int first, int count, int nwales) {
    write_list(CH_PLOT, {count});
    if (count <= 0) return;
    for (int k = 1; k <= count; ++k) write_anchor_record(k, first + k);
    write_list(CH_PLOT, {nwales});
    if (nwales <= 0) return;
    for (int k = 1; k <= count; ++k) write_wale_record(k, first + k);
}

}  // namespace

void write_plot_block(int plot_code) {
    const Control& c = CONTROL;
    const ResultArrays& r = RESULT_ARRAYS;
    if (RUN_STATE.WARN_FLAG == 1) {
        write_list(CH_PLOT, {0, r.NROWS, c.IUNITS});
        return;
    }
    write_list(CH_PLOT, {plot_code, r.NROWS, c.IUNITS});
    static const KeptLayout row("(7(1X,1P,E13.4))");
    for (int i = 1; i <= r.NROWS; ++i) {
        write_fmt(
            CH_PLOT, row,
            {r.X[i], r.DEFL[i], r.MOMENT[i], r.SHEAR[i], r.NET_FORCE[i], r.EI[i], r.SOIL_REACT[i]});
    }
    // The anchor table holds MAX_ANCHORS entries, tie-backs first; counts of a problem that
    // went beyond that room were never stored and are cut to it.
    const int ntieb = std::clamp(c.NTIEB, 0, MAX_ANCHORS);
    const int nstrut = std::clamp(c.NSTRUT, 0, MAX_ANCHORS - ntieb);
    write_anchor_group(0, c.NTIEB <= 0 ? c.NTIEB : ntieb, c.NWALES);
    write_anchor_group(ntieb, c.NSTRUT <= 0 ? c.NSTRUT : nstrut, c.NWALES);
}

}  // namespace korvan

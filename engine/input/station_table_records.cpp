#include "engine/input/station_table_records.h"

#include "engine/records/text_records.h"
#include "include/anchors.h"
#include "include/run_state.h"

namespace korvan {

Found read_load_count() {
    // Record I9: NLOAD.
    ReadAside nload(NLOAD);
    read_list(CH_INPUT, nload);
    if (nload.value() > MAX_LOAD_ROWS) return Found::BeyondRoom;
    nload.store();
    return Found::Read;
}

void read_load_row(LastTableRow& row) {
    // Record I9, one per load row: IC FROM TO Q T P.
    read_list(CH_INPUT, row.IC, row.FROM, row.TO, row.Q, row.T, row.P);
}

Found read_stiffness_count() {
    // Record I10: NSTIFF.
    ReadAside nstiff(RUN_STATE.NSTIFF);
    read_list(CH_INPUT, nstiff);
    // The anchor counts are added in 64 bits: two counts of the control record may each be as
    // large as an integer holds.
    const long long anchors = static_cast<long long>(tieback_count()) + strut_count();
    if (nstiff.value() > MAX_STIFFNESS_ROWS || anchors > MAX_ANCHORS) return Found::BeyondRoom;
    nstiff.store();
    return Found::Read;
}

void read_stiffness_row(LastTableRow& row, RestraintTable& t, int r) {
    // Record I10, one per stiffness row: FROM TO IC S R.
    read_list(CH_INPUT, row.FROM, row.TO, row.IC, row.S, row.R);
    t.FROM[r] = row.FROM;
    t.TO[r] = row.TO;
    t.S[r] = row.S;
    t.R[r] = row.R;
    row.Q = 0.0;
}

}  // namespace korvan

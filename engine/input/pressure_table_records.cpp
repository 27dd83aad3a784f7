/*
 * Fills the work arrays with pressure rows from the input or from a file, checking the row count
 * against the array size first.
 */
#include "engine/input/pressure_table_records.h"

#include "engine/records/text_records.h"
#include "include/run_state.h"

namespace korvan {

int work_rows(const WorkArrays& w) {
    if (w.W01.empty()) return 0;
    // Rows start at element 1, so 101 elements give room for 100 rows.
    return static_cast<int>(w.W01.size()) - 1;
}

namespace {

// The count as the arrays take it.
Found take_count(WorkArrays& w, int nap) {
    if (nap > work_rows(w)) return Found::BeyondRoom;
    w.NAP = nap > 0 ? nap : 0;
    return Found::Read;
}

}  // namespace

Found read_specified_row_count(WorkArrays& w) {
    int nap = w.NAP;
    read_list(CH_INPUT, nap);
    return take_count(w, nap);
}

Found read_specified_row(WorkArrays& w, int i) {
    read_list(CH_INPUT, w.W03[i], w.W02[i]);
    // Needs row i - 1 already read, so rows go in ascending i; a refused row stays stored.
    if (i > 1 && w.W03[i] < w.W03[i - 1]) return Found::OutOfOrder;
    return Found::Read;
}

Found read_pressure_table_file(WorkArrays& w) {
    open_input(CH_EXCHANGE, RUN_FILES.PRESSURE_TABLE_FILE.trimmed());
    int nap = w.NAP;
    read_list(CH_EXCHANGE, nap);
    const Found r = take_count(w, nap);
    if (r == Found::Read) {
        for (int i = 1; i <= w.NAP; ++i) {
            read_list(CH_EXCHANGE, w.W03[i], w.W02[i], w.W18[i], w.W17[i], w.W16[i], w.W15[i],
                      w.W11[i], w.W10[i], w.W13[i], w.W12[i], w.W09[i], w.W08[i], w.W07[i]);
        }
    }
    // Reached for a refused count too, so the channel is closed either way.
    close_channel(CH_EXCHANGE);
    return r;
}

}  // namespace korvan

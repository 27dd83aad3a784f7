/*
 * Reads the curve file front to back on CH_EXCHANGE, which must already be open, by way of the
 * shared PY_RECORDS_READ.
 */
#include "engine/input/py_curve_file.h"

#include "engine/records/text_records.h"
#include "include/py_curves.h"

namespace korvan {

bool py_station_fits(int station) {
    return station >= FIRST_PY_STATION && station <= LAST_PY_STATION;
}

int read_curve_count() {
    PyRecordsRead& r = PY_RECORDS_READ;
    read_list(CH_EXCHANGE, r.NTOT);
    return r.NTOT;
}

Found read_user_curve_block(int& station, int& npt) {
    PyRecordsRead& r = PY_RECORDS_READ;
    read_list(CH_EXCHANGE, r.KU, r.NU);
    station = r.KU;
    npt = r.NU;
    if (npt > MAX_PY_POINTS) return Found::BeyondRoom;
    for (int k = 1; k <= npt; ++k) {
        int j = 0;
        double pm = 0.0;
        double ym = 0.0;
        read_list(CH_EXCHANGE, j, pm, ym);
    }
    // Tested only after the point records are consumed, so that after a refused station the next
    // read still starts at the following block.
    if (!py_station_fits(station)) return Found::OutsideWall;
    return Found::Read;
}

const GeneratedBlock& read_generated_block() {
    GeneratedBlock& b = PY_RECORDS_READ.BLOCK;
    read_list(CH_EXCHANGE, b.depth, b.count);
    for (int r = 1; r <= GENERATED_ROWS; ++r) {
        int j = 0;
        read_list(CH_EXCHANGE, j, b.p[r], b.y[r]);
    }
    // Refers to the one shared block, which the next call overwrites.
    return b;
}

}  // namespace korvan

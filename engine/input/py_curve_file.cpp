#include "engine/input/py_curve_file.h"

#include "engine/input/text_records.h"
#include "include/py_curves.h"

namespace korvan {

bool py_station_fits(int station) {
    return station >= FIRST_PY_STATION && station <= LAST_PY_STATION;
}

namespace {

// The values of the file as they were last read, in this read-back or an earlier one: a value
// that a record leaves out keeps what it was in the record of its kind before.
int NTOT = 0;
int KU = 0;
int NU = 0;
GeneratedBlock BLOCK;

}  // namespace

int read_curve_count() {
    read_list(CH_EXCHANGE, NTOT);
    return NTOT;
}

Found read_user_curve_block(int& station, int& npt) {
    read_list(CH_EXCHANGE, KU, NU);
    station = KU;
    npt = NU;
    if (npt > MAX_PY_POINTS) return Found::BeyondRoom;
    for (int k = 1; k <= npt; ++k) {
        int j = 0;
        double pm = 0.0;
        double ym = 0.0;
        read_list(CH_EXCHANGE, j, pm, ym);
    }
    if (!py_station_fits(station)) return Found::OutsideWall;
    return Found::Read;
}

const GeneratedBlock& read_generated_block() {
    GeneratedBlock& b = BLOCK;
    read_list(CH_EXCHANGE, b.depth, b.count);
    for (int r = 1; r <= GENERATED_ROWS; ++r) {
        int j = 0;
        read_list(CH_EXCHANGE, j, b.p[r], b.y[r]);
    }
    return b;
}

}  // namespace korvan

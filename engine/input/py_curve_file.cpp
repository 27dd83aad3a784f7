#include "engine/input/py_curve_file.h"

#include <limits>

#include "engine/input/text_records.h"

namespace korvan {

bool py_station_fits(int station) {
    // The upper bound only keeps the slot number station + 4 an integer.
    return station >= -3 && station <= std::numeric_limits<int>::max() - 8;
}

int read_curve_count() {
    int ntot = 0;
    read_list(CH_EXCHANGE, ntot);
    return ntot;
}

Found read_user_curve_block(int& station, int& npt) {
    read_list(CH_EXCHANGE, station, npt);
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

void read_generated_block(double& depth, double* p, double* y) {
    int count = 0;
    read_list(CH_EXCHANGE, depth, count);
    for (int r = 1; r <= GENERATED_ROWS; ++r) {
        int j = 0;
        read_list(CH_EXCHANGE, j, p[r], y[r]);
    }
}

}  // namespace korvan

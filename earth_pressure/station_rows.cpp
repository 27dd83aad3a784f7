/*
 * Finds the table rows that load the wall's stations by replaying the station visit with a
 * callback that flags rows.
 */
#include "earth_pressure/station_rows.h"

#include "include/nearest.h"

namespace korvan {

int first_row_reaching(const std::vector<double>& depth, int rows, double x, int from) {
    for (int i = from > 1 ? from : 1; i <= rows; ++i) {
        if (depth[i] >= x) return i;
    }
    return 0;
}

int station_of_depth(double at) {
    constexpr double far = 1.0e9;
    // Clamped before rounding, as a tiny h could push the ratio past the int range.
    if (at > far) at = far;
    if (at < -far) at = -far;
    return nearest(at);
}

int last_loaded_station(const std::vector<double>& depth, int rows, double h, int nincr) {
    if (rows < 1) return -1;
    const int last = station_of_depth(depth[rows] / h);
    // Widened so that a large nincr cannot overflow the sum.
    const long long lowest = static_cast<long long>(nincr) + 3;
    return last < lowest ? last : static_cast<int>(lowest);
}

std::vector<bool> loaded_rows(const std::vector<double>& depth, int rows, double h, int nincr) {
    std::vector<bool> loaded(rows > 0 ? static_cast<std::size_t>(rows) + 1 : 1, false);
    const int last = last_loaded_station(depth, rows, h, nincr);
    visit_loaded_stations(depth, rows, h, last, [&](int, double x, int i) {
        // Row 0 means the station lies below the table and flags nothing; row 1 counts only on
        // exact equality.
        if (i > 1) {
            loaded[i - 1] = true;
            loaded[i] = true;
        } else if (i == 1 && depth[1] == x) {
            loaded[1] = true;
        }
    });
    return loaded;
}

}  // namespace korvan

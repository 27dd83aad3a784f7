#include "earth_pressure/surcharge.h"

#include <cmath>

#include "earth_pressure/constants.h"
#include "earth_pressure/surcharge_forms.h"
#include "include/epcom.h"

namespace korvan {

int deepest_sample(double z, double dz) {
    auto sample = [dz](int j) { return static_cast<double>(j) * dz; };
    if (!(dz > 0.0)) {
        // The samples do not increase with j: the last is the smallest, or none qualifies.
        return sample(SAMPLE_COUNT) < z ? SAMPLE_COUNT : 0;
    }
    if (!(sample(1) < z)) return 0;
    if (sample(SAMPLE_COUNT) < z) return SAMPLE_COUNT;
    // z / dz lies in (1, 200]; the products j * dz decide, as rounding may part them from it.
    int j = static_cast<int>(std::ceil(z / dz)) - 1;
    if (j < 1) j = 1;
    if (j > SAMPLE_COUNT) j = SAMPLE_COUNT;
    while (j < SAMPLE_COUNT && sample(j + 1) < z) ++j;
    while (j > 1 && !(sample(j) < z)) --j;
    return j;
}

namespace {

// Point and line loads with the free height gone to zero: n = s/H and m = x/H grow without bound, m
// above 0.4 for every positive distance, and H cancels from the far forms.
double limit_pressure(int type, double q, double sx, double s) {
    if (!(sx > 0.0)) return 0.0;
    const double x2 = sx * sx;
    const double r = x2 + s * s;
    if (type == 2) return 4.0 * q * x2 * s / (PI_SINGLE * (r * r));
    return POINT_FAR * q * x2 * (s * s) / (r * r * r);
}

double strip_pressure(double q, double sx, double sb, double t) {
    const double a1 = std::atan((sx - sb / 2.0) / t);
    const double a2 = std::atan((sx + sb / 2.0) / t);
    const double beta = a2 - a1;
    return 2.0 * q * (beta - std::sin(beta) * std::cos(a1 + a2)) / PI_SINGLE;
}

}  // namespace

double load_pressure(int type, double q, double sx, double sb, double s, double h) {
    const bool no_height = h < MIN_FREE_HEIGHT;
    if (type == 3) return strip_pressure(q, sx, sb, no_height ? s : s / h * h);
    if (no_height) return limit_pressure(type, q, sx, s);
    const double n = s / h;
    const double m = sx / h;
    if (type == 2) {
        if (m > NEAR_WALL_RATIO) {
            const double m2 = m * m;
            const double r = m2 + n * n;
            return 4.0 * q * m2 * n / (PI_SINGLE * h * (r * r));
        }
        return near_line_load_pressure(q, n, h);
    }
    return point_load_pressure(q, m, n, h);
}

double surcharge_pressure(const SurchTable& table, double h, double wall_length, double depth) {
    if (table.NSURCH <= 0) return 0.0;
    const double dz = wall_length / static_cast<double>(SAMPLE_COUNT);
    // The table has room for MAX_SURCHARGES loads; its reader refuses more.
    const int loads = table.NSURCH < MAX_SURCHARGES ? table.NSURCH : MAX_SURCHARGES;
    double result = 0.0;
    for (int i = 1; i <= loads; ++i) {
        const double q = table.SQ[i] * table.SFAC[i];
        const double z = table.SZ[i] + depth;
        const int j = deepest_sample(z, dz);
        if (j == 0) continue;
        const double s = static_cast<double>(j) * dz;
        result = result + load_pressure(table.ISTYPE[i], q, table.SX[i], table.SB[i], s, h);
    }
    return result;
}

void SURCHG(double depth) {
    EPCOM.SURCH_RESULT = surcharge_pressure(SURCH_TABLE, EPCOM.H, EPCOM.WALL_LENGTH, depth);
}

}  // namespace korvan

#include "engine/wall/station_results.h"

#include <cstddef>

#include "include/stations.h"

namespace korvan {

namespace {

// The moment of station s, 0 above the top and below the imaginary station N+1.
double moment_or_zero(const ResultArrays& r, int s, int n) {
    if (s < 0 || s > n + 1) return 0.0;
    return r.MOMENT[s + 1];
}

bool in_results(int s, int n) {
    return s >= 0 && s <= n + 1;
}

}  // namespace

void extend_deflections(std::span<double> w, int n) {
    const auto bottom = static_cast<std::size_t>(slot_of(n));
    w[2] = 2.0 * w[3] - w[4];
    w[bottom + 2] = 2.0 * w[bottom + 1] - w[bottom];
}

double deflection_at(std::span<const double> w, int station) {
    const int j = station + 4;
    if (j < 0 || static_cast<std::size_t>(j) >= w.size()) return 0.0;
    return w[static_cast<std::size_t>(j)];
}

double slope_at(std::span<const double> w, int station, double h2) {
    return (deflection_at(w, station + 1) - deflection_at(w, station - 1)) / h2;
}

double moment_at(std::span<const double> w, double ei, int station, double hsq) {
    const double curv = deflection_at(w, station - 1) - 2.0 * deflection_at(w, station) +
                        deflection_at(w, station + 1);
    return ei * curv / hsq;
}

void derive_station_results(std::span<const double> w, std::span<const double> ei,
                            std::span<const double> soil, int n, double h, ResultArrays& r) {
    const double h2 = h + h;
    const double hsq = h * h;
    for (int s = 0; s <= n + 1; ++s) {
        const int i = s + 1;
        const auto j = static_cast<std::size_t>(s + 4);
        r.X[i] = static_cast<double>(s) * h;
        r.DEFL[i] = w[j];
        r.SLOPE[i] = slope_at(w, s, h2);
        r.EI[i] = ei[j];
        r.MOMENT[i] = moment_at(w, ei[j], s, hsq);
        r.SOIL_REACT[i] = soil[j];
    }
    for (int s = 0; s <= n + 1; ++s) {
        const int i = s + 1;
        const double above = moment_or_zero(r, s - 1, n);
        const double below = moment_or_zero(r, s + 1, n);
        if (s == 0) {
            r.SHEAR[i] = (below - r.MOMENT[i]) / h;
        } else {
            r.SHEAR[i] = (below - above) / h2;
        }
        r.NET_FORCE[i] = (above - 2.0 * r.MOMENT[i] + below) / h;
    }
    r.NROWS = n + 1;
}

void apply_couple_correction(int t, double c, int n, ResultArrays& r) {
    // A couple more than one station away from the result rows touches none of them; passing
    // it over also keeps the numbers of its neighbour stations within the integers.
    if (t < -1 || t > n + 2) return;
    // Station by station in the order of the stations, as the loop over the results runs.
    for (int s = t - 1; s <= t + 1; ++s) {
        if (!in_results(s, n)) continue;
        const int i = s + 1;
        if (t == s - 1) {
            r.NET_FORCE[i] += c;
            r.SHEAR[i] -= c / 2.0;
        } else if (t == s + 1) {
            r.NET_FORCE[i] -= c;
            r.SHEAR[i] -= c / 2.0;
        } else {
            r.SHEAR[i] -= c;
        }
    }
}

double net_force_at(const ResultArrays& r, int station, int n) {
    if (!in_results(station, n)) return 0.0;
    return r.NET_FORCE[station + 1];
}

}  // namespace korvan

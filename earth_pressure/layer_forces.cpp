#include "earth_pressure/layer_forces.h"

#include <cmath>

#include "earth_pressure/constants.h"
#include "earth_pressure/surcharge_forms.h"

namespace korvan {

namespace {

// The line load of the layer forces beyond 0.4 H: 1.273 q m^2 n / (H (m^2 + n^2)^2).
double far_line_load_pressure(double q, double m, double n, double h) {
    const double m2 = m * m;
    const double r = m2 + n * n;
    return LINE_FAR_FORCES * q * m2 * n / (h * (r * r));
}

// A strip load q of half width b/H centred at m: 0.6366 q (beta - sin beta cos(a1 + a2)).
double strip_load_pressure(double q, double m, double b, double n) {
    const double a1 = std::atan((m - b) / n);
    const double a2 = std::atan((m + b) / n);
    const double beta = a2 - a1;
    return STRIP_FORCES * q * (beta - std::sin(beta) * std::cos(a1 + a2));
}

// The sum over the ten step bottoms of one load's pressure times the step.
template <typename Pressure>
double ten_point_sum(double z0, double dz, double h, Pressure pressure) {
    double sum = 0.0;
    for (int j = 1; j <= 10; ++j) {
        const double z = z0 + static_cast<double>(j) * dz;
        sum = sum + pressure(z / h) * dz;
    }
    return sum;
}

}  // namespace

double with_single_surcharge(const Epcom& ep, double force, double z0, double t) {
    const double h = ep.H;
    const double m = ep.XL / h;
    const double dz = t / 10.0;
    if (ep.QPOINT > SURCHARGE_GIVEN) {
        const double q = ep.QPOINT;
        force = force +
                ten_point_sum(z0, dz, h, [&](double n) { return point_load_pressure(q, m, n, h); });
    }
    if (ep.QLINE > SURCHARGE_GIVEN) {
        const double q = ep.QLINE;
        force = force + ten_point_sum(z0, dz, h, [&](double n) {
                    return m > NEAR_WALL_RATIO ? far_line_load_pressure(q, m, n, h)
                                               : near_line_load_pressure(q, n, h);
                });
    }
    if (ep.QSTRIP > SURCHARGE_GIVEN) {
        const double q = ep.QSTRIP;
        const double b = ep.BSTRIP / (2.0 * h);
        force = force +
                ten_point_sum(z0, dz, h, [&](double n) { return strip_load_pressure(q, m, b, n); });
    }
    return force;
}

void set_active_forces(Epcom& ep) {
    for (int i = 1; i <= ep.LEXC - 1; ++i) {
        const double t = ep.THICK[i];
        const double z0 = ep.ZTOP[i];
        const double f = ep.FMOD[i];
        const double pa1 = with_single_surcharge(ep, t * ep.KA[i] * ep.SIGV[i] * f, z0, t);
        const double g = ep.WET[i] && ep.DRAINED[i] ? ep.GAM[i] - ep.GAMW : ep.GAM[i];
        ep.Z1[i] = z0 + t / 2.0;
        ep.Z2[i] = z0 + 2.0 * t / 3.0;
        const double pa2 = 0.5 * ep.KA[i] * f * (t * t) * g;
        const double pa3 = -t * 2.0 * ep.C[i] * ep.SQKA[i] * f;
        if (pa1 + pa3 >= 0.0) {
            ep.PA1[i] = pa1;
            ep.PA2[i] = pa2;
            ep.PA3[i] = pa3;
            continue;
        }
        // Tension crack: only the pressure triangle below it acts.
        const double c2 = 2.0 * ep.C[i] * ep.SQKA[i];
        const double pt = ep.KA[i] * ep.SIGV[i] - c2;
        const double pb = ep.KA[i] * ep.SIGV[i + 1] - c2;
        // The uncracked height at the bottom of the sub-layer. A net pressure that is the same at
        // top and bottom (no active coefficient, as with the uniform clay of option 5 without an
        // optional coefficient, or no gain of stress through the sub-layer) leaves the formula
        // without a value: the sub-layer is then cracked through (no uncracked height) when that
        // pressure is not positive, and uncracked throughout otherwise.
        const double zc = pb != pt ? t * pb / (pb - pt) : (pb > 0.0 ? t : 0.0);
        ep.PA1[i] = 0.0;
        ep.PA2[i] = 0.0;
        ep.PA3[i] = 0.0;
        ep.PA4[i] = pb > 0.0 ? 0.5 * f * zc * pb : 0.0;
        ep.Z3[i] = ep.ZTOP[i + 1] - zc / 3.0;
    }
}

bool water_row_shown(const Epcom& ep, int i) {
    // A top within the tolerance of the water table lies at it, as for the wet flag: a boundary
    // that the stacked thicknesses reach a rounding short of the water table still takes the
    // water below it.
    return ep.DRAINED[i] && (ep.ZTOP[i] >= ep.ZWB || ep.WET[i]);
}

bool set_water_forces(Epcom& ep) {
    if (!(ep.LWT < ep.LEXC)) return false;
    for (int i = ep.LWT; i <= ep.LEXC - 1; ++i) {
        ep.WATER_FLAG = 1;
        ep.PW1[i] = 0.0;
        ep.PW2[i] = 0.0;
        if (!water_row_shown(ep, i)) continue;
        const double t = ep.THICK[i];
        const double f = ep.FMOD[i];
        ep.PW1[i] = -(ep.ZTOP[i] - ep.ZWB) * ep.GAMW * t * f;
        ep.PW2[i] = -0.5 * ep.GAMW * f * (t * t);
    }
    return true;
}

double net_active_force(const Epcom& ep) {
    double fnet = 0.0;
    for (int i = 1; i <= ep.LEXC - 1; ++i) {
        fnet = fnet + (ep.PA1[i] + ep.PA2[i] + ep.PA3[i] + ep.PA4[i] - ep.PW1[i] - ep.PW2[i]);
    }
    return fnet;
}

}  // namespace korvan

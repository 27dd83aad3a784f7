/*
 * Works out the Rankine coefficients sub-layer by sub-layer in one pass, converting degrees for
 * each trigonometric call. The computed active value is copied into the returned rows before KOPT
 * can overwrite it in ep, so the two may differ afterwards.
 */
#include "earth_pressure/coefficients.h"

#include <cmath>

#include "earth_pressure/constants.h"
#include "include/soil_types.h"

namespace korvan {

CoefficientRows set_coefficients(Epcom& ep, double betab, int iopt_ep) {
    CoefficientRows rows;
    const double cb = std::cos(betab / DEGREES_PER_RADIAN);
    for (int i = 1; i <= ep.NL; ++i) {
        const double phi = ep.PHI[i];
        const double t = std::tan((45.0 - phi / 2.0) / DEGREES_PER_RADIAN);
        // The comparison is strict: phi 20 under a slope of 20 or -20 takes the level branch.
        if (betab != 0.0 && phi > std::abs(betab)) {
            // Rankine, sloping backfill.
            const double cp = std::cos(phi / DEGREES_PER_RADIAN);
            const double root_of = cb * cb - cp * cp;
            // Written as a negation so that a NaN root_of is caught too, which root_of < 0.0 would
            // let through. Only the first index is kept, and the loop still fills the later
            // sub-layers.
            if (!(root_of >= 0.0) && rows.NO_REAL_KA == 0) rows.NO_REAL_KA = i;
            const double r = std::sqrt(root_of);
            ep.KA[i] = cb * (cb - r) / (cb + r);
            ep.SQKA[i] = std::sqrt(ep.KA[i]);
        } else {
            // Rankine, level backfill; also the fall-back where the slope is as steep as the
            // friction angle or steeper and the sloping form has no real value.
            ep.KA[i] = t * t;
            ep.SQKA[i] = t;
            rows.SLOPE_WARNING[i] =
                betab != 0.0 && soil_type(ep.LTYPE[i]).slope_warning && ep.H > ep.ZTOP[i];
        }
        ep.SQKP[i] = std::tan((phi / 2.0 + 45.0) / DEGREES_PER_RADIAN);
        ep.KP[i] = ep.SQKP[i] * ep.SQKP[i];
        ep.K0[i] = 1.0 - std::sin(phi / DEGREES_PER_RADIAN);
        rows.KA_COMPUTED[i] = ep.KA[i];

        const bool given = ep.KOPT[i] > KOPT_GIVEN;
        if (given) {
            ep.KA[i] = ep.KOPT[i];
            ep.SQKA[i] = 0.0;
        }
        if (iopt_ep == 5) {
            ep.KA[i] = ep.KOPT[i];
            if (given) ep.SQKA[i] = 0.0;
        }
    }
    return rows;
}

}  // namespace korvan

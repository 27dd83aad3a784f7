/*
 * Evaluates the closed forms for point loads and near line loads; h must be nonzero, as each form
 * divides by it.
 */
#include "earth_pressure/surcharge_forms.h"

#include "earth_pressure/constants.h"

namespace korvan {

double point_load_pressure(double q, double m, double n, double h) {
    const double n2 = n * n;
    if (m > NEAR_WALL_RATIO) {
        const double m2 = m * m;
        const double s = m2 + n2;
        return POINT_FAR * q * m2 * n2 / (h * h * (s * s * s));
    }
    // The distance drops out here, and s never falls below NEAR_OFFSET, so n = 0 gives zero
    // pressure.
    const double s = NEAR_OFFSET + n2;
    return POINT_NEAR * q * n2 / (h * h * (s * s * s));
}

double near_line_load_pressure(double q, double n, double h) {
    const double s = NEAR_OFFSET + n * n;
    return LINE_NEAR * q * n / (h * (s * s));
}

}  // namespace korvan

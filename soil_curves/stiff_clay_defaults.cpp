#include "soil_curves/stiff_clay_defaults.h"

#include "include/problem.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// The stiff clays' classes start at 1000 lb/ft^2, the second of the clays' limits.
constexpr int FIRST_LIMIT = 1;
constexpr int CLASSES = CLAY_STRENGTH_LIMITS - FIRST_LIMIT + 1;

constexpr double E50_DEFAULTS[CLASSES] = {static_cast<double>(0.011f), static_cast<double>(0.007f),
                                          static_cast<double>(0.005f), static_cast<double>(0.004f)};
// lb/in^3, and the same times 271.44714 in kN/m^3 as single-precision values.
constexpr double KPY_DEFAULTS_ENGLISH[CLASSES] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double KPY_DEFAULTS_SI[CLASSES] = {
    static_cast<double>(67861.78f), static_cast<double>(135723.56f),
    static_cast<double>(271447.12f), static_cast<double>(542894.25f)};

// The class of strength c: the first limit that c lies below, or the last class.
int strength_class(double c) {
    const int units = CONTROL.IUNITS;
    if (units != 1 && units != 2) return CLASSES - 1;
    const double* limits = units == 1 ? CLAY_STRENGTH_LIMITS_ENGLISH : CLAY_STRENGTH_LIMITS_SI;
    for (int i = 0; i < CLASSES - 1; ++i) {
        if (c < limits[FIRST_LIMIT + i]) return i;
    }
    return CLASSES - 1;
}

}  // namespace

double stiff_clay_default_e50(double c) {
    return E50_DEFAULTS[strength_class(c)];
}

double stiff_clay_default_kpy(double c) {
    const double* kpy = CONTROL.IUNITS == 2 ? KPY_DEFAULTS_SI : KPY_DEFAULTS_ENGLISH;
    return kpy[strength_class(c)];
}

}  // namespace korvan

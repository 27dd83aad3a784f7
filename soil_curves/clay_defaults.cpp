#include "soil_curves/clay_defaults.h"

#include "include/problem.h"
#include "soil_curves/py_constants.h"

namespace korvan {

namespace {

// The soft clay's classes start at the first of the clays' limits, the stiff clays' at the
// second (1000 lb/ft^2).
constexpr int SOFT_CLAY_FIRST_LIMIT = 0;
constexpr int STIFF_CLAY_FIRST_LIMIT = 1;

constexpr double SOFT_CLAY_E50[CLAY_STRENGTH_LIMITS - SOFT_CLAY_FIRST_LIMIT + 1] = {
    static_cast<double>(0.02f), static_cast<double>(0.01f), static_cast<double>(0.005f),
    static_cast<double>(0.005f), static_cast<double>(0.004f)};
constexpr double STIFF_CLAY_E50[CLAY_STRENGTH_LIMITS - STIFF_CLAY_FIRST_LIMIT + 1] = {
    static_cast<double>(0.011f), static_cast<double>(0.007f), static_cast<double>(0.005f),
    static_cast<double>(0.004f)};
// lb/in^3, and the same times 271.44714 in kN/m^3 as single-precision values.
constexpr double KPY_DEFAULTS_ENGLISH[CLAY_STRENGTH_LIMITS - STIFF_CLAY_FIRST_LIMIT + 1] = {
    250.0, 500.0, 1000.0, 2000.0};
constexpr double KPY_DEFAULTS_SI[CLAY_STRENGTH_LIMITS - STIFF_CLAY_FIRST_LIMIT + 1] = {
    static_cast<double>(67861.78f), static_cast<double>(135723.56f),
    static_cast<double>(271447.12f), static_cast<double>(542894.25f)};

// The class of strength c among the limits from the first one on: the number of the first limit
// that c lies below, counted from the first, or the class above every limit.
int strength_class(double c, int first_limit) {
    const int strongest = CLAY_STRENGTH_LIMITS - first_limit;
    const int units = CONTROL.IUNITS;
    if (units != 1 && units != 2) return strongest;
    const double* limits = units == 1 ? CLAY_STRENGTH_LIMITS_ENGLISH : CLAY_STRENGTH_LIMITS_SI;
    for (int i = 0; i < strongest; ++i) {
        if (c < limits[first_limit + i]) return i;
    }
    return strongest;
}

}  // namespace

double soft_clay_default_e50(double c) {
    return SOFT_CLAY_E50[strength_class(c, SOFT_CLAY_FIRST_LIMIT)];
}

double stiff_clay_default_e50(double c) {
    return STIFF_CLAY_E50[strength_class(c, STIFF_CLAY_FIRST_LIMIT)];
}

double stiff_clay_default_kpy(double c) {
    const double* kpy = CONTROL.IUNITS == 2 ? KPY_DEFAULTS_SI : KPY_DEFAULTS_ENGLISH;
    return kpy[strength_class(c, STIFF_CLAY_FIRST_LIMIT)];
}

}  // namespace korvan

#include "soil_curves/stiff_clay_defaults.h"

#include "include/problem.h"

namespace korvan {

namespace {

constexpr int CLASSES = 4;

// The limits of the strength classes (single-precision values, widened): 1000, 2000 and
// 4000 lb/ft^2 in psi and in kPa.
constexpr double LIMITS_ENGLISH[CLASSES - 1] = {static_cast<double>(6.9444447f),
                                                static_cast<double>(13.888889f),
                                                static_cast<double>(27.777779f)};
constexpr double LIMITS_SI[CLASSES - 1] = {static_cast<double>(47.88026f),
                                           static_cast<double>(95.76052f),
                                           static_cast<double>(191.52104f)};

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
    const double* limits = units == 1 ? LIMITS_ENGLISH : LIMITS_SI;
    for (int i = 0; i < CLASSES - 1; ++i) {
        if (c < limits[i]) return i;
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

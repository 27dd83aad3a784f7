// Constants that more than one part of the p-y generator uses, each a single-precision value
// widened to double precision, as the models' results depend on, but for the whole number
// NP_CAP that both precisions hold exactly. Those the earth-pressure generator and the driver
// share with it (the unit weights of water, the degrees of a radian, pi as 3.1416, the ratio of
// a continuous wall) stand in include/widened_constants.h.
#pragma once

#include "include/widened_constants.h"

namespace korvan {

// The limits of the clays' strength classes, by which a clay without E50 or subgrade modulus
// takes its default: 500, 1000, 2000 and 4000 lb/ft^2, in psi (English units) and in kPa (SI
// units).
constexpr int CLAY_STRENGTH_LIMITS = 4;
constexpr double CLAY_STRENGTH_LIMITS_ENGLISH[CLAY_STRENGTH_LIMITS] = {
    static_cast<double>(3.4722223f), static_cast<double>(6.9444447f),
    static_cast<double>(13.888889f), static_cast<double>(27.777779f)};
constexpr double CLAY_STRENGTH_LIMITS_SI[CLAY_STRENGTH_LIMITS] = {
    static_cast<double>(23.94013f), static_cast<double>(47.88026f), static_cast<double>(95.76052f),
    static_cast<double>(191.52104f)};
// The flow-around bearing factor that caps Np: the ultimate resistance of a cohesive soil (soft
// clay, stiff clay without free water, silt) is at most 9 c b, and so is the rate of the
// equivalent depth beyond the cap. (Stiff clay in free water has a factor of its own, 11.)
constexpr double NP_CAP = 9.0;
// The share of the soft-clay resistance that cyclic loading leaves.
constexpr double SOFT_CLAY_CYCLIC_SHARE = static_cast<double>(0.72f);

}  // namespace korvan

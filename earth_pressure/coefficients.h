// Earth-pressure coefficients of the sub-layers: active (Rankine, for a level or a sloping
// backfill), passive and at rest, and the optional coefficient that replaces the active one.
#pragma once

#include "include/epcom.h"

namespace korvan {

// What the coefficient table shows of each sub-layer besides its KP and KOPT: the active
// coefficient as computed, before an optional coefficient replaces it, and whether the sub-layer
// is sand above the excavation level under a backfill sloping as steeply as its friction angle
// or more (the slope warning stands before its row).
struct CoefficientRows {
    double KA_COMPUTED[SUBLAYER_SLOTS + 1] = {};
    bool SLOPE_WARNING[SUBLAYER_SLOTS + 1] = {};
    // The first sub-layer whose sloping-backfill coefficient has no real value (a friction angle
    // beyond 90 degrees, whose cosine exceeds the slope's), 0 when every sub-layer has one.
    int NO_REAL_KA = 0;
};

// KA, SQKA, KP, SQKP and K0 of sub-layers 1..NL for a backfill slope betab (degrees) and the
// earth-pressure option; then the optional coefficient replaces KA (with no cohesion term) where
// it is given, and under option 5 (uniform clay) in every sub-layer. A sub-layer whose sloping
// form would take the root of a negative number keeps a KA of NaN and is named in NO_REAL_KA.
CoefficientRows set_coefficients(Epcom& ep, double betab, int iopt_ep);

}  // namespace korvan

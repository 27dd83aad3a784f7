// The soft-clay model: layer type 1 and every code outside 1 to 7. A cube-root curve up to the
// ultimate resistance pu (reached at 8 y50) under static loading; under cyclic loading it falls
// after 3 y50 to 0.72 pu, or towards 0.72 pu z/zr above the depth zr where the flow-around
// resistance 9 c b takes over.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On entry to a layer: the small deflection YMIN of the cube-root curve, 1.0E-14 as a
// single-precision value.
void enter_soft_clay(int k);

// The soil values of a station (see soil_model.h): the width, strength, mean unit weight and
// E50 (with E50's default by strength); the equivalent depth reads the first three.
CurveRefusal take_soft_clay_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h). The layer's sum takes pu under static
// loading, its cyclic residual share (reduced above zr) under cyclic loading, nothing under any
// other loading code.
void SOFTCL(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel SOFT_CLAY_MODEL = {
    .take = take_soft_clay_values,
    .curve = SOFTCL,
    .equivalent_depth_use = EquivalentDepthUse::LayersBelowTheFirst,
    .resistance_sum = ResistanceSum::Rectangles};

}  // namespace korvan

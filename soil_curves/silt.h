// The silt model: layer type 5, a soil with cohesion and friction. The friction part of the
// ultimate resistance is that of sand (wedge or flow, for a continuous wall a Coulomb passive
// value) times the depth factor A, with an active coefficient that follows a sloping excavation
// ground; the cohesion part is that of soft clay. The curve starts on the initial line k z y and
// takes one of three shapes by where that line meets the rest: Reese's power law (power shape),
// the straight part (line shape), or the plateau at pu (plateau shape).
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On entry to a layer: pi in double precision (PY_PI) and the small deflection YMIN, the
// double-precision 1.0E-14.
void enter_silt(int k);

// The soil values of a station (see soil_model.h): the width, mean unit weight, friction angle,
// strength and subgrade modulus (with the modulus's default by strength, friction angle and unit
// weight), and the friction terms of the wedge with its active coefficient for the equivalent
// depth. A friction angle outside 0 to 90 degrees, or a slope steeper than the
// friction angle, gives no curve: the values are refused.
CurveRefusal take_silt_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h); the layer's sum takes pu in trapezoids
// and down to the layer's bottom. Its depths count from the equivalent depth in every layer, the
// first included (where it is 0).
void SILTPY(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel SILT_MODEL = {.take = take_silt_values,
                                         .curve = SILTPY,
                                         .equivalent_depth_use = EquivalentDepthUse::EveryLayer,
                                         .resistance_sum = ResistanceSum::TrapezoidsToLayerBottom};

// The subgrade modulus of silt when none is given: a cohesion part by the strength c and a
// friction part by the friction angle phi (radians) and the mean effective unit weight, in the
// unit system's values (IUNITS 1 or 2); 2000 for any other unit code.
double default_silt_modulus(double c, double phi, double gamma);

}  // namespace korvan

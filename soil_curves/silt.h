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

// The curve of one station and side (see soil_model.h). On the excavation side it takes the
// width, mean unit weight, friction angle, strength and subgrade modulus (with the modulus's
// default by strength, friction angle and unit weight) and adds the station's resistance to the
// layer's integral; on both sides it stores the friction terms in STATION_SOIL. At the first
// station of every layer, the first included, it asks EQDEPTH for the layer's equivalent depth.
// Soil values that give no curve (a friction angle outside 0 to 90 degrees, a slope steeper than
// the friction angle) are refused.
StationCurve SILTPY(const StationPlace& at, LayerWork& work);

// The subgrade modulus of silt when none is given: a cohesion part by the strength c and a
// friction part by the friction angle phi (radians) and the mean effective unit weight, in the
// unit system's values (IUNITS 1 or 2); 2000 for any other unit code.
double default_silt_modulus(double c, double phi, double gamma);

}  // namespace korvan

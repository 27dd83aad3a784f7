// The sand model: layer type 4. The ultimate resistance is the smaller of the resistance of a
// wedge pushed up in front of the wall element and that of sand flowing around it (for a
// continuous wall a Coulomb passive value), times the depth factor A; the curve is Reese's: an
// initial line k z y, a power law up to (b/60, B ps), a straight part up to (3b/80, A ps), and a
// plateau.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// On entry to a layer: pi as the model takes it (PY_PI), 3.1416 in single precision.
void enter_sand(int k);

// The soil values of a station (see soil_model.h): the width, mean unit weight, friction angle
// and subgrade modulus (with the modulus's default by friction angle and unit weight), and the
// friction terms of the wedge for the equivalent depth. A friction angle outside 0 to 90
// degrees, no unit weight or no modulus gives no curve: the values are refused.
CurveRefusal take_sand_values(const StationPlace& at, LayerWork& work);

// The curve of one station and side (see soil_model.h); the layer's sum takes pu in trapezoids
// and down to the layer's bottom. A slope steeper than the friction angle in front of a
// continuous wall gives no curve: it is refused.
void SANDPY(const StationPlace& at, StationCurve& out);

inline constexpr SoilModel SAND_MODEL = {
    .take = take_sand_values,
    .curve = SANDPY,
    .equivalent_depth_use = EquivalentDepthUse::LayersBelowTheFirst,
    .resistance_sum = ResistanceSum::TrapezoidsToLayerBottom};

// The subgrade modulus of sand when none is given, from the friction angle phi (radians) and
// the mean effective unit weight: the value of the unit system (IUNITS 1 or 2), or kpy as it
// stands for any other unit code.
double default_sand_modulus(double phi, double gamma, double kpy);

}  // namespace korvan

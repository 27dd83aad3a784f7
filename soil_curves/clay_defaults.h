// The values that the clay models take when the strength curve gives none (0 or less): E50 and
// the subgrade modulus by the class of the strength c at the station, with limits of 500, 1000,
// 2000 and 4000 lb/ft^2 (in psi in English units, in kPa in SI units). With a unit code other
// than 1 and 2 the class is always the strongest.
#pragma once

namespace korvan {

// Soft clay: 0.02, 0.01, 0.005, 0.005, and 0.004 above the last limit.
double soft_clay_default_e50(double c);
// The stiff clays, whose classes start at 1000 lb/ft^2: 0.011, 0.007, 0.005, and 0.004 above the
// last limit.
double stiff_clay_default_e50(double c);
// 250, 500, 1000 and 2000 lb/in^3, or the same in kN/m^3 in SI units; also the cohesion part of
// the silt's default modulus.
double stiff_clay_default_kpy(double c);

}  // namespace korvan

// Constants of the earth-pressure and surcharge computation. The engine's pressures were fixed
// with single-precision constants: each is the single-precision value widened to double, and the
// results depend on these widened values.
#pragma once

namespace korvan {

// Unit weight of water: SI (kN/m^3) and English (pounds per cubic inch; also any other unit code).
constexpr double GAMW_SI = static_cast<double>(9.81f);
constexpr double GAMW_ENGLISH = static_cast<double>(0.036f);

// Degrees per radian, as the angles of the soil are converted.
constexpr double DEGREES_PER_RADIAN = static_cast<double>(57.2958f);

// Depths closer than this are one depth; a net active force below it is not positive.
constexpr double EP_TOLERANCE = static_cast<double>(1.0E-5f);
// An optional earth-pressure coefficient above this is given (and makes its layer drain).
constexpr double KOPT_GIVEN = static_cast<double>(1.0E-7f);

// The depths of a sub-layer's resultants before they are computed: no force acts there.
constexpr double NO_FORCE_DEPTH = -1000.0;
constexpr double NO_CRACK_DEPTH = -EP_TOLERANCE;

// Surcharge forms: the distance ratio m = x/H up to which a point or line load takes the form
// for loads near the wall, and the coefficients of the forms.
constexpr double NEAR_WALL_RATIO = static_cast<double>(0.4f);
constexpr double POINT_FAR = static_cast<double>(1.77f);
constexpr double POINT_NEAR = static_cast<double>(0.28f);
constexpr double NEAR_OFFSET = static_cast<double>(0.16f);  // 0.4 squared in the near forms
constexpr double LINE_NEAR = static_cast<double>(0.203f);
constexpr double PI_SINGLE = static_cast<double>(3.1416f);
// The line and strip coefficients 4/pi and 2/pi as the layer forces spell them.
constexpr double LINE_FAR_FORCES = static_cast<double>(1.273f);
constexpr double STRIP_FORCES = static_cast<double>(0.6366f);
// A single surcharge of the layer forces adds its pressure only when its magnitude exceeds this.
constexpr double SURCHARGE_GIVEN = static_cast<double>(1.0E-4f);
// Below this free height the surcharge forms have no reference height.
constexpr double MIN_FREE_HEIGHT = static_cast<double>(1.0E-6f);

}  // namespace korvan

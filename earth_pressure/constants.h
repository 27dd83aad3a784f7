// Constants of the earth-pressure and surcharge computation on which the pressures depend, each a
// single-precision value widened to double precision but for the marker depth NO_FORCE_DEPTH,
// a whole number that both precisions hold exactly. The unit weights of water, the degree
// conversion and the pi of the line and strip forms are those of the whole engine
// (include/widened_constants.h).
#pragma once

#include "include/widened_constants.h"

namespace korvan {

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
// The line and strip coefficients 4/pi and 2/pi as the layer forces spell them.
constexpr double LINE_FAR_FORCES = static_cast<double>(1.273f);
constexpr double STRIP_FORCES = static_cast<double>(0.6366f);
// A single surcharge of the layer forces adds its pressure only when its magnitude exceeds this.
constexpr double SURCHARGE_GIVEN = static_cast<double>(1.0E-4f);
// Below this free height the surcharge forms have no reference height.
constexpr double MIN_FREE_HEIGHT = static_cast<double>(1.0E-6f);

}  // namespace korvan

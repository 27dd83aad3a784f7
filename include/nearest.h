// The integer nearest to a value, as every conversion of a depth to a station takes it.
#pragma once

#include <climits>
#include <cmath>

namespace korvan {

// Halves go away from zero: x + 0.5 or x - 0.5 by the sign of x, then truncated. A value beyond
// the integer range, or not a number, gives INT_MIN, a station that no table holds.
inline int nearest(double x) {
    const double r = std::trunc(x >= 0.0 ? x + 0.5 : x - 0.5);
    if (!(r >= static_cast<double>(INT_MIN) && r <= static_cast<double>(INT_MAX))) return INT_MIN;
    return static_cast<int>(r);
}

}  // namespace korvan

// Single-precision constants that more than one subsystem uses, each widened to double precision:
// the results of the engine depend on these widened values.
#pragma once

namespace korvan {

// Unit weight of water: SI units (kN/m^3), and English units (pounds per cubic inch; also any
// other unit code).
constexpr double SI_WATER = static_cast<double>(9.81f);
constexpr double ENGLISH_WATER = static_cast<double>(0.036f);
// Degrees in a radian, by which soil angles are turned into radians.
constexpr double DEGREES_PER_RADIAN = static_cast<double>(57.2958f);
// pi as 3.1416 in single precision.
constexpr double PI_SINGLE = static_cast<double>(3.1416f);
// A wall whose elements stand closer than this ratio s/b of spacing to width is continuous.
constexpr double CONTINUOUS_RATIO = static_cast<double>(1.1f);

}  // namespace korvan

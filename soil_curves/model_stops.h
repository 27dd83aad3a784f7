// The ends of a generation whose soil model is given a value it cannot build a curve from: a
// rock strength of 0, a weak-rock strain factor or rock mass modulus of 0, a number of load
// cycles that leaves the stiff-clay curve without a tail. Each writes an empty line and a
// three-line warning (its second line names the value) on the standard error stream, then
// ends the process with a plain stop.
#pragma once

namespace korvan {

enum class RefusedValue {
    RockStrength,  // the strength of rock or weak rock is 0
    StrainFactor,  // the strain factor krm of weak rock is 0
    RockModulus,   // the rock mass modulus of weak rock is 0
    LoadCycles,    // the number of load cycles of stiff clay is too small
};

[[noreturn]] void stop_on_refused_value(RefusedValue what);

// A rock strength this small counts as 0: below 1.0E-10 (a single-precision value).
bool zero_rock_strength(double strength);

}  // namespace korvan

// The ends of a generation whose soil models ask for a depth beyond a soil profile: the
// warnings that precede them and the process stop with its code. These are the only texts that
// the profile lookups write.
#pragma once

namespace korvan {

// A depth beyond the strength curve: the warning twice on the standard error stream, then
// stop 1.
[[noreturn]] void stop_beyond_strength_curve(double z);
// A depth beyond the friction-angle (or modulus) column: the warning twice on the standard
// error stream, then a plain stop.
[[noreturn]] void stop_beyond_phi_curve(double z);
// A depth beyond the unit-weight curve: stop 4, no text.
[[noreturn]] void stop_beyond_unit_weight_curve();
// A depth below the last input soil layer: the warning in the report, then stop 4.
[[noreturn]] void stop_beyond_soil_layers(double z);
// The average strength asked for beyond the strength curve: the warning in the report; the
// computation goes on.
void warn_beyond_strength_average(double z);

}  // namespace korvan

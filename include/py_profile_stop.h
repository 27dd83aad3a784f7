// A depth beyond a soil profile met by a lookup of the p-y generator's models. The lookups, which
// write nothing, only note it; when the model returns, the generator writes the warnings and ends
// the process with the stop's code.
#pragma once

namespace korvan {

enum class ProfileEnd : int {
    None = 0,
    BeyondStrength,    // the strength curve: its warning twice on the standard error stream, stop 1
    BeyondPhi,         // the friction-angle or modulus column: the PHI warning twice, a plain stop
    BeyondUnitWeight,  // the unit-weight curve: stop 4 without a text
    BeyondSoilLayers,  // below the last input layer: the unit-weight warning in the report, stop 4
    // Not a depth: weak rock without strength below its layer's first station, noted by the
    // model; its warning on the standard error stream, a plain stop.
    RockWithoutStrength,
};

struct ProfileStop {
    ProfileEnd END = ProfileEnd::None;  // the first such depth since the note was cleared
    double Z = 0.0;                     // its depth, as the lookup had it
    // The mean strength of a layer asked for beyond the strength curve: a warning in the report,
    // and the computation goes on.
    bool AVERAGE_BEYOND = false;
    double AVERAGE_Z = 0.0;
};
inline ProfileStop PROFILE_STOP;

}  // namespace korvan

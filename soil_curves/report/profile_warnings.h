// The warnings of a depth beyond a soil profile, which precede the end of a generation.
#pragma once

namespace korvan {

// "THE VALUE OF X = z IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE" after its heading.
void write_strength_warning(int ch, double z);
// The same for the friction-angle column: "... THE INPUT PHI CURVE".
void write_phi_warning(int ch, double z);
// The same for the soil layers: "... THE INPUT CURVE FOR UNIT WEIGHT".
void write_soil_layers_warning(int ch, double z);
// The mean strength asked for beyond the strength curve: "... THE INPUT CURVE FOR STRENGTH".
void write_strength_average_warning(int ch, double z);
// Rock without strength: an empty line, a WARNING rule and "THE COHESIVE STRENGTH IS 0 FOR ROCK
// ..." in two lines.
void write_rock_strength_warning(int ch);

}  // namespace korvan

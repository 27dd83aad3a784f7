// The ends of a run whose soil block holds more than its tables have room for.
#pragma once

namespace korvan {

// Two empty lines and "ERROR STOP -- NUMBER OF SURCHARGE LOADS n ABOVE 20".
void write_too_many_surcharges(int ch, int nsurch);
// Two empty lines and "ERROR STOP -- NUMBER OF SOIL LAYERS n ABOVE 21".
void write_too_many_soil_layers(int ch, int nlayer);

}  // namespace korvan

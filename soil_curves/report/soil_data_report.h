// The report sections of the p-y generator ahead of the curves: "SOIL LAYERS AND STRENGTH DATA"
// with the p-y layers and both profile curves, the echo of the reduction factors for closely
// spaced wall elements, the heading "P-Y CURVES DATA", and the messages that end a generation.
#pragma once

namespace korvan {

// The framed title, the excavation-side surface, the p-y layers with their soil and loading,
// and the distributions of effective unit weight and of the strength parameters with depth.
// Depths are shown below the top of the wall (in feet in English units).
void write_soil_data_section(int ch);
// "REDUCTION FACTORS FOR CLOSELY-SPACED WALL ELEMENTS" and the rows of PMULT_TABLE (none for a
// negative row count).
void write_multiplier_echo(int ch);
// Two empty lines and "P-Y CURVES DATA".
void write_curves_data_heading(int ch);

// The end of a generation whose soil profile takes more layers than the profile tables hold.
void write_profile_beyond_room(int ch, int taken);
// The end of a generation whose width for soil resistance is not above 0.
void write_width_not_positive(int ch, double wp);

}  // namespace korvan

/*
 * Writes the messages for soil input that a curve cannot be generated from. Each depth warning
 * puts the shared heading of write_warning_heading first and then sets z into a two-line text,
 * without converting it. The functions only write and return, so stopping the generation is left
 * to the caller.
 */
#include "soil_curves/report/profile_warnings.h"

#include "engine/records/text_records.h"

namespace korvan {

namespace {

void write_warning_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "(29X,'**** WARNING ****')");
}

}  // namespace

void write_strength_warning(int ch, double z) {
    write_warning_heading(ch);
    // D9.1 keeps a single decimal and a D exponent, so a depth of 120 shows as 0.1D+03, where the
    // E9.2 of the unit-weight warning gives 0.12E+03.
    write_fmt(ch, "(5X,'THE VALUE OF X =',D9.1,'IS BEYOND THE EXTENT OF')", {z});
    write_fmt(ch, "(5X,'THE INPUT STRENGTH CURVE')");
}

void write_phi_warning(int ch, double z) {
    write_warning_heading(ch);
    write_fmt(ch, "(5X,'THE VALUE OF X =',D9.1,' IS BEYOND THE EXTENT OF')", {z});
    write_fmt(ch, "(5X,'THE INPUT PHI CURVE')");
}

void write_soil_layers_warning(int ch, double z) {
    write_warning_heading(ch);
    write_fmt(ch, "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF')", {z});
    write_fmt(ch, "(5X,'THE INPUT CURVE FOR UNIT WEIGHT')");
}

void write_strength_average_warning(int ch, double z) {
    write_warning_heading(ch);
    write_fmt(ch, "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF THE')", {z});
    write_fmt(ch, "(5X,'INPUT CURVE FOR STRENGTH')");
}

void write_rock_strength_warning(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "(7X,'--------------------WARNING----------------------')");
    write_fmt(ch, "(7X,'THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT')");
    write_fmt(ch, "(7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')");
}

}  // namespace korvan

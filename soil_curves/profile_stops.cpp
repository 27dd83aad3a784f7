/*
 * Turns a depth beyond a soil profile into warning text and, except for the strength average, a
 * process stop. Each stop function writes its text before calling stop_run, because nothing after
 * that call would run.
 */
#include "soil_curves/profile_stops.h"

#include "engine/input/text_records.h"

namespace korvan {

namespace {

constexpr int STOP_STRENGTH = 1;
constexpr int STOP_PLAIN = 0;
// Shared by the unit-weight curve and the soil layers; only the latter writes a warning first.
constexpr int STOP_UNIT_WEIGHT = 4;

void write_warning_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "(29X,'**** WARNING ****')");
}

void write_strength_warning(int ch, double z) {
    write_warning_heading(ch);
    write_fmt(ch, "(5X,'THE VALUE OF X =',D9.1,'IS BEYOND THE EXTENT OF')", {z});
    write_fmt(ch, "(5X,'THE INPUT STRENGTH CURVE')");
}

// The text differs from the strength warning in the blank before IS as well as in the curve's
// name. D9.1 keeps one significant digit, so 260 shows as 0.3D+03.
void write_phi_warning(int ch, double z) {
    write_warning_heading(ch);
    write_fmt(ch, "(5X,'THE VALUE OF X =',D9.1,' IS BEYOND THE EXTENT OF')", {z});
    write_fmt(ch, "(5X,'THE INPUT PHI CURVE')");
}

}  // namespace

void stop_beyond_strength_curve(double z) {
    write_strength_warning(CH_STDERR, z);
    write_strength_warning(CH_STDERR, z);
    stop_run(STOP_STRENGTH);
}

void stop_beyond_phi_curve(double z) {
    write_phi_warning(CH_STDERR, z);
    write_phi_warning(CH_STDERR, z);
    stop_run(STOP_PLAIN);
}

void stop_beyond_unit_weight_curve() {
    stop_run(STOP_UNIT_WEIGHT);
}

void stop_beyond_soil_layers(double z) {
    write_warning_heading(CH_REPORT);
    write_fmt(CH_REPORT, "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF')", {z});
    write_fmt(CH_REPORT, "(5X,'THE INPUT CURVE FOR UNIT WEIGHT')");
    stop_run(STOP_UNIT_WEIGHT);
}

// Returns to the caller, unlike the stops above.
void warn_beyond_strength_average(double z) {
    write_warning_heading(CH_REPORT);
    write_fmt(CH_REPORT, "(5X,'THE VALUE OF X =',E9.2,'IS BEYOND THE EXTENT OF THE')", {z});
    write_fmt(CH_REPORT, "(5X,'INPUT CURVE FOR STRENGTH')");
}

}  // namespace korvan

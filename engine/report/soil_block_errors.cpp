/*
 * Words the two messages for a soil block with too many surcharges or layers; each writes its text
 * and returns, leaving the stop to the caller.
 */
#include "engine/report/soil_block_errors.h"

#include "engine/records/text_records.h"
#include "include/soil_layers.h"

namespace korvan {

void write_too_many_surcharges(int ch, int nsurch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // I11 holds every 32-bit count, sign included, so a wildly wrong input still prints in full.
    write_fmt(ch, "('     ERROR STOP -- NUMBER OF SURCHARGE LOADS ',I11,' ABOVE ',I2)",
              {nsurch, MAX_SURCHARGES});
}

void write_too_many_soil_layers(int ch, int nlayer) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- NUMBER OF SOIL LAYERS ',I11,' ABOVE ',I2)",
              {nlayer, MAX_SOIL_LAYERS});
}

}  // namespace korvan

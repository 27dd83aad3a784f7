/*
 * Ends the run with a warning when a soil model meets a value it cannot use. The caller passes the
 * kind of value, which selects the one warning line that varies.
 */
#include "soil_curves/model_stops.h"

#include "engine/input/text_records.h"

namespace korvan {

namespace {

constexpr int STOP_PLAIN = 0;
constexpr double NO_ROCK_STRENGTH = static_cast<double>(1.0e-10f);

const char* value_line(RefusedValue what) {
    switch (what) {
        case RefusedValue::RockStrength:
            return "(7X,'THE COHESIVE STRENGTH IS 0 FOR ROCK ACCORING TO THE INPUT')";
        case RefusedValue::StrainFactor:
            return "(7X,'THE STRAIN FACTOR KRM IS 0 FOR WEAK ROCK ACCORDING TO THE INPUT')";
        case RefusedValue::RockModulus:
            return "(7X,'THE ROCK MASS MODULUS IS 0 FOR WEAK ROCK ACCORDING TO THE INPUT')";
        case RefusedValue::LoadCycles:
            return "(7X,'THE NUMBER OF LOAD CYCLES IS TOO SMALL FOR STIFF CLAY ACCORDING TO THE "
                   "INPUT')";
    }
    // Reached only by a value outside the enumeration; the warning then has an empty line in this
    // place.
    return "()";
}

}  // namespace

bool zero_rock_strength(double strength) {
    // A negative strength counts as 0 too, but one that is not a number does not.
    return strength < NO_ROCK_STRENGTH;
}

void stop_on_refused_value(RefusedValue what) {
    write_fmt(CH_STDERR, "()");
    write_fmt(CH_STDERR, "(7X,'--------------------WARNING----------------------')");
    write_fmt(CH_STDERR, value_line(what));
    write_fmt(CH_STDERR, "(7X,'DATA. PLEASE ENTER THE CORRECT VALUE AND RUN IT AGAIN.')");
    // Must not return, since the function is declared noreturn.
    stop_run(STOP_PLAIN);
}

}  // namespace korvan

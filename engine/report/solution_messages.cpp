/*
 * Words the messages that go with solving a problem: input the solver cannot take, values that are
 * not finite, and the warning that stands in for the result tables. Each function writes complete
 * records to the given channel and returns, so the caller decides whether the run ends. The two
 * warning texts are private and reached through write_solution_warning, which picks one by the
 * SolutionWarning value.
 */
#include "engine/report/solution_messages.h"

#include "engine/records/text_records.h"

namespace korvan {

namespace {

void write_deflection_exceeded(int ch, int nexceed) {
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ***** MAX ALLOWABLE DEFLECTION EXCEEDED AT ***',I4,'  *** STATIONS *****')",
              {nexceed});
}

void write_not_closed(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "('     ***** MAXIMUM NUMBER OF ITERATIONS  REACHED *****')");
    // The two quoted pieces follow each other without a gap and print as one sentence on one line.
    write_fmt(ch, "('     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED',' TOLERANCE *****')");
}

}  // namespace

void write_no_usable_wall_section(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- NO USABLE WALL SECTION FOR THE STIFFNESS')");
}

// Worded as a notice without "ERROR STOP", unlike the other messages on wall sections and
// conditions here.
void write_no_wall_section(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ***** THE PROBLEM HAS NO WALL SECTION, AND SO NO RESULTS *****')");
}

void write_condition_not_specifiable(int ch, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- THIS CONDITION CANNOT BE SPECIFIED AT STATION ',I11)",
              {station});
}

void write_conditions_overlap(int ch, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- SPECIFIED CONDITIONS OVERLAP AT STATION ',I11)", {station});
}

void write_set_without_stiffness(int ch, int section, int user_set) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // A nonzero user_set names the set by the number the user gave it: set 4 used by section 2 is
    // reported as set 4 of cross section 2. With 0 there is no user number, and the text names set
    // 1 of the section. The set comes before the section in the list, the reverse of the
    // parameters.
    if (user_set != 0) {
        write_fmt(ch,
                  "('     ERROR STOP -- USER-DEFINED NONLINEAR EI SET ',I3,' OF CROSS SECTION ',I3,"
                  "' HAS FEWER THAN 2 POINTS: IT DEFINES NO STIFFNESS')",
                  {user_set, section});
    } else {
        write_fmt(ch,
                  "('     ERROR STOP -- NONLINEAR EI SET 1 OF CROSS SECTION ',I3,"
                  "' HAS FEWER THAN 2 POINTS: IT DEFINES NO STIFFNESS')",
                  {section});
    }
}

void write_non_finite_value(int ch, const NonFiniteValue& v) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // Call this with a kind other than None, since the two empty records are already written when
    // the kind is examined. The kind also tells which fields of v are read: an increment has no
    // station, and curve and point count for CurvePoint alone.
    switch (v.kind) {
        case NonFiniteKind::None:
            return;
        case NonFiniteKind::Increment:
            write_fmt(ch, "('     ERROR STOP -- ',A,' IS NOT A FINITE NUMBER:',1P,E12.4)",
                      {v.what, v.value});
            return;
        case NonFiniteKind::StationValue:
            write_fmt(ch,
                      "('     ERROR STOP -- ',A,' AT STATION ',I11,' IS NOT A FINITE NUMBER:',1P,"
                      "E12.4)",
                      {v.what, v.station, v.value});
            return;
        case NonFiniteKind::CurvePoint:
            // The values follow the order of the sentence, not of the kind above: curve, station,
            // name of the quantity, point, value.
            write_fmt(ch,
                      "('     ERROR STOP -- P-Y CURVE ',I3,' AT STATION ',I11,': ',A,' OF POINT ',"
                      "I2,' IS NOT A FINITE NUMBER:',1P,E12.4)",
                      {v.curve, v.station, v.what, v.point, v.value});
            return;
    }
}

void write_solution_warning(int ch, SolutionWarning warning, int nexceed) {
    // At most one of the two tests can hold, and None passes both without output. nexceed matters
    // for DeflectionExceeded and is ignored otherwise.
    if (warning == SolutionWarning::DeflectionExceeded) write_deflection_exceeded(ch, nexceed);
    if (warning == SolutionWarning::NotClosed) write_not_closed(ch);
}

}  // namespace korvan

#include "engine/report/solution_messages.h"

#include "engine/input/text_records.h"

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
    write_fmt(ch, "('     ***** SOLUTION NOT CLOSED WITHIN SPECIFIED',' TOLERANCE *****')");
}

}  // namespace

void write_no_usable_wall_section(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- NO USABLE WALL SECTION FOR THE STIFFNESS')");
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

void write_solution_warning(int ch, SolutionWarning warning, int nexceed) {
    if (warning == SolutionWarning::DeflectionExceeded) write_deflection_exceeded(ch, nexceed);
    if (warning == SolutionWarning::NotClosed) write_not_closed(ch);
}

}  // namespace korvan

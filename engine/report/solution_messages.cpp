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

bool write_solution_warning(int maxit, int nexceed, int nchange) {
    if (maxit == 0) return false;
    if (nexceed > 0) {
        write_deflection_exceeded(CH_REPORT, nexceed);
        write_deflection_exceeded(CH_MONITOR, nexceed);
        return true;
    }
    if (nchange > 0) {
        write_not_closed(CH_REPORT);
        write_not_closed(CH_MONITOR);
        return true;
    }
    return false;
}

}  // namespace korvan

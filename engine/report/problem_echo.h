// Echo of the problem records: "PROGRAM CONTROL PARAMETERS", the wall record and
// "SPECIFIED DEFLECTIONS AND SLOPES".
#pragma once

namespace korvan {

void write_control_echo(int ch);
// Height of wall, number of increments and increment length.
void write_wall_echo(int ch);
// Allowable deflection, closure tolerance and iteration limit (only when MAXIT > 0).
void write_iteration_limits_echo(int ch);
void write_spec_heading(int ch);
// One specified condition m as it was read.
void write_spec_row(int ch, int kspec, int ista, double yspec, double sspec);
// The empty record and the record of 20 blanks that stand in for an empty table.
void write_empty_table_mark(int ch);
// The framed "TOO MUCH DATA FOR AVAILABLE STORAGE".
void write_too_much_data(int ch);
// Two empty records and "ERROR STOP -- STATIONS NOT IN ORDER".
void write_stations_not_in_order(int ch);
// The end of a run whose wall has more stations than the station arrays hold.
void write_too_many_increments(int ch);
// The end of a run whose deflection closure tolerance is negative or not a finite number.
void write_tolerance_refused(int ch);
// The end of a run whose specified condition lies outside the stations of the wall.
void write_condition_outside_wall(int ch, int station);

}  // namespace korvan

// The pressure table of a problem in the report and the plot file: the headings of a specified
// and of a generated table, the rows shown, the plot records of those rows, and the end of a
// run whose table reaches below the wall.
#pragma once

#include <string_view>

#include "include/work_arrays.h"

namespace korvan {

// The framed "SPECIFIED ACTIVE EARTH PRESSURE".
void write_specified_heading(int ch);
// The banner of a generated option 2 to 6 (none for other values).
void write_generated_banner(int ch, int iopt_ep);
// The column heading of the table, with the depth label given.
void write_pressure_column_heading(int ch, std::string_view depth_label);
void write_pressure_row(int ch, double depth, double pressure);
// Two empty records and the end of a run whose specified pressure row `row` lies above the row
// before it: "ERROR STOP -- SPECIFIED PRESSURE ROWS NOT IN ORDER: ROW i LIES ABOVE ROW i-1".
void write_pressure_rows_not_in_order(int ch, int row);
// The plot file's count record of the rows shown and the record of row i: the depth, the load
// pressure W02/h and the columns in W08, W11, W13, W09, W12, W10 and W07.
void write_pressure_plot_count(int ch, int nprint);
void write_pressure_plot_row(int ch, const WorkArrays& w, int i, double h);
// The plot record of a problem without earth pressure.
void write_no_pressure_plot(int ch);
// The end of a run whose pressure table reaches below the stations of the wall.
void write_table_below_wall(int ch, int station, int lowest);

// The end of a problem whose pressure-table work arrays could not be had, with the status of the
// allocation (41: no memory, as for a table of more rows than the engine gives; 151: already
// allocated).
void write_no_work_arrays(int ch, int stat);

}  // namespace korvan

// A problem's pressure table turned into loads on the wall: the surcharge added to a specified
// table, the widths by which a generated table is scaled, the rows the report and the plot file
// show, the load at every station, and the soil-movement p-y curves that take the place of the
// loads above the excavation with earth-pressure option 4.
#pragma once

#include "include/soil_layers.h"
#include "include/stations.h"
#include "include/work_arrays.h"

namespace korvan {

// Row i of a specified table as read: W18 keeps the pressure, W02 becomes the load per station,
// the pressure times h.
void take_specified_row(WorkArrays& w, int i, double h);
// Rows 1..NAP of a specified table with the surcharge loads: W17 takes the surcharge pressure at
// the row's depth times the pressure width, W02 the sum of both pressures times h.
void add_specified_surcharges(WorkArrays& w, double h, double ep_width);

// Scales the rows of a generated table as read back: rows down to the excavation depth by WA,
// the deeper ones by WP (the pressure width EP_WIDTH becomes WP at the first deeper row and stays
// so). Column 12 times the width goes into W08 and W02, columns 3 to 11 and 13 are scaled in
// place.
void scale_generated_rows(WorkArrays& w, double xexc, const SoilLayers& soil,
                          SoilBlockWidths& widths);

// Every how many rows the report and the plot show a generated table of nap rows: 6 in English
// units and 4 in SI beyond 50 rows, every row otherwise.
int generated_print_step(int iunits, int nap);
// The rows shown, in order: 1, 1 + step, ... up to nap, and nap when the steps do not land on
// it. The first is first_shown_row(nap) (0 when there is none), then next_shown_row until 0.
int first_shown_row(int nap);
int next_shown_row(int i, int nap, int step);

// W02 of rows 1..NAP times h.
void multiply_loads_by_increment(WorkArrays& w, double h);
// A row as its plot record takes it: a W18 of exactly 0 becomes 1.0E-7; for a specified table
// W08 takes the load pressure W02/h.
void mark_plot_row(WorkArrays& w, int i, bool specified, double h);
// W01 of rows 1..NAP cleared: the pressure that the p-y curves' earth-pressure term reads.
void clear_pressure_column(WorkArrays& w);

// The last station of the table, nearest(W03(NAP)/h), and whether it lies below the stations of
// the wall (N + 3) that can take a load.
bool table_reaches_below_wall(const WorkArrays& w, double h, int nincr);
int last_table_station(const WorkArrays& w, double h);

// Adds the table's loads to Q at stations 1..last (nearest(W03(NAP)/h)); stations below
// `soil_movement` (ke with option 4, else 0) and station ke itself get none. A station takes the
// value in W02 from the rows of earth_pressure/station_rows.h: interpolated between the rows
// around its depth; none above the table's first depth, and beyond its last depth the value of
// the station before. Nothing is placed below station nincr + 3.
void add_station_loads(StationData& sd, const WorkArrays& w, double h, int nincr,
                       int soil_movement);

// Option 4: the station ke = nearest(XEXC/h) + 1 from which the table loads the wall.
int soil_movement_station(double xexc, double h);
// The stations above ke that receive a soil-movement curve: 1 .. min(ke - 1, last + 1).
int soil_movement_curve_count(const WorkArrays& w, double h, int ke);

// The values a soil-movement curve is built from.
struct SoilMovementWall {
    bool english = false;      // deflection limits of 40 in, else 1.0
    bool continuous = false;   // spacing ratio below 1.1 with the unit strip of the soil block
    double b = 0.0;            // the unit strip of a continuous wall, else the wall's WIDTH
    double width = 0.0;        // WIDTH of the wall record
    double strip_width = 0.0;  // STRIP_WIDTH of the soil block
};
// s/b after the soil block: max(1, WA/WP) when WP > 0, else max(1, the current ratio).
double soil_movement_spacing_ratio(double wa, double wp, double current);
SoilMovementWall soil_movement_wall(double spacing_ratio, const SoilBlockWidths& widths,
                                    double width, int iunits);
// The subgrade modulus of the soil-movement curve at depth x: the KPY at the top of the soil
// layer that holds x (its top at or above x, its bottom below), of the first layer above the
// profile and of the last layer below it, truncated to a whole number; 0 without layers.
double soil_movement_modulus(const SoilLayers& soil, double x);
constexpr int SOIL_MOVEMENT_POINTS = 6;
// The six points of the curve at depth x from table row i: deflections y and resistances p per
// unit length (points 1..6 of the arrays).
void soil_movement_curve(const WorkArrays& w, int i, double x, double k,
                         const SoilMovementWall& wall, double* y, double* p);

}  // namespace korvan

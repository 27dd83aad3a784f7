// The rows of a generated pressure table: thirteen values per grid depth (the depth, the active,
// water, surcharge, passive and at-rest pressures and their parts, and the load pressure that the
// driver puts on the wall), computed sub-layer by sub-layer from the stresses and coefficients,
// with the active forces above the excavation level summed for the apparent-pressure diagrams.
#pragma once

#include "include/epcom.h"
#include "include/soil_layers.h"
#include "include/work_arrays.h"

namespace korvan {

// The columns of a row, numbered 1 to 13.
enum PressureColumn : int {
    COL_DEPTH = 1,
    COL_TOTAL = 2,           // total active pressure
    COL_ACTIVE = 3,          // active with cohesion and drained water, less the excavation-side
                             // water and the surface part
    COL_SURCHARGE_SURF = 4,  // tabulated surcharge plus the surface part
    COL_PASSIVE = 5,         // passive plus tabulated surcharge
    COL_AT_REST = 6,         // at rest plus tabulated surcharge
    COL_EARTH = 7,           // earth pressure without the surface part
    COL_WATER = 8,           // water pressure net of the excavation side
    COL_SURFACE = 9,         // the active pressure of the uniform surface pressure
    COL_SURCHARGE = 10,      // tabulated surcharge
    COL_EFFECTIVE = 11,      // effective apparent pressure
    COL_LOAD = 12,           // the pressure that loads the wall
    COL_COHESION = 13,       // cohesion term within the tension cut-off
    PRESSURE_COLUMNS = 13,
};

// Options 3, 5 and 6, whose rows above the excavation level take an apparent-pressure diagram.
bool has_apparent_diagram(int iopt_ep);

// One row of the table, its columns by number.
struct PressureRow {
    double COL[PRESSURE_COLUMNS + 1] = {};  // COL[1..13]; COL[0] is not used
};

// The row store while a table is built: row r's columns in the work arrays W20 (column 1) and
// W19, W18, W17, W16, W15, W11, W10, W13, W12, W09, W08, W07 (columns 2 to 13).
void store_row(WorkArrays& w, int r, const PressureRow& row);
PressureRow stored_row(const WorkArrays& w, int r);

// The placeholder of a pressure that is not positive in row r: r times 1.0E-12, both factors and
// the product in single precision, widened.
double row_placeholder(int r);

// Row 1, at the top of the profile: the active and passive pressures of the surface pressure
// (the at-rest one likewise), its active part as surface part and load (not under option 5); no
// surcharge, no water.
PressureRow top_row(const Epcom& ep);

// The values of sub-layer i from which its rows are formed: each pressure as its value at the
// sub-layer's top and its growth per unit depth. Below the excavation level (i >= LEXC) the
// stresses keep their value at the excavation level.
struct SublayerPressures {
    double F = 0.0;             // modification factor
    double ck = 0.0;            // cohesion term 2 C sqrt(KA)
    bool wet = false;           // the sub-layer's top lies at or below the backfill water table
    double A0 = 0.0, As = 0.0;  // active with cohesion and drained water
    double E0 = 0.0;            // earth pressure with cohesion
    double N0 = 0.0;            // earth pressure without cohesion
    double Es = 0.0;            // the growth of both (less the water under undrained soil)
    double W0 = 0.0, Ws = 0.0;  // water of the wet sub-layer
    double P0 = 0.0, Ps = 0.0;  // passive
    double R0 = 0.0, Rs = 0.0;  // at rest
    double sp = 0.0;            // surface part: the active pressure of the surface pressure
    double sc = 0.0;            // the surface part less the cohesion, not below 0
};
SublayerPressures sublayer_pressures(const Epcom& ep, int i);

// One row of the row pass: row r at depth z, t below its sub-layer's top, with the tabulated
// surcharge p there, for the earth-pressure option of EPCOM.
struct PassedRow {
    PressureRow row;  // the columns as the option writes them (7, 8, 9 by the option)
    double T = 0.0;   // column 2
    double E7 = 0.0;  // earth pressure with cohesion after its tension step
};
PassedRow pass_row(const Epcom& ep, const SublayerPressures& s, int r, double z, double t,
                   double p);

// The active forces above the excavation level, by the trapezoidal rule over the rows with the
// nominal step (1 length unit, or 0.05 m in SI): PATOT of column 2, PAEFF of the earth pressure
// with cohesion. The first row after the top takes 0 as the value before it.
struct ForceSums {
    double PATOT = 0.0;
    double PAEFF = 0.0;
    double previous_T = 0.0;
    double previous_E7 = 0.0;
};

// The rows of the table in the row store, rows 1 to the bottom of the last sub-layer, as the row
// pass leaves them, with the surcharge of the table at every row after the first.
struct PressureRows {
    int rows = 0;  // rows in the store
    int rH = 1;    // the last row above the excavation level, 1 when there is none
    ForceSums sums;
};
PressureRows pass_rows(const Epcom& ep, const SurchTable& surcharges, int iunits, WorkArrays& w);

}  // namespace korvan

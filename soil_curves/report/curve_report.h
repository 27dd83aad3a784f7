// The lines and records of the common frame of the soil models: in the report the side line,
// the point rows, the multiplier line and the small-deflection warning; in PY_CURVE_FILE the
// count record, the user curves, the station records and the point records.
#pragma once

#include "soil_curves/soil_model.h"

namespace korvan {

// Two empty lines and "AT THE EXCAVATION SIDE" or "AT THE BACKFILL SIDE".
void write_side_line(int ch, CurveSide side);
// One point of a curve, multipliers and offset applied, in the model's row layout.
void write_curve_row(int ch, const char* layout, double y, double p);
// An empty line and " P-Multiplier = ... Y-Multiplier = ...".
void write_multiplier_line(int ch, double pm, double ym);
// The warning that a deflection lies below 1.0E-14, naming the modulus the curve used there.
void write_small_deflection_warning(int ch, double modulus);
// The end of a generation whose model gives no curve for a station: layer k and its soil, the
// station's depth below the top of the wall (in feet in English units) and side, then the value
// that the model refuses and what it needs.
void write_curve_refusal(int ch, int k, const char* soil, const StationPlace& at,
                         const CurveRefusal& r);

// The count record: user curves plus generated stations.
void write_curve_count(int ch, int ntot);
// The user curves of PY_USER_CURVES 1..npy: station and point count, then j PM YM per point.
void write_user_curves(int ch, int npy);
// The record that opens a station's block: its depth below the top of the wall and 34.
void write_station_record(int ch, double depth);
// One point record: j, p', y' in the model's record layout.
void write_point_record(int ch, const char* layout, int j, double p, double y);

}  // namespace korvan

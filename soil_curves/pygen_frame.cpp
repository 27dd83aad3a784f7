/*
 * Turns one layer's model curves into report rows and point records, station by station, the
 * excavation side before the backfill side. One LayerWork serves the whole layer, so soil values a
 * model stores there at one side remain for the next. Depths beyond a profile are only noted in
 * PROFILE_STOP during the model call; the note is acted on before any point of that curve is
 * written.
 */
#include "soil_curves/pygen_frame.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "include/py_profile_stop.h"
#include "include/soil_types.h"
#include "soil_curves/multipliers.h"
#include "soil_curves/report/curve_report.h"
#include "soil_curves/report/profile_warnings.h"
#include "soil_curves/station_curve.h"
#include "soil_curves/station_place.h"

namespace korvan {

namespace {

// The stop codes of a depth beyond a profile.
constexpr int STOP_STRENGTH = 1;
constexpr int STOP_PLAIN = 0;
constexpr int STOP_UNIT_WEIGHT = 4;

void write_points(const SoilModelRow& row, const StationPlace& at, const StationCurve& c) {
    const bool excavation = at.side == CurveSide::Excavation;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double pm = PMULT(at.z_m);
        const double ym = YMULT(at.z_m);
        // Without this flag p stays unscaled here, while y is scaled for every model.
        const double p = row.frame_multiplies_p ? c.p[j] * pm : c.p[j];
        // The offset comes after the multiplier and is not reduced by it: p = 100, pm = 0.5 and
        // offset 3 give 47 on the excavation side and 53 on the backfill side.
        const double pj = excavation ? p - c.offset : p + c.offset;
        const double yj = c.y[j] * ym;
        write_curve_row(CH_REPORT, row.row_layout, yj, pj);
        if (j == CURVE_POINTS && row.multiplier_line) write_multiplier_line(CH_REPORT, pm, ym);
        write_point_record(CH_PYFILE, row.record_layout, j, pj, yj);
        if (row.small_deflection_warning && j >= 2 && yj < PY_GENERATION.YMIN) {
            write_small_deflection_warning(CH_REPORT, c.modulus);
        }
    }
}

}  // namespace

void end_on_profile_stop() {
    ProfileStop& s = PROFILE_STOP;
    // Handled before the switch, so the warning is still written when the process then ends;
    // clearing the flag keeps it from recurring after the next curve.
    if (s.AVERAGE_BEYOND) {
        write_strength_average_warning(CH_REPORT, s.AVERAGE_Z);
        s.AVERAGE_BEYOND = false;
    }
    switch (s.END) {
        case ProfileEnd::None:
            return;
        // The stopping cases need no break, since stop_run does not return.
        case ProfileEnd::BeyondStrength:
            write_strength_warning(CH_STDERR, s.Z);
            write_strength_warning(CH_STDERR, s.Z);
            stop_run(STOP_STRENGTH);
        case ProfileEnd::BeyondPhi:
            write_phi_warning(CH_STDERR, s.Z);
            write_phi_warning(CH_STDERR, s.Z);
            stop_run(STOP_PLAIN);
        case ProfileEnd::BeyondUnitWeight:
            stop_run(STOP_UNIT_WEIGHT);
        case ProfileEnd::BeyondSoilLayers:
            write_soil_layers_warning(CH_REPORT, s.Z);
            stop_run(STOP_UNIT_WEIGHT);
        case ProfileEnd::RockWithoutStrength:
            write_rock_strength_warning(CH_STDERR);
            stop_run(STOP_PLAIN);
    }
}

StepEnd write_layer_curves(int k, const SoilModelRow& row) {
    const int first = PY_LAYERS.PY_LAYER_FIRST[k];
    const int last = PY_LAYERS.PY_LAYER_LAST[k];
    if (row.enter != nullptr) row.enter(k);
    LayerWork work;
    for (int s = first; s <= last; ++s) {
        for (CurveSide side : {CurveSide::Excavation, CurveSide::Backfill}) {
            const StationPlace at = station_place(k, s, side);
            // One record per station heads the points of both sides. With XEXC = 120, z_st = 30
            // and EXC_SURFACE = 0 it gives 150.
            if (side == CurveSide::Excavation) {
                write_station_record(CH_PYFILE, WALL.XEXC + at.z_st - PY_GENERATION.EXC_SURFACE);
            }
            if (row.side_line) write_side_line(CH_REPORT, side);
            const StationCurve c = station_curve(row.model, at, work);
            end_on_profile_stop();
            // A null quantity means the model accepted the values. On refusal the station record,
            // and any side line, are already written.
            if (c.refusal.quantity != nullptr) {
                write_curve_refusal(CH_REPORT, k, soil_type(PY_LAYERS.PY_LAYER_TYPES[k]).name, at,
                                    c.refusal);
                return StepEnd::EndAnalysis;
            }
            row.heading(CH_REPORT, c.values, side);
            write_points(row, at, c);
        }
    }
    return StepEnd::Go;
}

}  // namespace korvan

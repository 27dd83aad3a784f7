/*
 * Produces the p-y curves of one layer: each station is placed on both sides of the wall, the
 * layer's model turns the place into a curve, and the points go to the report and the curve file.
 * The model row decides which lines are printed and whether p is multiplied here. The excavation
 * side comes first because EQDEPTH takes its soil values from that side at a layer's first
 * station.
 */
#include "soil_curves/curve_frame.h"

#include "engine/input/text_records.h"
#include "include/problem.h"
#include "include/py_generation.h"
#include "include/py_profile.h"
#include "soil_curves/curve_report.h"
#include "soil_curves/multipliers.h"

namespace korvan {

namespace {

void write_points(const SoilModelRow& row, const StationPlace& at, const StationCurve& c) {
    const bool excavation = at.side == CurveSide::Excavation;
    for (int j = 1; j <= CURVE_POINTS; ++j) {
        const double pm = PMULT(at.z_m);
        const double ym = YMULT(at.z_m);
        const double p = row.frame_multiplies_p ? c.p[j] * pm : c.p[j];
        // The offset is applied after the multiplier and is not scaled by it: p = 50, pm = 0.5 and
        // an offset of 10 give 15 on the excavation side and 35 on the backfill side.
        const double pj = excavation ? p - c.offset : p + c.offset;
        const double yj = c.y[j] * ym;
        write_curve_row(CH_REPORT, row.row_layout, yj, pj);
        if (j == CURVE_POINTS && row.multiplier_line) write_multiplier_line(CH_REPORT, pm, ym);
        // The point record takes p before y, the report row y before p.
        write_point_record(CH_PYFILE, row.record_layout, j, pj, yj);
        if (row.small_deflection_warning && j >= 2 && yj < PY_GENERATION.YMIN) {
            write_small_deflection_warning(CH_REPORT, c.modulus);
        }
    }
}

}  // namespace

StationPlace station_place(int k, int s, CurveSide side) {
    const PyGeneration& g = PY_GENERATION;
    const double xexc = WALL.XEXC;
    StationPlace at;
    at.k = k;
    at.s = s;
    at.first = s == PY_LAYERS.PY_LAYER_FIRST[k];
    at.side = side;
    at.z_st = PY_STATIONS.Z[s];
    at.z_previous = s > 1 ? PY_STATIONS.Z[s - 1] : 0.0;
    at.z_pa = xexc - g.ZTOP1 + at.z_st;
    if (side == CurveSide::Excavation) {
        at.D = at.z_st;
        at.z_m = xexc + at.z_st;
    } else {
        // With XEXC = 100, ZTOP1 = 20 and z_st = 30, D is 110 here but 30 on the excavation side.
        at.D = at.z_st + xexc - g.ZTOP1;
        at.z_m = at.z_pa;
    }
    at.z0 = at.D - g.EXC_SURFACE;
    return at;
}

void write_layer_curves(int k, const SoilModelRow& row) {
    const int first = PY_LAYERS.PY_LAYER_FIRST[k];
    const int last = PY_LAYERS.PY_LAYER_LAST[k];
    // Runs even when the layer has no stations.
    if (row.enter != nullptr) row.enter(k);
    LayerWork work;
    for (int s = first; s <= last; ++s) {
        for (CurveSide side : {CurveSide::Excavation, CurveSide::Backfill}) {
            const StationPlace at = station_place(k, s, side);
            // Both sides share one station record, so only the first pass writes it.
            if (side == CurveSide::Excavation) {
                write_station_record(CH_PYFILE, WALL.XEXC + at.z_st - PY_GENERATION.EXC_SURFACE);
            }
            if (row.side_line) write_side_line(CH_REPORT, side);
            const StationCurve c = row.curve(at, work);
            row.heading(CH_REPORT, c.values, side);
            write_points(row, at, c);
        }
    }
}

}  // namespace korvan

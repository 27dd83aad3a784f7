/*
 * Writes the text of p-y curves as report lines and as curve-file records, each function on the
 * channel its caller passes. No state is kept between calls, so the caller's order makes the file:
 * the total count, the user curves, then for each station its depth record followed by its points.
 */
#include "soil_curves/report/curve_report.h"

#include "engine/records/text_records.h"
#include "include/problem.h"
#include "include/py_curves.h"

namespace korvan {

void write_side_line(int ch, CurveSide side) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    if (side == CurveSide::Excavation) {
        write_fmt(ch, "(9X,'AT THE EXCAVATION SIDE')");
    } else {
        write_fmt(ch, "(9X,'AT THE BACKFILL SIDE')");
    }
}

// The layout comes from the soil model's row and must take y before p, the reverse of the
// curve-file record.
void write_curve_row(int ch, const char* layout, double y, double p) {
    write_fmt(ch, layout, {y, p});
}

void write_multiplier_line(int ch, double pm, double ym) {
    write_fmt(ch, "()");
    write_fmt(ch, "(21X,' P-Multiplier = ',1P,E10.3,' Y-Multiplier = ',1P,E10.3)", {pm, ym});
}

void write_small_deflection_warning(int ch, double modulus) {
    write_fmt(ch, "()");
    write_fmt(ch, "(29X,'**** WARNING ****')");
    write_fmt(ch, "(5X,'DEFLECTION IS LESS THAN 1.0E-14.  THE PROGRAM')");
    write_fmt(ch, "(5X,'USED A SOIL MODULUS OF ',D12.4)", {modulus});
}

void write_curve_refusal(int ch, int k, const char* soil, const StationPlace& at,
                         const CurveRefusal& r) {
    const double depth = WALL.XEXC + at.z_st;
    // Lengths are in inches under unit code 1 and print in feet: 120 + 0.1 gives 10.01.
    const double printed = CONTROL.IUNITS == 1 ? depth / 12.0 : depth;
    const char* side = at.side == CurveSide::Excavation ? "EXCAVATION" : "BACKFILL";
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- NO P-Y CURVE FOR LAYER',I3,' (',A,') AT X =',F10.2,A3,',',"
              "1X,A,' SIDE')",
              {k, soil, printed, UNIT_LABELS.UDEPTH1.first(3), side});
    // 0P cancels the 1P scale factor, which would otherwise carry over to F10.2 and print the
    // bound ten times too large.
    write_fmt(ch, "(19X,A,' =',1P,E12.4,1X,A,0P,F10.2)", {r.quantity, r.value, r.need, r.bound});
}

void write_curve_count(int ch, int ntot) {
    write_list(ch, {ntot});
}

void write_user_curves(int ch, int npy) {
    const PyUserCurves& u = PY_USER_CURVES;
    // No more curves and points than the table holds are read; a count beyond them makes the
    // file's count one that the read-back refuses.
    const int curves = npy < MAX_USER_CURVES ? npy : MAX_USER_CURVES;
    // The tables are used from index 1, and a count of zero or less writes nothing.
    for (int i = 1; i <= curves; ++i) {
        write_list(ch, {u.KU[i], u.NU[i]});
        const int points = u.NU[i] < MAX_PY_POINTS ? u.NU[i] : MAX_PY_POINTS;
        for (int j = 1; j <= points; ++j) write_list(ch, {j, u.PM[i][j], u.YM[i][j]});
    }
}

void write_station_record(int ch, double depth) {
    write_list(ch, {depth, GENERATED_ROWS});
}

void write_point_record(int ch, const char* layout, int j, double p, double y) {
    write_fmt(ch, layout, {j, p, y});
}

}  // namespace korvan

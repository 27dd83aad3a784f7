/*
 * Writes the overburden stress table and the earth-pressure coefficient table, each as a heading
 * followed by one row per call, plus the notes, error text and slope warning that go with the
 * coefficients. The caller supplies the loop and the order: heading, rows, notes. Rows read the
 * shared EPCOM, so its values for index i must be computed beforehand.
 */
#include "earth_pressure/report/stress_tables.h"

#include "engine/records/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"

namespace korvan {

void write_stress_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*            EFFECTIVE OVERBURDEN STRESS         *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'          DEPTH                     STRESS       ')");
    write_fmt(ch, "(16X,A3,22X,A4,A1,A2,A2,A1)",
              {u.UDEPTH2.first(3), u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTWO});
}

void write_stress_row(int ch, int i) {
    const Epcom& ep = EPCOM;
    // Only the depth is converted, since the stress is labelled per square input length: a top at
    // 60 in prints as 5.000E+00.
    const double depth = CONTROL.IUNITS == 1 ? ep.ZTOP[i] / 12.0 : ep.ZTOP[i];
    write_fmt(ch, "(12X,1P,E10.3,17X,1P,E10.3)", {depth, ep.SIGV[i]});
}

void write_coefficient_heading(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'* ACTIVE AND PASSIVE EARTH PRESSURE COEFFICIENT  *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch,
              "(6X,'  LAYER         ACTIVE EARTH     PASSIVE EARTH(*)','  OPTIONAL EARTH(**)')");
    write_fmt(ch, "(6X,'   NO.          COEFFICIENT       COEFFICIENT    ','   COEFFICIENT  ')");
}

void write_coefficient_row(int ch, int i, double ka) {
    const Epcom& ep = EPCOM;
    // ka is an argument, not an EPCOM value, so it must belong to the same sub-layer i as KP and
    // KOPT. It is printed even where KOPT is set.
    write_fmt(ch, "(10X,I2,9X,1P,E10.3,8X,1P,E10.3,8X,1P,E10.3)", {i, ka, ep.KP[i], ep.KOPT[i]});
}

void write_coefficient_notes(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'NOTES:')");
    write_fmt(ch, "(6X,'(*)  PASSIVE EARTH COEFFICIENT IS PRINTED ONLY FOR ','REFERENCE, ')");
    write_fmt(ch, "(6X,'     IT IS NOT USED FOR ANALYSIS')");
    write_fmt(ch, "(6X,'(**) OPTIONAL EARTH COEFFICIENT IS USED TO ESTIMATE',' ACTIVE PRESSURE ')");
    write_fmt(ch, "(6X,'     IF IT IS DIFFERENT THAN ZERO')");
}

void write_coefficient_without_value(int ch, int i, double phi, double betab) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- THE ACTIVE EARTH PRESSURE COEFFICIENT OF SUB-LAYER ',I2,"
              "' HAS NO REAL VALUE')",
              {i});
    // Both angles are printed as passed, so a caller that works in radians must hand over the
    // values in degrees.
    write_fmt(ch, "('     FRICTION ANGLE (DEGREES)     = ',1P,E10.3)", {phi});
    write_fmt(ch, "('     BACKFILL SLOPE (DEGREES)     = ',1P,E10.3)", {betab});
}

void write_slope_warning(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('**** WARNING ******')");
    write_fmt(ch,
              "('THE BACKFILL SLOPE ANGLE SHOULD BE LESS THAN THE ''INTERNAL FRICTION ANGLE OF "
              "SAND.')");
}

}  // namespace korvan

/*
 * Writes the active and water force tables, a heading and then one row per call, so the caller
 * loops over the sub-layers. Rows take their values from the shared EPCOM, which must already hold
 * the forces and depths for index i. Depths go through table_depth, while forces are not rescaled.
 */
#include "earth_pressure/report/force_tables.h"

#include "engine/records/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"

namespace korvan {

namespace {

// A depth of the force tables: feet in English units.
double table_depth(double z) {
    return CONTROL.IUNITS == 1 ? z / 12.0 : z;
}

}  // namespace

void write_active_force_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*      ACTIVE EARTH PRESSURE OF EACH LAYER       *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,' LAYER     PA1     Z1        PA2     Z2        PA3     Z3','        PA4')");
    const auto depth = u.UDEPTH2.first(3);
    // The bracketed group repeats three times for a force label and its depth label, and the
    // fourth force stands without a depth, so the list needs 3 x 4 + 3 = 15 values in this order.
    write_fmt(ch, "(6X,'  NO',4X,3(A4,A1,A2,4X,A3,4X),A4,A1,A2)",
              {u.UFRC4, u.USLASH, u.ULEN2, depth, u.UFRC4, u.USLASH, u.ULEN2, depth, u.UFRC4,
               u.USLASH, u.ULEN2, depth, u.UFRC4, u.USLASH, u.ULEN2});
}

void write_active_force_row(int ch, int i) {
    const Epcom& ep = EPCOM;
    write_fmt(ch, "(6X,I4,3(1X,F10.2,1X,F6.2),1X,F10.2)",
              {i, ep.PA1[i], table_depth(ep.Z1[i]), ep.PA2[i], table_depth(ep.Z2[i]), ep.PA3[i],
               table_depth(ep.Z3[i]), ep.PA4[i]});
}

void write_water_force_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "(6X,'*      ACTIVE WATER PRESSURE OF EACH LAYER       *')");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,' LAYER    PW1     Z1       PW2      Z2                ')");
    const auto depth = u.UDEPTH2.first(3);
    write_fmt(ch, "(6X,'  NO',4X,A4,A1,A2,2X,A3,5X,A4,A1,A2,3X,A3)",
              {u.UFRC4, u.USLASH, u.ULEN2, depth, u.UFRC4, u.USLASH, u.ULEN2, depth});
    write_fmt(ch, "()");
}

void write_water_force_row(int ch, int i) {
    const Epcom& ep = EPCOM;
    // The minus signs turn stored negative water forces positive: a PW1 of -120 prints as 120.00.
    // Z1 and Z2 are the same depths the active row prints.
    write_fmt(ch, "(6X,I2,2(1X,F10.2,1X,F6.2))",
              {i, -ep.PW1[i], table_depth(ep.Z1[i]), -ep.PW2[i], table_depth(ep.Z2[i])});
}

void write_net_force_warning(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'Net active pressure is negative.')");
    write_fmt(ch, "()");
}

}  // namespace korvan

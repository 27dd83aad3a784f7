/*
 * Prints the input back in three framed sections: wall, surcharges and soil. Values come from the
 * globals EPCOM, SOIL_LAYERS, SURCH_TABLE, WALL and CONTROL, so these must be filled first,
 * including the EPCOM fields that take_soil_record sets and the split into sub-layers. Depths are
 * converted to feet in English units, while widths and surcharge distances stay in the input
 * length unit.
 */
#include "earth_pressure/report/input_echo.h"

#include <string_view>

#include "earth_pressure/report/depth_line.h"
#include "engine/records/text_records.h"
#include "include/epcom.h"
#include "include/problem.h"
#include "include/soil_layers.h"

namespace korvan {

namespace {

// title_layout is a complete layout, not bare text; its title needs 50 characters, with its own
// asterisks, to line up with the frame.
void write_framed_title(int ch, std::string_view title_layout) {
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, title_layout);
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
}

}  // namespace

void write_wall_information(int ch) {
    const Epcom& ep = EPCOM;
    const SoilLayers& s = SOIL_LAYERS;
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_framed_title(ch, "(6X,'*                WALL INFORMATION                *')");
    write_fmt(ch, "()");
    write_depth_line(ch, "(6X,'FREE HEIGHT OF WALL                    = ',1P,E10.3,A3)", ep.H);
    // The widths go straight to write_fmt, so unlike the depths around them they stay in inches in
    // English units: 36 in prints as 3.600E+01.
    write_fmt(ch, "(6X,'WIDTH FOR EARTH PRESSURE, WA           = ',1P,E10.3,A3)", {s.WA, u.ULEN3});
    write_fmt(ch, "(6X,'WIDTH FOR SOIL RESISTANCE, WP          = ',1P,E10.3,A3)", {s.WP, u.ULEN3});
    write_depth_line(ch, "(6X,'DEPTH TO THE WATER TABLE AT BACKFILL   = ',1P,E10.3,A3)", ep.ZWB);
    write_depth_line(ch, "(6X,'DEPTH TO THE WATER TABLE AT EXCAVATION = ',1P,E10.3,A3)", s.ZWE);
    write_fmt(ch, "(6X,'UNIT WEIGHT OF WATER                   = ',1P,E10.3,A4,A1,A2,A2,A1)",
              {ep.GAMW, u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTHREE});
    write_fmt(ch, "(6X,'SLOPE OF THE BACKFILL (deg.)           = ',1P,E10.3)", {s.BETAB});
    write_fmt(ch, "(6X,'SLOPE OF THE EXCAVATION GROUND (deg.)  = ',1P,E10.3)", {s.BETAE});
    write_fmt(ch, "(6X,'MODIFICATION FOR ACTIVE EARTH PRESSURE = ',1P,E10.3)", {s.FMOD});
    write_fmt(ch, "()");
    if (WALL.IADJEI > 0) write_fmt(ch, "(6X,'* ADJUST SECTION PROPERTIES BASED ON WA=WP')");
}

void write_surcharge_heading(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_framed_title(ch, "(6X,'*              SURCHARGE INFORMATION             *')");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'UNIFORM SURFACE PRESSURE     =',1P,E10.3,A4,A1,A2,A2,A1)",
              {EPCOM.QU, u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTWO});
}

void write_surcharge_row(int ch, int j) {
    const SurchTable& t = SURCH_TABLE;
    const UnitLabels& u = UNIT_LABELS;
    const int type = t.ISTYPE[j];
    // Leaving before the first blank line keeps a skipped surcharge from opening a gap in the
    // report; its number j is then simply absent.
    if (type < 1 || type > 3) return;
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,'SURCHARGE LOADING NO.        = ',I10)", {j});
    if (type == 1) {
        // Without 1P the mantissa starts with 0, so a load of 250 shows as 0.250E+03 here, against
        // 2.500E+02 in the uniform pressure line.
        write_fmt(ch, "(6X,'POINT LOAD                   = ',E10.3,A4)", {t.SQ[j], u.UFRC4});
    } else if (type == 2) {
        write_fmt(ch, "(6X,'LINE LOAD                    = ',E10.3,A4,A1,A2)",
                  {t.SQ[j], u.UFRC4, u.USLASH, u.ULEN2});
    } else {
        write_fmt(ch, "(6X,'STRIP LOAD                   = ',E10.3,A4,A1,A2,A2,A1)",
                  {t.SQ[j], u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTWO});
        write_fmt(ch, "(6X,'WIDTH OF THE STRIP LOAD      = ',E10.3,A3)", {t.SB[j], u.ULEN3});
    }
    write_fmt(ch, "(6X,'HORIZONTAL DISTANCE BETWEEN  = ',E10.3,A3)", {t.SX[j], u.ULEN3});
    // The label runs on from the line above; for a strip the distance SX is to the middle of its
    // width, not its edge.
    if (type == 3) {
        write_fmt(ch, "(6X,'WALL AND MIDDLE OF STRIP WIDTH          ')");
    } else {
        write_fmt(ch, "(6X,'THE WALL AND SURCHARGE         ')");
    }
    write_fmt(ch, "(6X,'VERTICAL DISTANCE BETWEEN    = ',E10.3,A3)", {t.SZ[j], u.ULEN3});
    write_fmt(ch, "(6X,'THE WALL AND SURCHARGE         ')");
    write_fmt(ch, "(6X,'FACTOR FOR SURCHARGE LOAD    = ',E10.3)", {t.SFAC[j]});
    write_fmt(ch, "()");
}

void write_soil_information(int ch) {
    const Epcom& ep = EPCOM;
    const int units = CONTROL.IUNITS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_framed_title(ch, "(6X,'*                SOIL INFORMATION                *')");
    // The frame is already out by now, so an unknown unit code leaves the title with no table
    // under it.
    if (units != 1 && units != 2) return;
    write_fmt(ch, "()");
    write_fmt(ch, "(7X,'         TOTAL   COHESION/       TOTAL UNIT')");
    write_fmt(ch, "(7X,'LAYER  THICKNESS STRENGTH    PHI   WEIGHT   DRAINED  ZTOP')");
    if (units == 1) {
        write_fmt(ch, "(7X,'NO.',6X,'FT',8X,'PSI',7X,'DEG',5X,'PCI',5X,'T OR F',3X,'FT')");
    } else {
        write_fmt(ch, "(7X,'NO.',6X,' M',8X,'kPa',7X,'DEG',3X,'kN/M^3',4X,'T OR F',3X,' M')");
    }
    // One statement whose layout repeats for every sub-layer.
    constexpr std::string_view row = "(7X,I3,F9.1,F10.1,F10.1,F9.3,5X,L1,F10.2)";
    // With no sub-layers the layout is still written once, with an empty value list.
    if (ep.NL <= 0) write_fmt(ch, row);
    for (int i = 1; i <= ep.NL; ++i) {
        // English thicknesses and depths in feet.
        const double thick = units == 1 ? ep.THICK[i] / 12.0 : ep.THICK[i];
        const double ztop = units == 1 ? ep.ZTOP[i] / 12.0 : ep.ZTOP[i];
        // Cohesion and unit weight print as stored, in psi and pci for English units; only lengths
        // are divided, so 120 in shows as 10.0 ft.
        write_fmt(ch, row,
                  {i, thick, ep.C[i], ep.PHI[i], ep.GAM[i], Value::logical(ep.DRAINED[i]), ztop});
    }
}

}  // namespace korvan

/*
 * Prints the anchor input back on channel ch as framed tables, one for tie-backs and one for
 * struts and rakers, plus a wale note and an error message. Values come from the shared
 * ANCHOR_TABLE and unit names from UNIT_LABELS, so both must be filled before a table is written.
 * Tie-backs are read by their own number, struts through strut_entry.
 */
#include "engine/report/anchor_echo.h"

#include "engine/records/text_records.h"
#include "include/anchors.h"
#include "include/problem.h"

namespace korvan {

namespace {

// The title is itself passed as the format, so it must be a complete parenthesised layout with its
// own 6X indent to line up with the rows of stars.
void write_frame(int ch, const char* title_layout) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, title_layout);
    write_fmt(ch, "(6X,50('*'))");
    write_fmt(ch, "()");
}

}  // namespace

void write_tieback_data(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    const AnchorTable& a = ANCHOR_TABLE;
    const auto d2 = u.UDEPTH2.first(2);
    write_frame(ch, "(6X,'*                  TIE BACK DATA                 *')");
    write_fmt(ch,
              "(6X,'   DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.  ',"
              "'  ANCHOR  PRESTRESS.')");
    write_fmt(ch,
              "(6X,'                      MODULUS    LENGTH    ANGLE   ',"
              "' SPACING    FORCE')");
    // Items are taken by the A fields in order: depth, area (3 items), modulus (5), length,
    // spacing, force. DEG is a literal and uses none, so the 12 A fields must match the 12 items.
    write_fmt(
        ch, "(10X,A,7X,A,A,A,2X,A,A,A,A,A,5X,A,7X,'DEG',7X,A,6X,A)",
        {d2, u.ULEN2, u.UPOW, u.UTWO, u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, d2, d2, u.UFRC4});
    for (int j = 1; j <= tieback_count(); ++j) {
        write_fmt(
            ch, "(6X,1P,7E10.3)",
            {a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j], a.APRES[j]});
    }
}

void write_strut_data(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    const AnchorTable& a = ANCHOR_TABLE;
    const auto d2 = u.UDEPTH2.first(2);
    write_frame(ch, "(6X,'*               STRUT/RAKER DATA                 *')");
    write_fmt(ch, "(6X,'   DEPTH      AREA    ELASTIC   UNBONDED   HORIZ.  ','  ANCHOR  ')");
    write_fmt(ch, "(6X,'                      MODULUS    LENGTH    ANGLE   ',' SPACING  ')");
    write_fmt(ch, "(10X,A,7X,A,A,A,2X,A,A,A,A,A,5X,A,7X,'DEG',7X,A)",
              {d2, u.ULEN2, u.UPOW, u.UTWO, u.UFRC4, u.USLASH, u.ULEN2, u.UPOW, u.UTWO, d2, d2});
    // k counts struts from 1 while j is the table entry: with 3 tie-backs, strut 1 is entry 4.
    // Struts have no prestress column.
    for (int k = 1; k <= strut_count(); ++k) {
        const int j = strut_entry(k);
        write_fmt(ch, "(6X,1P,6E10.3)",
                  {a.ADEPTH[j], a.AAREA[j], a.AMOD[j], a.ALEN[j], a.AANGLE[j], a.ASPAC[j]});
    }
}

void write_wale_note(int ch, int iwalesup) {
    write_list(ch);
    // Any value other than 1 prints the continuous note.
    if (iwalesup == 1) {
        write_fmt(ch, "(6X,'* CONSIDER WALES AS SIMPLY SUPPORTED')");
    } else {
        write_fmt(ch, "(6X,'* CONSIDER WALES AS CONTINUOUS SPAN ')");
    }
}

void write_anchor_off_wall(int ch, bool is_strut, int number, int station) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // I11 has room for any 32-bit station, down to -2147483648. This only writes the message;
    // ending the run is left to the caller.
    write_fmt(ch, "('     ERROR STOP -- ',A,I3,' AT STATION ',I11,' OUTSIDE STATIONS 0 TO ',I4)",
              {is_strut ? "STRUT/RAKER" : "TIE BACK", number, station, WALL.NINCR});
}

}  // namespace korvan

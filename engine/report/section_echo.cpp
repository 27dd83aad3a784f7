/*
 * Echoes the wall sections and cross-section properties to the report and words the errors for bad
 * section numbers. Headings use write_fmt, while table rows are built up piece by piece with the
 * line helpers and finished by ENDLN, so each row needs its own ENDLN. Section tables are indexed
 * from 1. The error functions write their message and return; stopping is up to the caller.
 */
#include "engine/report/section_echo.h"

#include "engine/records/text_records.h"
#include "engine/report/line_helpers.h"
#include "include/problem.h"

namespace korvan {

void write_wall_sections(int ch, const WallSections& ws, int nsect) {
    const std::string_view depth = UNIT_LABELS.UDEPTH2.first(2);
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'* WALL SECTIONS *')");
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'  SECT',9X,' TOP ',7X,'BOTTOM',5X,'SECTION')");
    write_fmt(ch, "(21X,A2,12X,A2)", {depth, depth});
    // ISEC is printed as held and not used as an index, so a bad cross-section number can still be
    // echoed here.
    for (int c = 1; c <= nsect; ++c) {
        WRBLNK(ch, 5);
        WRINT(ch, 5, c);
        WRBLNK(ch, 1);
        WRNUM(ch, 14, 5, ws.XTOP[c]);
        WRNUM(ch, 14, 5, ws.XBOT[c]);
        WRBLNK(ch, 3);
        WRINT(ch, 5, ws.ISEC[c]);
        ENDLN(ch);
    }
    ENDLN(ch);
}

void write_section_properties(int ch, const SectionTables& t, int ncs) {
    const std::string_view dim = UNIT_LABELS.USEC2.view();
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'* CROSS SECTIONS PROPERTIES *')");
    // Each table, heading included, depends on its count in SectionTables, while its rows are
    // picked by IPROP. The counts must therefore agree with the header rows.
    if (t.NUM_ELASTIC > 0) {
        write_fmt(ch, "()");
        write_fmt(ch, "(5X,'         ELASTIC SECTIONS         ')");
        write_fmt(ch, "()");
        write_fmt(ch, "(5X,'  SECT',11X,'DIAM,',A2,5X,'  I,',A2,A2,A1)",
                  {dim, dim, UNIT_LABELS.UPOW, UNIT_LABELS.UFOUR});
        for (int i = 1; i <= ncs; ++i) {
            // IPROP 0 selects the elastic table and 1 the nonlinear one; a section with another
            // value is listed in neither. Rows keep their cross-section number i, so the printed
            // numbers may have gaps.
            if (t.SECHDR[i][SECHDR_COL::IPROP] != 0) continue;
            const int taper = t.SECHDR[i][SECHDR_COL::ITAPER];
            WRBLNK(ch, 5);
            WRINT(ch, 5, i);
            WRBLNK(ch, 1);
            if (taper == 0) {
                // Five blanks take the place of blank, "TOP" and blank in the other branch, which
                // keeps the diameters of plain and tapered sections in one column.
                WRBLNK(ch, 5);
            } else {
                WRBLNK(ch, 1);
                WRCHR(ch, "TOP");
                WRBLNK(ch, 1);
            }
            // Moments of inertia as entered, without the SI conversion.
            WRNUM(ch, 14, 5, t.SECPROP[i][1]);
            WRNUM(ch, 14, 5, t.SECPROP[i][12]);
            ENDLN(ch);
            // A tapered section gets a second row for its bottom end. Its values sit 18 places
            // after those of the top: diameter at 1 and 19, moment of inertia at 12 and 30.
            if (taper > 0) {
                // Twelve blanks are the 5 + 5 + 1 + 1 columns before "TOP", so "BOT" lands right
                // under it.
                WRBLNK(ch, 12);
                WRCHR(ch, "BOT");
                WRBLNK(ch, 1);
                WRNUM(ch, 14, 5, t.SECPROP[i][19]);
                WRNUM(ch, 14, 5, t.SECPROP[i][30]);
                ENDLN(ch);
            }
        }
    }
    if (t.NUM_NONLINEAR > 0) {
        write_fmt(ch, "()");
        write_fmt(ch, "(5X,'         NONLINEAR SECTIONS       ')");
        write_fmt(ch, "()");
        write_fmt(ch, "(5X,'  SECT',11X,'DIAM,',A2,5X)", {dim});
        for (int i = 1; i <= ncs; ++i) {
            if (t.SECHDR[i][SECHDR_COL::IPROP] != 1) continue;
            WRBLNK(ch, 5);
            WRINT(ch, 5, i);
            // Six blanks equal the 1 + 5 of an untapered elastic row, so diameters line up across
            // both tables.
            WRBLNK(ch, 6);
            WRNUM(ch, 14, 5, t.SECPROP[i][1]);
            ENDLN(ch);
        }
    }
}

void write_section_beyond_stiffness_rows(int ch, int i) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ERROR STOP -- ELASTIC CROSS SECTION NUMBER ',I6,' ABOVE ',I2)",
              {i, MAX_SECEI});
}

// For a number outside the cross-section tables as a whole; a number inside them that lacks
// elastic properties has its own message below.
void write_wall_section_number_error(int ch, int c, int isec) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     ERROR STOP -- WALL SECTION ',I2,' USES CROSS SECTION ',I6,"
              "', NOT 1 TO ',I3)",
              {c, isec, MAX_CROSS_SECTIONS});
}

void write_wall_section_without_stiffness_row(int ch, int c, int isec) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    // The upper row number comes from MAX_SECEI, so the text follows a change of that limit as
    // long as it fits two digits.
    write_fmt(ch,
              "('     ERROR STOP -- WALL SECTION ',I3,' USES CROSS SECTION ',I6,"
              "', WHICH HAS NO ROW OF ELASTIC PROPERTIES (ROWS 1 TO ',I2,')')",
              {c, isec, MAX_SECEI});
}

}  // namespace korvan

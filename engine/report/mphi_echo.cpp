/*
 * Prints moment-curvature sets to a report channel. The two table writers decide which sets
 * appear, copy the points of each into a vector and hand that to write_set_block, which alone
 * knows the layout. Its heading goes out as whole records, its rows field by field, each row
 * staying open until ENDLN. The unit names come from the shared UNIT_LABELS, which must be filled
 * before a set is written.
 */
#include "engine/report/mphi_echo.h"

#include "engine/records/text_records.h"
#include "engine/report/line_helpers.h"
#include "include/problem.h"

namespace korvan {

namespace {

// Points and sets both count from 1, with the point as the first index. The stored count is
// limited to the table's room, so an oversized UNPT cannot lead the loop past the last row.
std::vector<SetPoint> user_set_points(const UserMomentCurvature& u, int k) {
    std::vector<SetPoint> points;
    const int npt = within_room(u.UNPT[k], MAX_USER_POINTS);
    for (int p = 1; p <= npt; ++p) points.push_back({u.UMOM[p][k], u.UCUR[p][k]});
    return points;
}

// Here the point is the last index, after section and set, the reverse of the user tables.
std::vector<SetPoint> section_set_points(const SectionMomentCurvature& s, int i, int m) {
    std::vector<SetPoint> points;
    const int npt = within_room(s.NPT[i][m], MAX_SET_POINTS);
    for (int p = 1; p <= npt; ++p) points.push_back({s.MOM[i][m][p], s.CUR[i][m][p]});
    return points;
}

}  // namespace

void write_set_block(int ch, int number, double thrust, const std::vector<SetPoint>& points) {
    const UnitLabels& l = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'   SET          =  ',I5)", {number});
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'   AXIAL THRUST =  ',F10.4,2X,A4)", {thrust, l.UFRC4});
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'   N  ',9X,' CURVATURE ',7X,' MOMENT ',7X,'   EI   ')");
    // The five labels fill the A fields in order: curvature per length, moment as force-length, EI
    // as force-length squared.
    write_fmt(ch, "(22X,'RAD/',A2,9X,A4,'-',A2,9X,A4,'-',A2,'**2')",
              {l.ULEN2, l.UFRC4, l.ULEN2, l.UFRC4, l.ULEN2});
    int p = 0;
    for (const SetPoint& point : points) {
        ++p;
        const double m = point.moment;
        const double phi = point.curvature;
        WRBLNK(ch, 5);
        WRINT(ch, 5, p);
        WRBLNK(ch, 4);
        WRNUM(ch, 14, 5, phi);
        WRBLNK(ch, 4);
        WRNUM(ch, 14, 5, m);
        WRBLNK(ch, 4);
        // The secant stiffness exists only for a positive curvature.
        if (phi > 0.0) WRNUM(ch, 14, 5, m / phi);
        // Must run for each row, also when EI was left out; such a row ends in five blanks, four
        // from WRBLNK and one from here.
        ENDLN(ch);
    }
}

void write_user_sets(int ch, const UserMomentCurvature& u, int nudei, const SectionTables& t) {
    if (nudei <= 0) return;
    if (t.NUM_NL_USER > 0) {
        write_fmt(ch, "()");
        write_fmt(ch, "(5X,'* USER DEFINED NONLINEAR EI *')");
        // Every set read with this problem, so that the echo restates the input whole.
        for (int k = 1; k <= nudei; ++k) write_set_block(ch, k, u.UTHR[k], user_set_points(u, k));
    }
    ENDLN(ch);
}

void write_section_sets(int ch, const SectionMomentCurvature& s, const SectionTables& t, int ncs) {
    if (t.NUM_NL_OTHER <= 0) return;
    write_fmt(ch, "()");
    write_fmt(ch, "(5X,'* INTERNALLY GENERATED NONLINEAR EI *')");
    for (int i = 1; i <= ncs; ++i) {
        if (t.SECHDR[i][SECHDR_COL::IPROP] != 1 || t.NLSECI[i][NLSECI_COL::NLTYPE] == 10) continue;
        // The block carries the section number, not a running count: with types 2, 10 and 4 in
        // sections 1 to 3, the blocks are numbered 1 and 3.
        write_set_block(ch, i, s.THR[i][1], section_set_points(s, i, 1));
    }
    ENDLN(ch);
}

void write_user_set_number_error(int ch, int i, int k) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(
        ch,
        "('     ERROR STOP -- CROSS SECTION ',I3,' USES NONLINEAR EI SET ',I6,', NOT 1 TO ',I2)",
        {i, k, MAX_USER_SETS});
}

}  // namespace korvan

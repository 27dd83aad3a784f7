/*
 * Writes the computed anchor forces, and the wale results when wales are present, to the report
 * channel. write_anchor_results chooses the tables, and the others print headings and then one row
 * per anchor. All rows are read from the shared ANCHOR_TABLE, where tie-backs come first and
 * struts follow, so the forces and wale values must be stored there beforehand.
 */
#include "engine/report/anchor_result_tables.h"

#include "engine/records/text_records.h"
#include "include/anchors.h"
#include "include/problem.h"

namespace korvan {

namespace {

// One row of a force table: the anchor's number, station, depth as entered, and its horizontal
// force, axial force and force per anchor.
void write_force_row(int ch, int number, int j) {
    const AnchorTable& a = ANCHOR_TABLE;
    // The printed number and the table index j are separate because struts are numbered from 1
    // again in their own table.
    write_fmt(ch, "(1X,I5,2X,I5,2X,1P,E12.3,3(2X,1P,E15.4))",
              {number, a.STA[j], a.ADEPTH[j], a.HFORCE[j], a.AXFORCE[j], a.FORCE_EACH[j]});
}

// "TIE BACK RESULTS": tie-backs 1..NTIEB.
void write_tieback_results(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     TIE BACK RESULTS')");
    write_fmt(ch, "('     ----------------')");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     N     STA         X       ',"
              "' HOR.FORCE/STA.     FORCE/STA.     FORCE/TIE BACK')");
    write_fmt(ch, "(21X,A,12X,A,15X,A,15X,A)", {u.UDEPTH1.first(3), u.UFRC3, u.UFRC3, u.UFRC3});
    write_fmt(ch,
              "('   -----  -----    --------    ',"
              "' --------------   --------------   --------------')");
    // For tie-backs the printed number and the table index are the same.
    for (int j = 1; j <= tieback_count(); ++j) write_force_row(ch, j, j);
}

// "STRUT/RAKER RESULTS": struts 1..NSTRUT, entries NTIEB+1.. of ANCHOR_TABLE.
void write_strut_results(int ch) {
    const UnitLabels& u = UNIT_LABELS;
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     STRUT/RAKER RESULTS')");
    write_fmt(ch, "('     ------------------')");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     N     STA         X       ',"
              "' HOR.FORCE/STA.     FORCE/STA.      FORCE/STRUT')");
    write_fmt(ch, "(21X,A,13X,A,14X,A,14X,A)", {u.UDEPTH1.first(3), u.UFRC3, u.UFRC3, u.UFRC3});
    write_fmt(ch,
              "('   -----  -----    --------    ',"
              "' --------------   --------------   --------------')");
    // With 3 tie-backs, strut 1 is printed as 1 but read from entry 4.
    for (int k = 1; k <= strut_count(); ++k) write_force_row(ch, k, strut_entry(k));
}

}  // namespace

// Prints wale rows for count consecutive table entries starting at index first, numbered from 1
// whatever first is. A count of zero would leave the headings without rows.
void write_wale_results(int ch, int first, int count) {
    const UnitLabels& u = UNIT_LABELS;
    const AnchorTable& a = ANCHOR_TABLE;
    const auto d3 = u.UDEPTH1.first(3);
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     WALES RESULTS')");
    write_fmt(ch, "('     -------------')");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('     N       TYPE               X          ',"
              "' ANCHOR SPA.     HORIZ. REACT.       EQ. DL      ','   MAX. MOMENT')");
    // Seven labels fill the seven A fields; the literals '/' and '-' join the last four into force
    // per length for the load and force-length for the moment.
    write_fmt(ch, "(30X,A,14X,A,15X,A,12X,A,'/',A,10X,A,'-',A)",
              {d3, d3, u.UFRC3, u.UFRC3, d3, u.UFRC3, d3});
    write_fmt(ch,
              "('   -----  -----------    --------------   ',"
              "'--------------   --------------   --------------   ','--------------')");
    for (int n = 1; n <= count; ++n) {
        // With first = 4, row n = 2 reads entry 5.
        const int j = first + n - 1;
        // Both names are 11 characters long, the second padded with a blank, because a plain A
        // field is as wide as its item and the columns after it would otherwise shift.
        const char* type = a.WALE_TYPE[j] == 1 ? "SIMPLY SUP." : "CONTINUOUS ";
        write_fmt(
            ch, "(1X,I5,4X,A,4X,1P,E12.3,4(2X,1P,E15.4))",
            {n, type, a.ADEPTH[j], a.ASPAC[j], a.WALE_REACT[j], a.WALE_LOAD[j], a.WALE_MOM[j]});
    }
}

// Each kind of anchor gets its force table followed directly by its own wale table, tie-backs
// before struts. A kind with no anchors is left out with its headings, and with no anchors at all
// nothing is written.
void write_anchor_results() {
    const int ntieb = tieback_count();
    const int nstrut = strut_count();
    if (ntieb == 0 && nstrut == 0) return;
    const bool wales = CONTROL.NWALES > 0;
    if (ntieb > 0) {
        write_tieback_results(CH_REPORT);
        if (wales) write_wale_results(CH_REPORT, 1, ntieb);
    }
    if (nstrut > 0) {
        write_strut_results(CH_REPORT);
        // Passing only the first entry relies on the struts standing in consecutive entries, since
        // the rows step through the table by one.
        if (wales) write_wale_results(CH_REPORT, strut_entry(1), nstrut);
    }
}

}  // namespace korvan

/*
 * Writes the heading and rows of the iteration table; the sink writes a row and then sends the
 * channel's records on.
 */
#include "engine/report/iteration_monitor.h"

#include "engine/records/text_records.h"

namespace korvan {

void write_monitor_header(int ch) {
    write_fmt(ch, "()");
    write_fmt(ch, "()");
    write_fmt(ch, "('     ITERATION MONITORING')");
    write_fmt(ch, "('     --------------------')");
    write_fmt(ch, "()");
    write_fmt(ch,
              "('    ITER     NODES      MAX. CHANGE     DEF.  ',"
              "'      DEF.        DEF.        DEF. ')");
    write_fmt(ch,
              "('            EXC. TOL.    DEFLECTION    NODE 0 ',"
              "'     NODE 1      NODE 2      NODE 3')");
    write_fmt(ch,
              "('    ----    ---------   -----------    ------ ',"
              "'     ------      ------      ------')");
}

void write_monitor_row(int ch, const MonitorRow& row) {
    const double* d = row.DEFL;
    // The five real fields take the largest change and four deflections, so DEFL needs at least
    // four values. They start after 3 + 4 + 6 + 4 + 6 = 23 columns.
    static const KeptLayout layout("(3X,I4,6X,I4,6X,1P,5E12.3)");
    write_fmt(ch, layout, {row.ITER, row.NCHANGE, row.MAXCHANGE, d[0], d[1], d[2], d[3]});
}

void MonitorFile::take(const MonitorRow& row) {
    write_monitor_row(ch_, row);
    send_records(ch_);
}

}  // namespace korvan

// The iteration monitoring table of the monitor file: its heading and one row per iteration.
#pragma once

#include "include/solution.h"

namespace korvan {

// Two empty records, the title "ITERATION MONITORING" and the three header lines.
void write_monitor_header(int ch);
// One iteration: its number, the stations changed by more than the tolerance, the largest
// change and the deflections of stations 0 to 3.
void write_monitor_row(int ch, const MonitorRow& row);

// The monitor file as the iteration's sink: every row written as it comes and handed to the
// file at once (one write per iteration), so that the file, which is there to follow a run,
// shows each iteration while the next one goes.
class MonitorFile final : public MonitorSink {
  public:
    explicit MonitorFile(int ch) : ch_(ch) {}
    void take(const MonitorRow& row) override;

  private:
    int ch_;
};

}  // namespace korvan

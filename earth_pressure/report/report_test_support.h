// The report lines that a writer of the earth-pressure generator leaves, for its tests.
#pragma once

#include "engine/records/test_channel_files.h"
#include "include/problem.h"
#include "include/unit_labels.h"

namespace korvan::testing_report {

// The lines that write() leaves in a report of its own, under the unit labels of iunits (1
// English, 2 SI).
template <typename Write>
testing_files::Lines written(int iunits, Write write) {
    CONTROL = Control{};
    CONTROL.IUNITS = iunits;
    SETUNITS(iunits == 1 ? 1 : -1);  // the label switch: English above 0, SI below
    testing_files::ChannelFiles files;
    write();
    return files.report();
}

}  // namespace korvan::testing_report

// Readers of Table 4 as the input gives it: the load rows (record I9) and the stiffness rows
// (record I10) into LAST_TABLE_ROW, with the counts of both lists.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/station_table.h"

namespace korvan {

// Record I9: the load count into NLOAD. BeyondRoom (the count not stored) for more rows than
// the couple table holds.
Found read_load_count();
// Record I9, one load row: IC FROM TO Q T P.
void read_load_row(LastTableRow& row);

// Record I10: the stiffness count into NSTIFF. BeyondRoom (the count not stored) for more rows
// than the restraint table holds, or for more tie-backs and struts together than the anchor
// table holds.
Found read_stiffness_count();
// Record I10, stiffness row r: FROM TO IC S R, kept in RESTRAINT_TABLE(r) as well. A stiffness
// row carries no load: Q = 0.
void read_stiffness_row(LastTableRow& row, RestraintTable& t, int r);

}  // namespace korvan

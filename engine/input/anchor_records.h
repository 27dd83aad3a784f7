// Readers of the anchor records: the tie-back and strut rows of record I10 and the wale records
// I11.
#pragma once

#include "engine/input/reader_findings.h"
#include "include/anchors.h"

namespace korvan {

// Record I10, one tie-back or strut row (is_strut) into entry j of the anchor table, as entered
// (a strut has no prestress).
void read_anchor_row(AnchorTable& a, int j, bool is_strut);

// Record I11: the wale count and the wale records. BeyondRoom (the count not stored, no record
// read) for more records than the table holds.
Found read_wale_records(WaleTable& w);

}  // namespace korvan

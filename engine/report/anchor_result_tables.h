// The report tables of the anchor forces and of the wales, from ANCHOR_TABLE.
#pragma once

namespace korvan {

// "WALES RESULTS" for count anchors from entry first on, numbered 1..count.
void write_wale_results(int ch, int first, int count);

// "TIE BACK RESULTS", the tie-backs' "WALES RESULTS", "STRUT/RAKER RESULTS" and the struts'
// "WALES RESULTS", each when its count is positive (the wale tables also need wales), from the
// results that ANCHOR_TABLE holds. Nothing when the problem has no anchor.
void write_anchor_results();

}  // namespace korvan

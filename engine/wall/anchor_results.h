// The anchor forces and the wale results after a solution, and their report tables.
#pragma once

namespace korvan {

// From the deflections w (indexed by slot, as DEFL_HISTORY.W), the horizontal force, the axial
// force and the force per anchor of every tie-back and strut of the problem, and with wales the
// reaction, distributed load and moment of the wale under each, into ANCHOR_TABLE.
void compute_anchor_results(const double* w);

// Computes the results from the final deflections and writes "TIE BACK RESULTS", the tie-backs'
// "WALES RESULTS", "STRUT/RAKER RESULTS" and the struts' "WALES RESULTS", each when its count is
// positive (the wale tables also need wales). Nothing when the problem has no anchor.
void write_anchor_results();

}  // namespace korvan

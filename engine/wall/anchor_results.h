// The anchor forces and the wale results after a solution.
#pragma once

namespace korvan {

// From the deflections w (indexed by slot, as DEFL_HISTORY.W), the horizontal force, the axial
// force and the force per anchor of every tie-back and strut of the problem, and with wales the
// reaction, distributed load and moment of the wale under each, into ANCHOR_TABLE.
void compute_anchor_results(const double* w);

}  // namespace korvan

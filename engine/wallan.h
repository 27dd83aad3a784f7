// The main routine behind the entry point: one whole analysis of the problems of the input data
// file named in "NAMES.dat".
#pragma once

namespace korvan {

void WALLAN();

}  // namespace korvan

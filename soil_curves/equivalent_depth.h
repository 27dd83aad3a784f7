// The equivalent depth of a p-y layer below the first: the depth at which a uniform deposit of
// the layer's soil would have offered, from its surface down, the resistance that the layers
// above it offer (their sums PU_INTEGRAL). The models of layers below the first measure the
// resistance depth of their stations from it.
#pragma once

namespace korvan {

// EQ_DEPTH(k) from PU_INTEGRAL(1..k-1), the type of layer k and the values that its model has
// just stored in STATION_SOIL for the layer's first station on the excavation side. Called by the
// model of layer k at that station.
void EQDEPTH(const int& k);

}  // namespace korvan

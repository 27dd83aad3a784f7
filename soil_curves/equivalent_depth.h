// The equivalent depth of a p-y layer below the first: the depth at which a uniform deposit of
// the layer's soil would have offered, from its surface down, the resistance that the layers
// above it offer (their sums PU_INTEGRAL). The models of layers below the first measure the
// resistance depth of their stations from it.
#pragma once

namespace korvan {

// EQ_DEPTH(k) from PU_INTEGRAL(1..k-1), the type of layer k and the values of the layer's first
// station on the excavation side in STATION_SOIL, stored once its model has taken them. Called
// at that station, before the model forms the curve (station_curve.h), for the models that
// measure their depths from it.
void EQDEPTH(const int& k);

}  // namespace korvan

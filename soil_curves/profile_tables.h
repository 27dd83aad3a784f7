// Building the soil profile tables of the p-y generator from SOIL_LAYERS, and the assignment of
// the stations to the p-y layers.
#pragma once

namespace korvan {

// The input layers that the tables would take, with the station offset d: from the first whose
// bottom lies below the free height HFREE (and, unless it is the last, at least 2d below it)
// down to the last one.
int taken_layer_count(double d);

// Builds PY_LAYERS (without the stations of each layer), STRENGTH_CURVE, GAMMA_CURVE and
// PY_STATIONS from SOIL_LAYERS, measuring depth below HFREE:
//  - the first input layer that reaches below HFREE is taken with its part below HFREE (a
//    first layer that begins below it is extended up to it), every later layer whole; a part
//    below HFREE thinner than 2d, too thin to hold a station, is passed over when a layer
//    follows, as if its bottom lay at HFREE;
//  - each taken layer is a p-y layer with a top and a bottom point of unit weight (the top
//    unit weight of the input layer, less gamma_w at a point below the backfill water table),
//    and, down to the generation limit z_lim, a top and a bottom point of strength (bottom
//    values with the top KPY) and five stations, d inside its top, at its quarter points and
//    d inside its bottom; in a layer thinner than 4d no station lies closer than d to a
//    boundary (a quarter point is moved to d inside it, and a depth met twice counts once),
//    and a layer thinner than 2d has none, so that the stations ascend and each lies within
//    its own layer;
//  - the layer that reaches z_lim is cut there, its bottom strength point taking the values
//    interpolated at z_lim; a layer that ends less than 2d above z_lim, with a layer below it,
//    is taken down to z_lim with its bottom values instead, as if it reached z_lim, so that
//    no layer too thin to hold a station is cut there; the layers after the cut one add
//    unit-weight points only.
// Friction angles stay in degrees. False, with the tables unchanged, when more input layers
// would be taken than the curves have room for (taken_layer_count(d) above MAX_PROFILE_LAYERS).
bool build_profile_tables(double z_lim, double gamma_w, double d);

// The friction angles of the strength curve from degrees to radians.
void friction_angles_to_radians();

// The first and last station of every p-y layer. A layer none of whose stations lies within it
// gets first station 0 (every layer does when there is no station); a station below the bottom
// of the last layer belongs to the last layer.
void assign_stations();

}  // namespace korvan

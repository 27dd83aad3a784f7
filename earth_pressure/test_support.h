// Soil blocks, surcharge tables and work arrays for the earth-pressure tests.
#pragma once

#include <initializer_list>

#include "earth_pressure/coefficients.h"
#include "earth_pressure/layer_forces.h"
#include "earth_pressure/soil_input.h"
#include "earth_pressure/sublayers.h"
#include "earth_pressure/work_array_allocation.h"
#include "include/epcom.h"
#include "include/soil_layers.h"

namespace korvan::testing_soil {

// Appends a soil layer with its top values (the bottom values are not used by the pressures).
inline void add_layer(SoilLayers& s, int type, double top, double thick, double gam, double c,
                      double phi, double kopt = 0.0) {
    const int k = ++s.NLAYER;
    s.LTYPE[k] = type;
    s.ZTOP[k] = top;
    s.THICK[k] = thick;
    s.TOP[k] = LayerValues{gam, c, phi, 0.0, 0.0, kopt};
}

// A layer of a test profile: its thickness, soil type and top values.
struct StackedLayer {
    double thick;
    int type;
    double gam;
    double c;
    double phi;
    double kopt = 0.0;
};

// Appends the layers to the soil block, stacked one below the other from depth `top`.
inline void stack_layers(SoilLayers& s, std::initializer_list<StackedLayer> layers,
                         double top = 0.0) {
    for (const StackedLayer& l : layers) {
        add_layer(s, l.type, top, l.thick, l.gam, l.c, l.phi, l.kopt);
        top += l.thick;
    }
}

// A soil block of the layers, stacked from depth `top`, under a soil record with the free height
// h, the water tables zwb behind and zwe in front of the wall, the uniform surface pressure qu and
// FMOD = 1.
inline SoilLayers soil_block(std::initializer_list<StackedLayer> layers, double h, double zwb,
                             double zwe, double qu = 0.0, double top = 0.0) {
    SoilLayers s;
    s.HFREE = h;
    s.ZWB = zwb;
    s.ZWE = zwe;
    s.QU = qu;
    s.FMOD = 1.0;
    stack_layers(s, layers, top);
    return s;
}

// Appends a surcharge load: type, load, horizontal distance, strip width, level, factor.
inline void add_surcharge(SurchTable& t, int type, double q, double sx, double sb = 0.0,
                          double sz = 0.0, double fac = 1.0) {
    const int j = ++t.NSURCH;
    t.ISTYPE[j] = type;
    t.SQ[j] = q;
    t.SX[j] = sx;
    t.SB[j] = sb;
    t.SZ[j] = sz;
    t.SFAC[j] = fac;
}

// The earth-pressure values of a soil block as the generator has them when it builds the
// pressure table: the sub-layers with their stresses, coefficients and forces (for the option
// and wall length already in ep), without the report sections.
inline void take_pressure_profile(Epcom& ep, const SoilLayers& s, int iunits) {
    take_soil_record(ep, s, iunits);
    take_input_layers(ep, s);
    split_sublayers(ep, s.ZTOP[1], s.FMOD);
    locate_excavation_and_water(ep);
    clear_layer_forces(ep);
    set_wet_flags_and_stresses(ep);
    set_coefficients(ep, s.BETAB, ep.IOPT_EP);
    set_active_forces(ep);
    set_water_forces(ep);
}

// Releases whatever work arrays a test left allocated.
inline void free_work_arrays() {
    int stat = 0;
    EPFREE(stat);
}

// The pressure profile of the soil block for the option, the wall length and the supports (as
// take_pressure_profile), with work arrays of the generator's length for it in place of any
// earlier ones. Returns the status of the allocation.
inline int take_pressure_profile_and_arrays(Epcom& ep, const SoilLayers& s, int iunits, int iopt,
                                            double wall_length,
                                            SupportLevels sup = SupportLevels{}) {
    ep = Epcom{};
    ep.IOPT_EP = iopt;
    ep.WALL_LENGTH = wall_length;
    ep.SUPPORT_LEVELS = sup;
    take_pressure_profile(ep, s, iunits);
    free_work_arrays();
    int stat = 0;
    EPALLOC(work_array_length(ep, iunits), stat);
    return stat;
}

}  // namespace korvan::testing_soil

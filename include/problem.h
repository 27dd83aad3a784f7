// The records that open every problem: the control record, the wall record with the values
// derived from it, and the unit labels that every report writer uses.
#pragma once

#include "include/fixed_text.h"

namespace korvan {

// Control record (record I2): fifteen integers in this order.
struct Control {
    int IUNITS = 0;    // 1 English, 2 SI; any other value keeps the previous labels
    int NSPEC = 0;     // specified deflections and slopes, 0 to 20
    int NSECT = 0;     // wall sections
    int NCS = 0;       // cross sections
    int NPMULT = 0;    // rows of the p-multiplier table
    int IOPT_EP = 0;   // earth-pressure option: <=0 none, 1 specified table, 2..6 generated
    int IOPT_PY = 0;   // p-y option: 2 generated curves, above 2 none, otherwise user curves
    int NPY = 0;       // user p-y curves
    int NSTAGE = 0;    // construction stages
    int NUDEI = 0;     // user moment-curvature sets
    int NTIEB = 0;     // tie-backs
    int IHINGE = 0;    // 1: hinges at tie-back and strut stations except the first of each
    int NWALES = 0;    // > 0: wale results
    int IWALESUP = 0;  // wale support: 1 simply supported, otherwise continuous
    int NSTRUT = 0;    // struts and rakers
};
inline Control CONTROL;

// Wall record (record I3) and the constants derived from it.
struct Wall {
    int NINCR = 0;       // number of increments N; stations 0 to N
    double HINCR = 0.0;  // increment length h
    double YMAX = 0.0;   // maximum allowable deflection
    double TOL = 0.0;    // deflection closure tolerance
    double XEXC = 0.0;   // excavation depth (the p-y generator replaces it with the free height)
    double WIDTH = 0.0;  // width of wall that the station values stand for
    double HWALL = 0.0;  // height of wall, echoed only
    int MAXIT = 0;       // iteration limit: <0 ends the run, 0 one linear solve
    int IRSV1 = 0;       // read and not used
    int IRSV2 = 0;       // read and not used
    int IADJEI = 0;  // 1: scale the stiffness by the pressure width over the equivalent diameter

    // Derived values.
    double H2 = 0.0;           // 2h = h + h
    double HSQ = 0.0;          // h*h
    double HCUBE = 0.0;        // h*h*h
    double WALL_LENGTH = 0.0;  // NINCR * HINCR
    int N4 = 0;                // N+4, the slot of the bottom station
    int N5 = 0;                // N+5
    int N7 = 0;                // N+7, the last slot in use
};
inline Wall WALL;

// Unit labels (SETUNITS), in the order of the shared area.
struct UnitLabels {
    FixedText<3> ULEN3;
    FixedText<4> UFRC4;
    FixedText<2> ULEN2;
    FixedText<3> UFRC3;
    FixedText<1> USLASH;
    FixedText<1> UDASH;
    FixedText<2> UPOW;
    FixedText<1> UTWO;
    FixedText<1> UTHREE;
    FixedText<2> UBLK2;
    FixedText<1> UFOUR;
    FixedText<3> URAD;
    FixedText<8> UDEPTH1;
    FixedText<8> UDEPTH2;
    FixedText<2> USEC2;
    FixedText<3> USEC3;
};
inline UnitLabels UNIT_LABELS;

}  // namespace korvan

// The unit labels of a unit switch, which every report heading prints: filled per problem from
// the control record's unit system and again by the p-y generator.
#pragma once

#include "include/problem.h"

namespace korvan {

// Fills UNIT_LABELS: switch > 0 English, < 0 SI, 0 the generic labels. The fixed pieces are
// rewritten every time.
inline void SETUNITS(const int& label_switch) {
    UnitLabels& u = UNIT_LABELS;
    if (label_switch > 0) {
        u.ULEN3 = " IN";
        u.UFRC4 = " LBS";
        u.ULEN2 = "IN";
        u.UFRC3 = "LBS";
        u.UDEPTH1 = " FT";
        u.UDEPTH2 = "FT";
        u.USEC2 = "IN";
        u.USEC3 = "LBS";
    } else if (label_switch < 0) {
        u.ULEN3 = "  M";
        u.UFRC4 = "  KN";
        u.ULEN2 = " M";
        u.UFRC3 = " KN";
        u.UDEPTH1 = "  M";
        u.UDEPTH2 = " M";
        u.USEC2 = "MM";
        u.USEC3 = " KN";
    } else {
        u.ULEN3 = "  L";
        u.UFRC4 = "   F";
        u.ULEN2 = " L";
        u.UFRC3 = "  F";
        u.UDEPTH1 = "  L";
        u.UDEPTH2 = " L";
        u.USEC2 = " L";
        u.USEC3 = "  F";
    }
    u.USLASH = "/";
    u.UDASH = "-";
    u.UPOW = "**";
    u.UTWO = "2";
    u.UTHREE = "3";
    u.UBLK2 = "  ";
    u.UFOUR = "4";
    u.URAD = "RAD";
}

}  // namespace korvan

// Tie-backs, struts and rakers, and the wales that carry them.
#pragma once

#include "include/problem.h"

namespace korvan {

// Room of the tables (entries are numbered from 1; entry 0 is not used).
constexpr int MAX_ANCHORS = 20;       // tie-backs and struts together
constexpr int MAX_WALE_RECORDS = 20;  // records of WALE_TABLE

// One entry per anchor j = 1..NTIEB+NSTRUT: the tie-backs first (j = 1..NTIEB), then the struts
// and rakers (strut k is entry NTIEB+k). Entries beyond the problem's anchors keep older values.
struct AnchorTable {
    // As entered. In English units the depth, the unbonded length and the spacing are in feet.
    double ADEPTH[MAX_ANCHORS + 1] = {};  // depth below the top of the wall
    double AAREA[MAX_ANCHORS + 1] = {};   // cross-sectional area
    double AMOD[MAX_ANCHORS + 1] = {};    // elastic modulus
    double ALEN[MAX_ANCHORS + 1] = {};    // unbonded length
    double AANGLE[MAX_ANCHORS + 1] = {};  // angle from the horizontal, degrees
    double ASPAC[MAX_ANCHORS + 1] = {};   // spacing along the wall
    double APRES[MAX_ANCHORS + 1] = {};   // prestress force (0 for struts)

    // Derived at input.
    int STA[MAX_ANCHORS + 1] = {};        // station of the anchor
    double COSA[MAX_ANCHORS + 1] = {};    // cosine of the angle
    double SPRING[MAX_ANCHORS + 1] = {};  // horizontal spring over WIDTH of wall
    double LOAD[MAX_ANCHORS + 1] = {};    // horizontal load from the prestress over WIDTH of wall

    // Results from the final deflections.
    double HFORCE[MAX_ANCHORS + 1] = {};      // horizontal force per station H
    double AXFORCE[MAX_ANCHORS + 1] = {};     // axial force per station F = H / cos
    double FORCE_EACH[MAX_ANCHORS + 1] = {};  // axial force of one anchor

    // Wale results.
    int WALE_TYPE[MAX_ANCHORS + 1] = {};      // IWALESUP: 1 simply supported, else continuous
    double WALE_REACT[MAX_ANCHORS + 1] = {};  // horizontal reaction per anchor
    double WALE_LOAD[MAX_ANCHORS + 1] = {};   // equivalent distributed load on the wale
    double WALE_MOM[MAX_ANCHORS + 1] = {};    // maximum moment of the wale
};
inline AnchorTable ANCHOR_TABLE;

// The wale records (record I11) as read; kept, not used by the analysis.
struct WaleTable {
    int NWREC = 0;
    int IWREC[MAX_WALE_RECORDS + 1] = {};
    double WREC1[MAX_WALE_RECORDS + 1] = {};
    double WREC2[MAX_WALE_RECORDS + 1] = {};
    double WREC3[MAX_WALE_RECORDS + 1] = {};
};
inline WaleTable WALE_TABLE;

// The numbers of tie-backs and of struts of the problem (a negative count in the control record
// means none), and the ANCHOR_TABLE entry of strut k = 1..strut_count(): the struts follow the
// tie-backs.
inline int tieback_count() {
    return CONTROL.NTIEB > 0 ? CONTROL.NTIEB : 0;
}
inline int strut_count() {
    return CONTROL.NSTRUT > 0 ? CONTROL.NSTRUT : 0;
}
inline int strut_entry(int k) {
    return tieback_count() + k;
}

}  // namespace korvan

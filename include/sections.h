// Wall sections, cross sections and moment-curvature sets. Every table is 1-based as the input
// numbers its rows (row, column or set 0 is not used) and keeps its contents from one problem,
// and one call, to the next; a problem's input overwrites what it supplies.
#pragma once

#include "include/fixed_text.h"

namespace korvan {

// Room of the tables.
constexpr int MAX_WALL_SECTIONS = 20;    // rows of WALLSEC
constexpr int MAX_SECEI = 20;            // cross-section numbers that SECEI has rows for
constexpr int MAX_CROSS_SECTIONS = 100;  // cross sections of SECTION_TABLES
constexpr int MAX_SECTION_ITEMS = 100;   // bars, strands and listed values per cross section
constexpr int MAX_USER_SETS = 20;        // user moment-curvature sets
constexpr int MAX_USER_POINTS = 100;     // points per user set
constexpr int MAX_SECTION_SETS = 100;    // moment-curvature sets per cross section
constexpr int MAX_SET_POINTS = 200;      // points per set of a cross section

// Wall sections (record I5): row c = 1..NSECT is a depth range of the wall and the cross section
// that it uses. Depths in feet in English units, metres in SI units.
struct WallSections {
    double XTOP[MAX_WALL_SECTIONS + 1] = {};
    double XBOT[MAX_WALL_SECTIONS + 1] = {};
    int ISEC[MAX_WALL_SECTIONS + 1] = {};
};
inline WallSections WALLSEC;

// Moment of inertia and Young's modulus at the top and at the bottom of every elastic cross
// section, by cross-section number. The moments of inertia are in m**4 in SI units. A nonlinear
// section's row keeps what it held.
struct SectionEI {
    double IT[MAX_SECEI + 1] = {};
    double ET[MAX_SECEI + 1] = {};
    double IB[MAX_SECEI + 1] = {};
    double EB[MAX_SECEI + 1] = {};
};
inline SectionEI SECEI;

// Named columns of SECHDR.
namespace SECHDR_COL {
inline constexpr int ISHAPE = 2;  // 0 general, 1 circular pipe, 2 rectangular pipe, 3 I, 4 H,
                                  // 5 AISC, 6 sheet piling
inline constexpr int ITAPER = 3;  // > 0 tapered, otherwise uniform
inline constexpr int IPROP = 4;   // 0 elastic, otherwise nonlinear
inline constexpr int AISCF = 5;   // AISC family: 0 W, 1 M, 2 S, 3 HP, 11 HSS, 12 PIPE
inline constexpr int DIALBL = 7;  // 0 equivalent diameter, otherwise external diameter
inline constexpr int SPSRC = 10;  // sheet-pile source: 0 USS, 1 NUCOR, other user defined
inline constexpr int SPTYP = 11;  // sheet-pile type within its source
}  // namespace SECHDR_COL

// Named columns of SECPROP.
namespace SECPROP_COL {
inline constexpr int EQDIAM = 40;  // the width that the soil acts on
}  // namespace SECPROP_COL

// Named columns of NLSECI.
namespace NLSECI_COL {
inline constexpr int NLTYPE = 1;     // nonlinear type 1..10 (10: user-defined EI)
inline constexpr int UDEI_SET = 29;  // the user set of a type-10 section
}  // namespace NLSECI_COL

// A stored count as far as its table has room: a reader loops over no more rows than exist.
constexpr int within_room(int n, int room) {
    return n < room ? n : room;
}

// The cross sections as read (record group I6), indexed [section][column] with the columns
// numbered from 1 as the records give them.
//
// The names make the area's start a constructor that runs as the engine is loaded. The tables
// of numbers carry no initializer, so that it writes the names' blanks only and not the zeros
// of a megabyte of tables (each page it writes is a page the process takes): they are zero all
// the same, in the area (static storage) and in every value-initialized copy (SectionTables{},
// std::make_unique<SectionTables>()).
struct SectionTables {
    int SECHDR[MAX_CROSS_SECTIONS + 1][12 + 1];
    double SECPROP[MAX_CROSS_SECTIONS + 1][40 + 1];
    int NLSECI[MAX_CROSS_SECTIONS + 1][36 + 1];
    double NLSECR[MAX_CROSS_SECTIONS + 1][40 + 1];
    // Five values per bar and per strand: [section][value 1..5][element k].
    double REBARS[MAX_CROSS_SECTIONS + 1][5 + 1][MAX_SECTION_ITEMS + 1];
    double STRANDS[MAX_CROSS_SECTIONS + 1][5 + 1][MAX_SECTION_ITEMS + 1];
    // Two lists of single values of a nonlinear section, stored and not used.
    double NLVALS1[MAX_CROSS_SECTIONS + 1][MAX_SECTION_ITEMS + 1];
    double NLVALS2[MAX_CROSS_SECTIONS + 1][MAX_SECTION_ITEMS + 1];
    FixedText<80> SECNAME[MAX_CROSS_SECTIONS + 1];
    FixedText<80> SHAPENAME[MAX_CROSS_SECTIONS + 1];
    FixedText<80> STEELNAME[MAX_CROSS_SECTIONS + 1];

    // Counts of the last problem's cross sections 1..NCS: elastic (IPROP = 0), nonlinear
    // (IPROP other than 0), and of the nonlinear ones those of type 10 and those of other types.
    int NUM_ELASTIC = 0;
    int NUM_NONLINEAR = 0;
    int NUM_NL_USER = 0;
    int NUM_NL_OTHER = 0;
};
inline SectionTables SECTION_TABLES;

// User-defined moment-curvature sets (record I7), k = 1..NUDEI; points [p][k].
struct UserMomentCurvature {
    double UTHR[MAX_USER_SETS + 1] = {};  // axial thrust, printed only
    int UNPT[MAX_USER_SETS + 1] = {};
    double UMOM[MAX_USER_POINTS + 1][MAX_USER_SETS + 1] = {};
    double UCUR[MAX_USER_POINTS + 1][MAX_USER_SETS + 1] = {};
};
inline UserMomentCurvature UDEI;

// Moment-curvature sets of every cross section (record I8): [section i][set m][point p]. The
// solution takes a nonlinear section's stiffness from set 1: NPT[i][1], MOM[i][1][p],
// CUR[i][1][p], points in order of increasing curvature.
struct SectionMomentCurvature {
    int NSET[MAX_CROSS_SECTIONS + 1] = {};
    double THR[MAX_CROSS_SECTIONS + 1][MAX_SECTION_SETS + 1] = {};   // printed only
    double THR2[MAX_CROSS_SECTIONS + 1][MAX_SECTION_SETS + 1] = {};  // stored, not used
    int NPT[MAX_CROSS_SECTIONS + 1][MAX_SECTION_SETS + 1] = {};
    double MOM[MAX_CROSS_SECTIONS + 1][MAX_SECTION_SETS + 1][MAX_SET_POINTS + 1] = {};
    double CUR[MAX_CROSS_SECTIONS + 1][MAX_SECTION_SETS + 1][MAX_SET_POINTS + 1] = {};
};
inline SectionMomentCurvature MPHI_SECTION;

}  // namespace korvan

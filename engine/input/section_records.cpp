#include "engine/input/section_records.h"

#include "engine/records/text_records.h"

namespace korvan {

namespace {

// A count of bars, strands or listed values that the section's tables cannot hold. Each count is
// read aside from its place and stored only once it fits, so that no later reader finds a count
// beyond the room; a count that the record leaves out keeps the section's count, and the room is
// checked on it all the same.
bool items_beyond_room(int n) {
    return n > MAX_SECTION_ITEMS;
}

// Records N6 and N8: n records of five values, one per bar or strand.
void read_element_rows(double (&x)[5 + 1][MAX_SECTION_ITEMS + 1], int n) {
    for (int k = 1; k <= n; ++k) {
        read_list(CH_INPUT, x[1][k], x[2][k], x[3][k], x[4][k], x[5][k]);
    }
}

// Records N10 and N13: n records of one value each.
void read_value_list(double (&v)[MAX_SECTION_ITEMS + 1], int n) {
    for (int k = 1; k <= n; ++k) read_list(CH_INPUT, v[k]);
}

Found read_elastic_section(SectionTables& t, int i) {
    int* h = t.SECHDR[i];
    double* p = t.SECPROP[i];
    // C3: eight geometry values.
    read_list(CH_INPUT, p[1], p[2], p[3], p[4], p[5], p[6], p[7], p[8]);
    // C4: the ten properties of the top, a further top value and the taper code.
    read_list(CH_INPUT, p[9], p[10], p[11], p[12], p[13], p[14], p[15], p[16], p[17], p[18], p[38],
              h[SECHDR_COL::ITAPER]);
    if (i > MAX_SECEI) return Found::BeyondStiffnessRows;
    if (h[SECHDR_COL::ITAPER] > 0) {
        // C5: the geometry of the bottom.
        read_list(CH_INPUT, p[19], p[20], p[21], p[22], p[23], p[24], p[25], p[26]);
        // C6: the properties of the bottom and the further bottom value.
        read_list(CH_INPUT, p[27], p[28], p[29], p[30], p[31], p[32], p[33], p[34], p[35], p[36],
                  p[39]);
    }
    // C7: AISCF, a code, the pipe wall thickness, DIALBL, two codes, SPSRC, SPTYP, a code.
    read_list(CH_INPUT, h[SECHDR_COL::AISCF], h[6], p[37], h[SECHDR_COL::DIALBL], h[8], h[9],
              h[SECHDR_COL::SPSRC], h[SECHDR_COL::SPTYP], h[12]);
    // C8: the designation of the AISC or sheet-pile section.
    read_list(CH_INPUT, t.SHAPENAME[i]);
    return Found::Read;
}

Found read_nonlinear_section(SectionTables& t, int i) {
    double* p = t.SECPROP[i];
    int* ni = t.NLSECI[i];
    double* nr = t.NLSECR[i];
    // N0: nine top properties.
    read_list(CH_INPUT, p[1], p[38], p[10], p[11], p[12], p[14], p[15], p[16], p[17]);
    // N1: NLTYPE and the dimensions of concrete, casing and steel.
    read_list(CH_INPUT, ni[NLSECI_COL::NLTYPE], nr[1], nr[2], nr[3], nr[4], nr[5], nr[6], nr[7],
              nr[8], nr[9], nr[10]);
    // N2: steel thickness, fc, casing and steel materials; the embedded steel codes.
    read_list(CH_INPUT, nr[11], nr[12], nr[13], nr[14], nr[15], nr[16], ni[2], ni[3], ni[4], ni[5]);
    // N3: the designation of the steel section.
    read_list(CH_INPUT, t.STEELNAME[i]);
    // N4: codes with the reinforcement layout and bar count, the bar values, the confinement
    // switch.
    ReadAside bars(ni[10]);
    read_list(CH_INPUT, ni[6], ni[7], ni[8], ni[9], bars, nr[17], nr[18], nr[19], nr[20], nr[21],
              ni[11]);
    // N5: the transverse reinforcement.
    read_list(CH_INPUT, ni[12], ni[13], ni[14], ni[15], ni[16], ni[17], nr[22], nr[23], nr[24],
              nr[25]);
    if (items_beyond_room(bars.value())) return Found::BeyondRoom;
    bars.store();
    // N6: one record per bar.
    read_element_rows(t.REBARS[i], ni[10]);
    // N7: codes with the strand layout and strand count, the strand values and two values.
    ReadAside strands(ni[22]);
    read_list(CH_INPUT, ni[18], ni[19], ni[20], ni[21], strands, nr[26], nr[27], nr[28], nr[29],
              nr[30], nr[37], nr[38]);
    if (items_beyond_room(strands.value())) return Found::BeyondRoom;
    strands.store();
    // N8: one record per strand.
    read_element_rows(t.STRANDS[i], ni[22]);
    // N9: the length of the first value list, two codes, two values.
    ReadAside values1(ni[23]);
    read_list(CH_INPUT, values1, ni[24], ni[25], nr[31], nr[32]);
    if (items_beyond_room(values1.value())) return Found::BeyondRoom;
    values1.store();
    // N10: the first value list.
    read_value_list(t.NLVALS1[i], ni[23]);
    // N11: codes with the user set and the AISC diameter switch; values with ESH, ESU, FU/FY.
    read_list(CH_INPUT, ni[26], ni[27], ni[28], ni[29], ni[30], ni[31], ni[32], nr[33], nr[34],
              nr[35], nr[36]);
    // N12: the strain-hardening switch, a code, the length and switch of the second list, two
    // values.
    // The length is stored beyond the room while the switch leaves the list out; the room is
    // checked whenever the list is read.
    ReadAside values2(ni[35]);
    read_list(CH_INPUT, ni[33], ni[34], values2, ni[36], nr[39], nr[40]);
    const bool second_list = values2.value() > 0 && ni[36] > 0;
    if (second_list && items_beyond_room(values2.value())) return Found::BeyondRoom;
    values2.store();
    // N13: the second value list.
    if (second_list) read_value_list(t.NLVALS2[i], ni[35]);
    return Found::Read;
}

}  // namespace

Found read_wall_section_rows(WallSections& ws, int nsect) {
    if (nsect > MAX_WALL_SECTIONS) return Found::BeyondRoom;
    for (int c = 1; c <= nsect; ++c) {
        // I5: XTOP XBOT ISEC
        read_list(CH_INPUT, ws.XTOP[c], ws.XBOT[c], ws.ISEC[c]);
    }
    return Found::Read;
}

Found read_cross_section(SectionTables& t, int i) {
    int* h = t.SECHDR[i];
    // C1: a code given twice, ISHAPE, IPROP.
    read_list(CH_INPUT, h[1], h[1], h[SECHDR_COL::ISHAPE], h[SECHDR_COL::IPROP]);
    // C2: the section's name.
    read_list(CH_INPUT, t.SECNAME[i]);
    if (h[SECHDR_COL::IPROP] == 0) return read_elastic_section(t, i);
    return read_nonlinear_section(t, i);
}

}  // namespace korvan

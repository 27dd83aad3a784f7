/*
 * Works in place on section tables indexed from 1. Clearing has to precede the reading of the
 * records, because it would erase them; the stiffness rows, bottom columns, diameters and counts
 * come after it, because they branch on the codes and columns just read. Nothing here writes to
 * the report: a section without a diameter, or a wall section with a bad number, goes back to the
 * caller as a return value.
 */
#include "engine/wall/section_properties.h"

namespace korvan {

double si_inertia_divisor() {
    // The f suffix matters: the float nearest to 10**12 lies 4096 below it, so a plain double
    // literal would shift SI inertias by about 4 parts in 10**9.
    return static_cast<double>(1.0E12f);
}

double model_inertia(double entered, int iunits) {
    if (iunits == 2) return entered / si_inertia_divisor();
    return entered;
}

void set_elastic_top(const SectionTables& t, SectionEI& ei, int i, int iunits) {
    // Only the stiffness row is converted; SECPROP keeps the inertia as entered.
    ei.IT[i] = model_inertia(t.SECPROP[i][12], iunits);
    ei.IB[i] = ei.IT[i];
    ei.ET[i] = t.SECPROP[i][17];
    ei.EB[i] = ei.ET[i];
}

void set_tapered_bottom(const SectionTables& t, SectionEI& ei, int i, int iunits) {
    ei.IB[i] = model_inertia(t.SECPROP[i][30], iunits);
    ei.EB[i] = t.SECPROP[i][35];
}

void copy_uniform_bottom(SectionTables& t, int i) {
    for (int j = 1; j <= 18; ++j) t.SECPROP[i][j + 18] = t.SECPROP[i][j];
    t.SECPROP[i][39] = t.SECPROP[i][38];
}

void copy_nonlinear_bottom(SectionTables& t, int i) {
    // Columns 2 to 9, 13 and 18 are left out, so their bottom counterparts keep what they held.
    for (int j : {1, 10, 11, 12, 14, 15, 16, 17}) t.SECPROP[i][j + 18] = t.SECPROP[i][j];
    t.SECPROP[i][39] = t.SECPROP[i][38];
}

void clear_cross_sections(SectionTables& t, int ncs) {
    for (int i = 1; i <= ncs; ++i) {
        for (int j = 1; j <= 40; ++j) t.SECPROP[i][j] = 0.0;
        for (int j = 1; j <= 38; ++j) t.NLSECR[i][j] = 0.0;
        for (int k = 1; k <= MAX_SECTION_ITEMS; ++k) {
            for (int m = 1; m <= 5; ++m) {
                t.REBARS[i][m][k] = 0.0;
                t.STRANDS[i][m][k] = 0.0;
            }
            t.NLVALS1[i][k] = 0.0;
        }
    }
}

void derive_cross_section(SectionTables& t, SectionEI& ei, int i, int iunits) {
    // Codes 1 and 2 both leave here, before the writes to SECEI, which has no row for a section
    // number above MAX_SECEI.
    if (t.SECHDR[i][SECHDR_COL::IPROP] != 0) {
        copy_nonlinear_bottom(t, i);
        return;
    }
    set_elastic_top(t, ei, i, iunits);
    if (t.SECHDR[i][SECHDR_COL::ITAPER] > 0) {
        // Must follow set_elastic_top, which has just filled IB and EB with the top values.
        set_tapered_bottom(t, ei, i, iunits);
    } else {
        copy_uniform_bottom(t, i);
    }
}

std::optional<double> equivalent_diameter(const SectionTables& t, int i) {
    const int* hdr = t.SECHDR[i];
    const double* prop = t.SECPROP[i];
    const int* nli = t.NLSECI[i];
    const double* nlr = t.NLSECR[i];
    if (hdr[SECHDR_COL::IPROP] == 0) {
        if (hdr[SECHDR_COL::ITAPER] != 0) return prop[1];
        const int shape = hdr[SECHDR_COL::ISHAPE];
        if (shape >= 0 && shape <= 5) return prop[1];
        if (shape == 6) return prop[3];  // sheet piling: its width
        return std::nullopt;
    }
    // An embedded AISC steel section is a pipe for the families above HSS.
    const bool steel_pipe = nli[4] > 11;
    switch (nli[NLSECI_COL::NLTYPE]) {
        case 1:
        case 5:
        case 6:
        case 10:
            return prop[1];
        case 2:
        case 4:
            return nlr[3];
        case 3: {
            // A casing, when it has a diameter and a thickness, else the concrete; an embedded
            // I or H (or AISC) steel section governs over both.
            double d = (nlr[8] > 0.0 && nlr[9] > 0.0) ? nlr[8] : nlr[3];
            // The embedded section is looked at last so that it overrides the casing: with a 40.0
            // by 0.5 casing, code 3 and family 12 give nlr[10], family 11 gives nlr[1], and code 1
            // keeps 40.0.
            if (nli[2] == 2) d = nlr[1];
            if (nli[2] == 3) d = steel_pipe ? nlr[10] : nlr[1];
            return d;
        }
        case 7:
            return nlr[10];
        case 8:
            return nlr[1];
        case 9:
            return steel_pipe ? nlr[10] : nlr[1];
        default:
            return std::nullopt;
    }
}

void set_equivalent_diameter(SectionTables& t, int i) {
    if (const auto d = equivalent_diameter(t, i)) t.SECPROP[i][SECPROP_COL::EQDIAM] = *d;
}

void count_sections(SectionTables& t, int ncs) {
    // Zeroed first, so that a second problem does not add to the counts of the first.
    t.NUM_ELASTIC = 0;
    t.NUM_NONLINEAR = 0;
    t.NUM_NL_USER = 0;
    t.NUM_NL_OTHER = 0;
    for (int i = 1; i <= ncs; ++i) {
        if (t.SECHDR[i][SECHDR_COL::IPROP] == 0) {
            ++t.NUM_ELASTIC;
            continue;
        }
        ++t.NUM_NONLINEAR;
        if (t.NLSECI[i][NLSECI_COL::NLTYPE] == 10) {
            ++t.NUM_NL_USER;
        } else {
            ++t.NUM_NL_OTHER;
        }
    }
}

WallSectionFault check_wall_section_numbers(const WallSections& ws, int nsect,
                                            const SectionTables& t) {
    for (int c = 1; c <= nsect; ++c) {
        const int isec = ws.ISEC[c];
        // The range test comes first because isec indexes SECHDR below.
        if (isec < 1 || isec > MAX_CROSS_SECTIONS) return {WallSectionFault::NotInTables, c, isec};
        // A cross section that no problem has read counts as elastic as well.
        if (isec > MAX_SECEI && t.SECHDR[isec][SECHDR_COL::IPROP] == 0) {
            return {WallSectionFault::NoStiffnessRow, c, isec};
        }
    }
    return {};
}

}  // namespace korvan

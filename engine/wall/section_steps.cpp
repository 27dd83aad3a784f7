// The two steps of a problem that read the wall's sections: the wall and cross sections with
// their echo, then the moment-curvature sets of the nonlinear sections.
#include "engine/input/mphi_records.h"
#include "engine/input/section_records.h"
#include "engine/input/text_records.h"
#include "engine/problem_steps.h"
#include "engine/report/cross_section_echo.h"
#include "engine/report/mphi_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/report/section_echo.h"
#include "engine/wall/section_properties.h"
#include "include/problem.h"
#include "include/sections.h"

namespace korvan {

namespace {

// Every wall section must name a cross section the tables hold, and an elastic one must have a
// row of SECEI; the station table reads them by these numbers.
StepEnd check_wall_section_numbers(const WallSections& ws, int nsect, const SectionTables& t) {
    for (int c = 1; c <= nsect; ++c) {
        const int isec = ws.ISEC[c];
        if (isec < 1 || isec > MAX_CROSS_SECTIONS) {
            write_wall_section_number_error(CH_REPORT, c, isec);
            return StepEnd::EndAnalysis;
        }
        // A cross section that no problem has read counts as elastic as well.
        if (isec > MAX_SECEI && t.SECHDR[isec][SECHDR_COL::IPROP] == 0) {
            write_wall_section_without_stiffness_row(CH_REPORT, c, isec);
            return StepEnd::EndAnalysis;
        }
    }
    return StepEnd::Go;
}

}  // namespace

StepEnd read_wall_sections() {
    const int nsect = CONTROL.NSECT;
    const int ncs = CONTROL.NCS;
    SectionTables& t = SECTION_TABLES;
    if (nsect > MAX_WALL_SECTIONS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    read_wall_section_rows(WALLSEC, nsect);
    write_wall_sections(CH_REPORT, WALLSEC, nsect);

    if (ncs > MAX_CROSS_SECTIONS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    clear_cross_sections(t, ncs);
    for (int i = 1; i <= ncs; ++i) {
        if (read_cross_section(t, SECEI, i, CONTROL.IUNITS) != StepEnd::Go) {
            return StepEnd::EndAnalysis;
        }
    }

    write_cross_sections_heading(CH_REPORT);
    for (int i = 1; i <= ncs; ++i) {
        if (const auto d = equivalent_diameter(t, i)) t.SECPROP[i][SECPROP_COL::EQDIAM] = *d;
        write_cross_section(CH_REPORT, t, i);
    }
    count_sections(t, ncs);
    write_section_properties(CH_REPORT, t, ncs);
    return check_wall_section_numbers(WALLSEC, nsect, t);
}

StepEnd read_mphi_sets() {
    const int nudei = CONTROL.NUDEI;
    const int ncs = CONTROL.NCS;
    if (read_user_sets(UDEI, nudei) != StepEnd::Go) return StepEnd::EndAnalysis;
    write_user_sets(CH_REPORT, UDEI, nudei, SECTION_TABLES);
    if (read_section_sets(MPHI_SECTION, ncs) != StepEnd::Go) return StepEnd::EndAnalysis;
    write_section_sets(CH_REPORT, MPHI_SECTION, SECTION_TABLES, ncs);
    return hand_user_sets_to_sections(MPHI_SECTION, UDEI, SECTION_TABLES, ncs);
}

}  // namespace korvan

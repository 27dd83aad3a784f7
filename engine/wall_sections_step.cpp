// The step of the wall's sections: the wall sections (record I5) and the cross sections (record
// group I6) read, their derived values computed and echoed, and the cross sections that the wall
// sections name checked against the tables.
#include "engine/input/section_records.h"
#include "engine/problem_steps.h"
#include "engine/records/text_records.h"
#include "engine/report/cross_section_echo.h"
#include "engine/report/problem_echo.h"
#include "engine/report/section_echo.h"
#include "engine/wall/section_properties.h"
#include "include/problem.h"
#include "include/sections.h"

namespace korvan {

StepEnd read_wall_sections() {
    const int nsect = CONTROL.NSECT;
    const int ncs = CONTROL.NCS;
    SectionTables& t = SECTION_TABLES;
    if (read_wall_section_rows(WALLSEC, nsect) == Found::BeyondRoom) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    write_wall_sections(CH_REPORT, WALLSEC, nsect);

    if (ncs > MAX_CROSS_SECTIONS) {
        write_too_much_data(CH_REPORT);
        return StepEnd::EndAnalysis;
    }
    clear_cross_sections(t, ncs);
    for (int i = 1; i <= ncs; ++i) {
        const Found found = read_cross_section(t, i);
        if (found == Found::BeyondStiffnessRows) {
            write_section_beyond_stiffness_rows(CH_REPORT, i);
            return StepEnd::EndAnalysis;
        }
        // What was read of the section gives its derived values, also when a count beyond the
        // room stopped the reading after the section's first records.
        derive_cross_section(t, SECEI, i, CONTROL.IUNITS);
        if (found == Found::BeyondRoom) {
            write_too_much_data(CH_REPORT);
            return StepEnd::EndAnalysis;
        }
    }

    write_cross_sections_heading(CH_REPORT);
    for (int i = 1; i <= ncs; ++i) {
        set_equivalent_diameter(t, i);
        write_cross_section(CH_REPORT, t, i);
    }
    count_sections(t, ncs);
    write_section_properties(CH_REPORT, t, ncs);

    // Every wall section must name a cross section the tables hold, and an elastic one must have
    // a row of SECEI; the station table reads them by these numbers.
    const WallSectionFault fault = check_wall_section_numbers(WALLSEC, nsect, t);
    switch (fault.kind) {
        case WallSectionFault::NotInTables:
            write_wall_section_number_error(CH_REPORT, fault.c, fault.isec);
            return StepEnd::EndAnalysis;
        case WallSectionFault::NoStiffnessRow:
            write_wall_section_without_stiffness_row(CH_REPORT, fault.c, fault.isec);
            return StepEnd::EndAnalysis;
        default:
            return StepEnd::Go;
    }
}

}  // namespace korvan

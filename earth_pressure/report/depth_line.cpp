/*
 * Prints one or two depths with their unit labels through a caller's layout, converting from
 * inches only when CONTROL.IUNITS is 1.
 */
#include "earth_pressure/report/depth_line.h"

#include "engine/records/text_records.h"
#include "include/problem.h"

namespace korvan {

void write_depth_line(int ch, std::string_view layout, double depth) {
    const UnitLabels& u = UNIT_LABELS;
    if (CONTROL.IUNITS == 1) {
        // 240 in prints as 20 ft; the label is cut to three characters to fit the A3 field.
        write_fmt(ch, layout, {depth / 12.0, u.UDEPTH1.first(3)});
    } else {
        write_fmt(ch, layout, {depth, u.ULEN3});
    }
}

void write_depth_line(int ch, std::string_view layout, double first, double second) {
    const UnitLabels& u = UNIT_LABELS;
    if (CONTROL.IUNITS == 1) {
        const std::string_view feet = u.UDEPTH1.first(3);
        write_fmt(ch, layout, {first / 12.0, feet, second / 12.0, feet});
    } else {
        write_fmt(ch, layout, {first, u.ULEN3, second, u.ULEN3});
    }
}

}  // namespace korvan

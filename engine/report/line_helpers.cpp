#include "engine/report/line_helpers.h"

#include <cmath>
#include <cstdio>

#include "engine/records/text_records.h"

namespace korvan {

namespace {

// Two digits with a leading zero, as the width and digit count stand in the layout.
std::string two_digits(int v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

std::string exponent_layout(int w, int d) {
    return "(1P,1E" + two_digits(w) + "." + two_digits(d) + ",$)";
}

std::string fixed_layout(int w, int d) {
    return "(   1F" + two_digits(w) + "." + two_digits(d) + ",$)";
}

}  // namespace

std::string wrnum_layout(int w, int d, double x) {
    if (x == 0.0 || std::fabs(x) < 1.0E-50) return fixed_layout(w, d);
    // An infinity or a NaN has no magnitude to choose by.
    if (!std::isfinite(x)) return exponent_layout(w, d);
    const double a = std::fabs(x);
    // The bounds are single-precision powers of ten widened to double: for d = 3 the lower one
    // lies slightly below 0.01.
    const double lo = static_cast<double>(std::pow(10.0f, static_cast<float>(1 - d)));
    const double hi = static_cast<double>(std::pow(10.0f, static_cast<float>(d)));
    if (a <= lo || a >= hi) return exponent_layout(w, d);
    int k = static_cast<int>(std::log10(a));  // truncated toward zero
    if (k < 0) k -= 1;
    const int digits = d - k;
    if (digits <= d + 2) return fixed_layout(w, digits);
    return exponent_layout(w, d);
}

void WRNUM(int ch, int w, int d, double x) {
    const std::string layout = wrnum_layout(w, d, x);
    // A tiny value prints as an unsigned zero.
    const double v = (x == 0.0 || std::fabs(x) < 1.0E-50) ? 0.0 : x;
    write_fmt(ch, layout, {v});
}

void WRINT(int ch, int w, int i) {
    write_fmt(ch, "(I" + std::to_string(w) + ",$)", {i});
}

void WRBLNK(int ch, int n) {
    for (int i = 0; i < n; ++i) write_fmt(ch, "(' ',$)");
}

void WRCHR(int ch, std::string_view text) {
    switch (text.size()) {
        case 1:
            write_fmt(ch, "(A1,$)", {text});
            break;
        case 2:
            write_fmt(ch, "(A2,$)", {text});
            break;
        default:
            write_fmt(ch, "(A3,$)", {text});
            break;
    }
}

void ENDLN(int ch) {
    end_line_with_blank(ch);
}

}  // namespace korvan

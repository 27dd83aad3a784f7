// Integer, fixed-point, exponent, logical and text fields, built on the shortest exact decimal
// expansions of std::to_chars (correctly rounded, ties to even on the binary value).
#include "engine/input/number_fields.h"

#include <charconv>
#include <cmath>
#include <cstddef>

namespace korvan {

namespace {

void put_stars(std::string& out, int w) {
    if (w > 0) out.append(static_cast<std::size_t>(w), '*');
}

// The text right-justified in w columns, or w asterisks when it is longer.
void put_right(std::string& out, std::string_view text, int w) {
    if (w <= 0) return;
    const std::size_t width = static_cast<std::size_t>(w);
    if (text.size() > width) {
        put_stars(out, w);
        return;
    }
    out.append(width - text.size(), ' ');
    out.append(text);
}

// Infinity and NaN in a real field; false for a finite value.
bool put_special(std::string& out, double x, int w) {
    if (std::isnan(x)) {
        put_right(out, "NaN", w);
        return true;
    }
    if (!std::isinf(x)) return false;
    const std::string_view long_form = x < 0 ? "-Infinity" : "Infinity";
    const std::string_view short_form = x < 0 ? "-Inf" : "Inf";
    put_right(out, static_cast<std::size_t>(w) >= long_form.size() ? long_form : short_form, w);
    return true;
}

bool has_nonzero_digit(std::string_view text) {
    for (char c : text) {
        if (c >= '1' && c <= '9') return true;
    }
    return false;
}

// The significant digits of x (nonzero, finite) rounded to `count` digits, and the decimal
// exponent of the first: x ~ d1.d2d3... * 10**exponent. Returns the exponent.
int scientific_digits(double x, int count, std::string& digits) {
    char buf[64];
    const auto r =
        std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, count - 1);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    const std::size_t e = s.find('e');
    digits.clear();
    for (char c : s.substr(0, e)) {
        if (c != '.') digits.push_back(c);
    }
    std::string_view exp_text = s.substr(e + 1);
    if (!exp_text.empty() && exp_text[0] == '+') exp_text.remove_prefix(1);
    int exponent = 0;
    std::from_chars(exp_text.data(), exp_text.data() + exp_text.size(), exponent);
    return exponent;
}

// A magnitude as exactly `width` decimal digits with leading zeros.
void put_digits(std::string& out, unsigned magnitude, int width) {
    char buf[16];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    const int n = static_cast<int>(r.ptr - buf);
    if (n < width) out.append(static_cast<std::size_t>(width - n), '0');
    out.append(buf, r.ptr);
}

}  // namespace

void put_integer_field(std::string& out, int v, int w, int m) {
    const long long wide = v;
    const unsigned long long magnitude = static_cast<unsigned long long>(wide < 0 ? -wide : wide);
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    std::string_view digits(buf, static_cast<std::size_t>(r.ptr - buf));
    if (m == 0 && v == 0) digits = {};
    std::string text;
    if (v < 0) text.push_back('-');
    if (m > 0 && digits.size() < static_cast<std::size_t>(m)) {
        text.append(static_cast<std::size_t>(m) - digits.size(), '0');
    }
    text.append(digits);
    put_right(out, text, w);
}

void put_fixed_field(std::string& out, double x, int w, int d) {
    if (w <= 0 || put_special(out, x, w)) return;
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
    if (r.ec != std::errc()) {
        put_stars(out, w);
        return;
    }
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    bool negative = s[0] == '-';
    if (negative) s.remove_prefix(1);
    negative = negative && has_nonzero_digit(s);
    const std::size_t point = s.find('.');
    const std::string_view whole = s.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? "" : s.substr(point + 1);

    std::size_t need = (negative ? 1 : 0) + whole.size() + 1 + fraction.size();
    const std::size_t width = static_cast<std::size_t>(w);
    const bool drop_zero = whole == "0" && d > 0 && need > width;
    if (drop_zero) --need;
    if (need > width) {
        put_stars(out, w);
        return;
    }
    out.append(width - need, ' ');
    if (negative) out.push_back('-');
    if (!drop_zero) out.append(whole);
    out.push_back('.');
    out.append(fraction);
}

void put_exponent_field(std::string& out, double x, int w, int d, int k, char letter) {
    if (w <= 0 || put_special(out, x, w)) return;
    if (d < 0 || k <= -d || k >= d + 2) {
        put_stars(out, w);
        return;
    }
    const int significant = k > 0 ? d + 1 : d + k;
    std::string digits;
    int exponent = 0;
    if (x == 0.0) {
        digits.assign(static_cast<std::size_t>(significant), '0');
    } else {
        exponent = scientific_digits(x, significant, digits) + 1 - k;
    }
    const bool negative = std::signbit(x) && has_nonzero_digit(digits);

    std::string tail;  // the mantissa from its point on, then the exponent
    if (k <= 0) {
        tail.push_back('.');
        tail.append(static_cast<std::size_t>(-k), '0');
        tail.append(digits);
    } else {
        tail.append(digits, 0, static_cast<std::size_t>(k));
        tail.push_back('.');
        tail.append(digits, static_cast<std::size_t>(k));
    }
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude > 999) {
        put_stars(out, w);
        return;
    }
    if (magnitude <= 99) tail.push_back(letter);
    tail.push_back(exponent < 0 ? '-' : '+');
    put_digits(tail, magnitude, magnitude <= 99 ? 2 : 3);

    const std::size_t width = static_cast<std::size_t>(w);
    std::size_t need = (negative ? 1 : 0) + tail.size();
    const bool lead_zero = k <= 0 && need + 1 <= width;
    if (lead_zero) ++need;
    if (need > width) {
        put_stars(out, w);
        return;
    }
    out.append(width - need, ' ');
    if (negative) out.push_back('-');
    if (lead_zero) out.push_back('0');
    out.append(tail);
}

void put_logical_field(std::string& out, bool b, int w) {
    put_right(out, b ? "T" : "F", w);
}

void put_text_field(std::string& out, std::string_view text, int w) {
    if (w < 0) {
        out.append(text);
        return;
    }
    const std::size_t width = static_cast<std::size_t>(w);
    if (text.size() >= width) {
        out.append(text.substr(0, width));
    } else {
        out.append(width - text.size(), ' ');
        out.append(text);
    }
}

void put_list_integer(std::string& out, int v) {
    put_integer_field(out, v, 12, -1);
}

void put_list_real(std::string& out, double x) {
    if (std::isnan(x) || std::isinf(x)) {
        put_right(out, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"), 24);
        return;
    }
    if (x == 0.0) {
        put_right(out, "0.000000000000000E+000", 24);
        return;
    }
    std::string digits;
    std::string text;
    if (x < 0) text.push_back('-');
    const int order = scientific_digits(x, 15, digits);
    if (order >= -1 && order <= 14) {
        if (order == -1) {
            text.append("0.");
            text.append(digits);
        } else {
            const std::size_t whole = static_cast<std::size_t>(order) + 1;
            text.append(digits, 0, whole);
            text.push_back('.');
            text.append(digits, whole);
        }
        put_right(out, text, 19);
        out.append(5, ' ');
        return;
    }
    const int exponent = scientific_digits(x, 16, digits);
    text.push_back(digits[0]);
    text.push_back('.');
    text.append(digits, 1);
    text.push_back('E');
    text.push_back(exponent < 0 ? '-' : '+');
    put_digits(text, static_cast<unsigned>(exponent < 0 ? -exponent : exponent), 3);
    put_right(out, text, 24);
}

}  // namespace korvan

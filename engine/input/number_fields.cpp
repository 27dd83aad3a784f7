// Integer, fixed-point, exponent, logical and text fields, appended straight to the record.
//
// The significant digits of a real are its exact binary value rounded to nearest, ties to the
// even digit. For up to 17 digits they come from exact integer arithmetic on the value's
// mantissa and exponent, when the numbers fit 128 bits (every value a report is likely to
// hold); otherwise, and for more digits, from std::to_chars, which is correctly rounded too.
#include "engine/input/number_fields.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace korvan {

namespace {

__extension__ typedef unsigned __int128 Wide;

// 10**i for i = 0..38, all that 128 bits hold.
constexpr int WIDE_POWERS = 39;
struct WidePowers {
    Wide p[WIDE_POWERS] = {};
    constexpr WidePowers() {
        p[0] = 1;
        for (int i = 1; i < WIDE_POWERS; ++i) p[i] = p[i - 1] * 10;
    }
};
constexpr WidePowers POW10;

// The most significant digits that the integer arithmetic gives.
constexpr int MAX_EXACT_DIGITS = 17;

int bit_length(Wide v) {
    const auto high = static_cast<std::uint64_t>(v >> 64);
    if (high != 0) return 128 - __builtin_clzll(high);
    const auto low = static_cast<std::uint64_t>(v);
    return low == 0 ? 0 : 64 - __builtin_clzll(low);
}

// floor(m * 2**q * 10**k) and the rounding of the rest, as a fraction a/b in 128 bits; false
// when a or b does not fit.
struct Scaled {
    Wide whole = 0;
    int rest = 0;  // below a half -1, exactly a half 0, above a half 1; 2 for no rest at all
};
bool scale(std::uint64_t m, int q, int k, Scaled& out) {
    Wide a = m;
    Wide b = 1;
    if (k >= 0) {
        if (k >= WIDE_POWERS || bit_length(a) + bit_length(POW10.p[k]) > 127) return false;
        a *= POW10.p[k];
    } else {
        if (-k >= WIDE_POWERS) return false;
        b = POW10.p[-k];
    }
    if (q >= 0) {
        if (bit_length(a) + q > 127) return false;
        a <<= q;
    } else {
        if (bit_length(b) - q > 127) return false;
        b <<= -q;
    }
    Wide r = 0;
    if (k >= 0) {
        // b is a power of two.
        const int s = -q > 0 ? -q : 0;
        out.whole = a >> s;
        r = a - (out.whole << s);
    } else {
        out.whole = a / b;
        r = a - out.whole * b;
    }
    if (r == 0) {
        out.rest = 2;
    } else {
        const Wide other = b - r;  // 2r compared with b, without overflow
        out.rest = r < other ? -1 : (r == other ? 0 : 1);
    }
    return true;
}

// The n significant digits (1 <= n <= 17) of a finite a > 0 by the integer arithmetic: the
// digits as an integer of n digits and the decimal exponent of the first. False when the value
// is subnormal or its numbers do not fit.
bool exact_digits(double a, int n, std::uint64_t& digits, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0) return false;  // subnormal
    const std::uint64_t m = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int q = biased - 1075;  // a = m * 2**q
    const int b = q + 52;         // floor(log2 a)
    // floor(b * log10(2)) (exact for |b| up to 1650), the decimal exponent or one less.
    int e = (b * 78913) >> 18;
    Scaled s;
    if (!scale(m, q, n - 1 - e, s)) return false;
    if (s.whole >= POW10.p[n]) {
        ++e;
        if (!scale(m, q, n - 1 - e, s)) return false;
    }
    if (s.whole < POW10.p[n - 1]) return false;
    Wide d = s.whole;
    if (s.rest == 1 || (s.rest == 0 && (d & 1) != 0)) ++d;
    if (d == POW10.p[n]) {
        d = POW10.p[n - 1];
        ++e;
    }
    digits = static_cast<std::uint64_t>(d);
    exponent = e;
    return true;
}

// The n significant digits (n >= 1) of a finite nonzero x, without its sign, into digits[0..n),
// and the decimal exponent of the first: |x| ~ d1.d2d3... * 10**exponent.
int significant_digits(double x, int n, char* digits) {
    const double a = std::fabs(x);
    std::uint64_t v = 0;
    int exponent = 0;
    if (n <= MAX_EXACT_DIGITS && exact_digits(a, n, v, exponent)) {
        for (int i = n - 1; i >= 0; --i) {
            digits[i] = static_cast<char>('0' + v % 10);
            v /= 10;
        }
        return exponent;
    }
    // d.ddd...e+XXX: at most 4 characters beyond the digits, the exponent at most 3 digits.
    char buf[160];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
    const char* p = buf;
    int count = 0;
    for (; p < r.ptr && *p != 'e'; ++p) {
        if (*p != '.') digits[count++] = *p;
    }
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;
    for (; p < r.ptr; ++p) exponent = exponent * 10 + (*p - '0');
    return negative ? -exponent : exponent;
}

// Whether a text of digits (and a point) holds a digit other than 0.
// floor(log2 |x|) of a finite nonzero x; below the normal range, a number below -1022.
int binary_exponent(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    return biased == 0 ? -1023 : biased - 1023;
}

bool has_nonzero_digit(const char* text, int n) {
    for (int i = 0; i < n; ++i) {
        if (text[i] >= '1' && text[i] <= '9') return true;
    }
    return false;
}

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

// A magnitude as decimal digits, at least `width` of them with leading zeros, at p; returns the
// end.
char* put_digits(char* p, unsigned magnitude, int width) {
    char buf[16];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    for (int i = n; i < width; ++i) *p++ = '0';
    while (n > 0) *p++ = buf[--n];
    return p;
}

}  // namespace

void put_integer_field(std::string& out, int v, int w, int m) {
    if (w <= 0) return;
    const long long wide = v;
    unsigned long long magnitude = static_cast<unsigned long long>(wide < 0 ? -wide : wide);
    // The digits from the right, then leading zeros up to m, then the sign.
    char buf[80];
    char* const end = buf + sizeof buf;
    char* p = end;
    if (!(m == 0 && v == 0)) {
        do {
            *--p = static_cast<char>('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude != 0);
    }
    const int room = static_cast<int>(sizeof buf) - 1;
    const int digits_wanted = m < room ? m : room;
    while (end - p < digits_wanted) *--p = '0';
    if (v < 0) *--p = '-';
    put_right(out, std::string_view(p, static_cast<std::size_t>(end - p)), w);
}

void put_fixed_field(std::string& out, double x, int w, int d) {
    if (w <= 0 || put_special(out, x, w)) return;
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
    if (r.ec != std::errc()) {
        put_stars(out, w);
        return;
    }
    const char* s = buf;
    const char* const e = r.ptr;
    bool negative = *s == '-';
    if (negative) ++s;
    negative = negative && has_nonzero_digit(s, static_cast<int>(e - s));
    const char* point =
        static_cast<const char*>(std::memchr(s, '.', static_cast<std::size_t>(e - s)));
    const std::size_t whole = static_cast<std::size_t>((point != nullptr ? point : e) - s);
    const std::size_t fraction = point != nullptr ? static_cast<std::size_t>(e - point - 1) : 0;

    std::size_t need = (negative ? 1 : 0) + whole + 1 + fraction;
    const std::size_t width = static_cast<std::size_t>(w);
    const bool drop_zero = whole == 1 && *s == '0' && d > 0 && need > width;
    if (drop_zero) --need;
    if (need > width) {
        put_stars(out, w);
        return;
    }
    out.append(width - need, ' ');
    if (negative) out.push_back('-');
    if (!drop_zero) out.append(s, whole);
    out.push_back('.');
    if (fraction > 0) out.append(point + 1, fraction);
}

void put_exponent_field(std::string& out, double x, int w, int d, int k, char letter) {
    if (w <= 0 || put_special(out, x, w)) return;
    if (d < 0 || k <= -d || k >= d + 2) {
        put_stars(out, w);
        return;
    }
    const int significant = k > 0 ? d + 1 : d + k;
    // The significant digits, then the field from the point of the mantissa on: the digits, the
    // zeros of a negative scale factor, the point, the letter, the sign and three digits.
    const std::size_t room =
        static_cast<std::size_t>(significant) - static_cast<std::size_t>(k) + 8;
    char small[64];
    std::string large;
    char* digits = small;
    if (2 * room > sizeof small) {
        large.resize(2 * room);
        digits = large.data();
    }
    char* const tail = digits + room;
    int exponent = 0;
    if (x == 0.0) {
        std::memset(digits, '0', static_cast<std::size_t>(significant));
    } else {
        exponent = significant_digits(x, significant, digits) + 1 - k;
    }
    const bool negative = std::signbit(x) && has_nonzero_digit(digits, significant);

    char* p = tail;
    if (k <= 0) {
        *p++ = '.';
        for (int i = 0; i < -k; ++i) *p++ = '0';
        std::memcpy(p, digits, static_cast<std::size_t>(significant));
        p += significant;
    } else {
        std::memcpy(p, digits, static_cast<std::size_t>(k));
        p += k;
        *p++ = '.';
        std::memcpy(p, digits + k, static_cast<std::size_t>(significant - k));
        p += significant - k;
    }
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    if (magnitude > 999) {
        put_stars(out, w);
        return;
    }
    if (magnitude <= 99) *p++ = letter;
    *p++ = exponent < 0 ? '-' : '+';
    p = put_digits(p, magnitude, magnitude <= 99 ? 2 : 3);

    const std::size_t width = static_cast<std::size_t>(w);
    std::size_t need = (negative ? 1 : 0) + static_cast<std::size_t>(p - tail);
    const bool lead_zero = k <= 0 && need + 1 <= width;
    if (lead_zero) ++need;
    if (need > width) {
        put_stars(out, w);
        return;
    }
    out.append(width - need, ' ');
    if (negative) out.push_back('-');
    if (lead_zero) out.push_back('0');
    out.append(tail, static_cast<std::size_t>(p - tail));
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
    // The form follows from the magnitude rounded to 15 digits, which the binary exponent
    // settles before any conversion except within a factor of two of 0.1 and of 10**15.
    const int binary = binary_exponent(x);
    bool fixed = binary >= -3 && binary <= 48;
    char digits[MAX_EXACT_DIGITS];
    int order = 0;
    if (binary == -4 || binary == 49) {
        order = significant_digits(x, 15, digits);
        fixed = order >= -1 && order <= 14;
    }
    char text[40];
    char* p = text;
    if (x < 0) *p++ = '-';
    if (fixed) {
        if (binary != -4 && binary != 49) order = significant_digits(x, 15, digits);
        if (order == -1) {
            *p++ = '0';
            *p++ = '.';
            std::memcpy(p, digits, 15);
            p += 15;
        } else {
            const std::size_t whole = static_cast<std::size_t>(order) + 1;
            std::memcpy(p, digits, whole);
            p += whole;
            *p++ = '.';
            std::memcpy(p, digits + whole, 15 - whole);
            p += 15 - whole;
        }
        put_right(out, std::string_view(text, static_cast<std::size_t>(p - text)), 19);
        out.append(5, ' ');
        return;
    }
    const int exponent = significant_digits(x, 16, digits);
    *p++ = digits[0];
    *p++ = '.';
    std::memcpy(p, digits + 1, 15);
    p += 15;
    *p++ = 'E';
    *p++ = exponent < 0 ? '-' : '+';
    p = put_digits(p, static_cast<unsigned>(exponent < 0 ? -exponent : exponent), 3);
    put_right(out, std::string_view(text, static_cast<std::size_t>(p - text)), 24);
}

}  // namespace korvan

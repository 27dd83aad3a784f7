// Integer, fixed-point, exponent, logical and text fields, appended straight to the record.
//
// The significant digits of a real are its exact binary value rounded to nearest, ties to the
// even digit. For up to 17 digits they come from exact integer arithmetic on the value's
// mantissa and exponent, when the numbers fit 128 bits (every value a report is likely to
// hold); otherwise, and for more digits, from std::to_chars, which is correctly rounded too.
#include "engine/records/number_fields.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "engine/records/characters.h"

namespace korvan {

namespace {

__extension__ typedef unsigned __int128 Wide;
// The list field moves its digits as bytes of one word, the first column the lowest byte.
static_assert(std::endian::native == std::endian::little);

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
// The rest r of a division by b, against a half.
int rest_against_half(Wide r, Wide b) {
    if (r == 0) return 2;
    const Wide other = b - r;  // 2r compared with b, without overflow
    return r < other ? -1 : (r == other ? 0 : 1);
}

// 10**j for j = 0..19 in 64 bits.
constexpr std::uint64_t pow10_64(int j) {
    return static_cast<std::uint64_t>(POW10.p[j]);
}
constexpr int POWERS_64 = 20;

bool scale(std::uint64_t m, int q, int k, Scaled& out) {
    // The values of a report: a fraction m / 2**s with s > 0. Scaled up by 10**k (k up to 22)
    // the product has at most 127 bits and the division is a shift; scaled down, 10**-k * 2**s
    // stays below m, which fits 64 bits, whenever the quotient has a digit.
    if (q < 0) {
        const int s = -q;
        if (k >= 0 && k <= 22 && s < 128) {
            const Wide a = static_cast<Wide>(m) * POW10.p[k];
            out.whole = a >> s;
            out.rest = rest_against_half(a - (out.whole << s), Wide{1} << s);
            return true;
        }
        if (k < 0 && -k < POWERS_64 && s < 64 && (pow10_64(-k) >> (63 - s)) == 0) {
            const std::uint64_t b = pow10_64(-k) << s;
            const std::uint64_t whole = m / b;
            out.whole = whole;
            out.rest = rest_against_half(m - whole * b, b);
            return true;
        }
    }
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
    out.whole = a / b;
    out.rest = rest_against_half(a - out.whole * b, b);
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

// "00" to "99".
struct DigitPairs {
    char c[200] = {};
    constexpr DigitPairs() {
        for (int i = 0; i < 100; ++i) {
            c[2 * i] = static_cast<char>('0' + i / 10);
            c[2 * i + 1] = static_cast<char>('0' + i % 10);
        }
    }
};
constexpr DigitPairs PAIRS;

// v (below 10**n, n <= 9) as exactly n digits at p, two at a time.
[[gnu::always_inline]] inline void put_pairs_32(char* p, std::uint32_t v, int n) {
    char* q = p + n;
    for (; n >= 2; n -= 2) {
        q -= 2;
        std::memcpy(q, PAIRS.c + 2 * (v % 100), 2);
        v /= 100;
    }
    if (n == 1) *--q = static_cast<char>('0' + v);
}

// v (below 10**n, n <= 18) as exactly n digits at p: the last eight and the ones before them
// each in 32 bits, the last eight at once when they are all 0.
[[gnu::always_inline]] inline void put_pairs(char* p, std::uint64_t v, int n) {
    if (n <= 9) {
        put_pairs_32(p, static_cast<std::uint32_t>(v), n);
        return;
    }
    constexpr std::uint64_t EIGHT = 100000000;
    put_pairs_32(p, static_cast<std::uint32_t>(v / EIGHT), n - 8);
    const auto last = static_cast<std::uint32_t>(v % EIGHT);
    if (last == 0) {
        // a value read from a short text, padded out to many digits
        std::memcpy(p + n - 8, "00000000", 8);
    } else {
        put_pairs_32(p + n - 8, last, 8);
    }
}

// The powers of ten that a double holds exactly.
constexpr double EXACT_POW10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int LARGEST_EXACT_POW10 = 22;
// The most digits for which the arithmetic of doubles decides the rounding: the scaled value
// stays below 2**53.
constexpr int MAX_DOUBLE_DIGITS = 15;

// A double as the sum of two halves of 26 and 27 bits, whose products are exact (Veltkamp).
struct Halves {
    double hi = 0.0;
    double lo = 0.0;
};
constexpr Halves halves(double x) {
    const double c = 134217729.0 * x;  // 2**27 + 1
    const double hi = c - (c - x);
    return {hi, x - hi};
}
struct PowerHalves {
    Halves h[LARGEST_EXACT_POW10 + 1] = {};
    constexpr PowerHalves() {
        for (int i = 0; i <= LARGEST_EXACT_POW10; ++i) h[i] = halves(EXACT_POW10[i]);
    }
};
constexpr PowerHalves POW10_HALVES;

// The rounding error of the product p = fl(a * b) with b given by its halves: a * b = p + error
// exactly (Dekker), for products far from overflow and underflow.
inline double product_error(double a, const Halves& b, double p) {
    const Halves x = halves(a);
    return ((x.hi * b.hi - p) + x.hi * b.lo + x.lo * b.hi) + x.lo * b.lo;
}

// The n significant digits (n <= 15) of a normal a > 0 in the arithmetic of doubles, exactly: a
// times (or over) an exact power of ten is one rounding away from the exact value, and the
// rounding error (or the remainder of the division), formed exactly, settles the side of the
// half. False when the power is beyond the exact ones.
[[gnu::always_inline]] inline bool digits_in_double(double a, int n, std::uint64_t& digits,
                                                    int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &a, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    if (biased == 0) return false;
    // floor(b * log10(2)) (exact for |b| up to 1650), the decimal exponent or one less.
    int e = ((biased - 1023) * 78913) >> 18;
    int k = n - 1 - e;
    if (k > LARGEST_EXACT_POW10 || k < -LARGEST_EXACT_POW10 + 1) return false;
    auto scaled = [a](int p) { return p >= 0 ? a * EXACT_POW10[p] : a / EXACT_POW10[-p]; };
    double y = scaled(k);
    if (y >= EXACT_POW10[n]) {
        ++e;
        --k;
        y = scaled(k);
    }
    const auto whole = static_cast<std::uint64_t>(y);
    const double fraction = y - static_cast<double>(whole);  // exact, a multiple of y's unit
    // A fraction other than a half lies a unit or more from it, beyond the rest: it decides.
    bool up = fraction > 0.5;
    if (fraction == 0.5) {
        // The exact value is y + rest, with |rest| below half a unit of y (a quotient's rest is
        // its remainder over the power, of the same sign).
        double rest = 0.0;
        if (k >= 0) {
            rest = product_error(a, POW10_HALVES.h[k], y);
        } else {
            const Halves& p = POW10_HALVES.h[-k];
            const double back = y * EXACT_POW10[-k];
            rest = (a - back) - product_error(y, p, back);
        }
        up = rest > 0.0 || (rest == 0.0 && (whole & 1) != 0);
    }
    std::uint64_t d = whole + (up ? 1 : 0);
    if (d == pow10_64(n)) {
        d = pow10_64(n - 1);
        ++e;
    }
    if (d < pow10_64(n - 1)) return false;
    digits = d;
    exponent = e;
    return true;
}

// The n significant digits (n >= 1) of a finite nonzero x, without its sign, into digits[0..n),
// and the decimal exponent of the first: |x| ~ d1.d2d3... * 10**exponent.
int significant_digits(double x, int n, char* digits) {
    const double a = std::fabs(x);
    std::uint64_t v = 0;
    int exponent = 0;
    if ((n <= MAX_DOUBLE_DIGITS && digits_in_double(a, n, v, exponent)) ||
        (n <= MAX_EXACT_DIGITS && exact_digits(a, n, v, exponent))) {
        put_pairs(digits, v, n);
        return exponent;
    }
    // d.ddd...e+XXX: the n digits and at most 6 characters more (the point, the e, the sign and
    // at most 3 exponent digits); a text on the heap for very many digits.
    char small[160];
    std::string large;
    char* buf = small;
    std::size_t room = sizeof small;
    if (static_cast<std::size_t>(n) + 6 > room) {
        large.resize(static_cast<std::size_t>(n) + 6);
        buf = large.data();
        room = large.size();
    }
    const auto r = std::to_chars(buf, buf + room, a, std::chars_format::scientific, n - 1);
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

// floor(log2 |x|) of a finite nonzero x; below the normal range, a number below -1022.
int binary_exponent(double x) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7ff);
    return biased == 0 ? -1023 : biased - 1023;
}

// Whether a text of digits (and a point) holds a digit other than 0.
bool has_nonzero_digit(const char* text, int n) {
    for (int i = 0; i < n; ++i) {
        if (text[i] >= '1' && text[i] <= '9') return true;
    }
    return false;
}

void fill(char* p, int n, char c) {
    if (n > 0) std::memset(p, c, static_cast<std::size_t>(n));
}

// The text right-justified in w columns at p, or w asterisks when it is longer.
void right_justified(char* p, std::string_view text, int w) {
    const auto n = static_cast<int>(text.size());
    if (n > w) {
        fill(p, w, '*');
        return;
    }
    fill(p, w - n, ' ');
    if (n > 0) std::memcpy(p + (w - n), text.data(), text.size());
}

// Infinity and NaN in a real field; false for a finite value.
bool special_field(char* p, double x, int w) {
    if (std::isfinite(x)) return false;
    if (std::isnan(x)) {
        right_justified(p, "NaN", w);
        return true;
    }
    const std::string_view long_form = x < 0 ? "-Infinity" : "Infinity";
    const std::string_view short_form = x < 0 ? "-Inf" : "Inf";
    right_justified(p, w >= static_cast<int>(long_form.size()) ? long_form : short_form, w);
    return true;
}

// Room at the end of a string for a field of w columns; the field is written there.
char* field_room(std::string& out, int w) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(w));
    return out.data() + at;
}

}  // namespace

void integer_field(char* p, int v, int w, int m) {
    if (w <= 0) return;
    const long long wide = v;
    unsigned long long magnitude = static_cast<unsigned long long>(wide < 0 ? -wide : wide);
    // The digits from the right, then leading zeros up to m, then the sign, then blanks.
    const int digits = (m == 0 && v == 0) ? 0 : [&] {
        int n = 1;
        for (unsigned long long t = magnitude; t >= 10; t /= 10) ++n;
        return n;
    }();
    const int shown = m > digits ? m : digits;
    const int need = shown + (v < 0 ? 1 : 0);
    if (need > w) {
        fill(p, w, '*');
        return;
    }
    char* q = p + w;
    for (int i = 0; i < digits; ++i) {
        *--q = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    }
    for (int i = digits; i < shown; ++i) *--q = '0';
    if (v < 0) *--q = '-';
    fill(p, static_cast<int>(q - p), ' ');
}

void fixed_field(char* p, double x, int w, int d) {
    if (w <= 0 || special_field(p, x, w)) return;
    char buf[512];
    const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, d);
    if (r.ec != std::errc()) {
        fill(p, w, '*');
        return;
    }
    const char* s = buf;
    const char* const e = r.ptr;
    bool negative = *s == '-';
    if (negative) ++s;
    negative = negative && has_nonzero_digit(s, static_cast<int>(e - s));
    const char* point =
        static_cast<const char*>(std::memchr(s, '.', static_cast<std::size_t>(e - s)));
    const int whole = static_cast<int>((point != nullptr ? point : e) - s);
    const int fraction = point != nullptr ? static_cast<int>(e - point - 1) : 0;

    int need = (negative ? 1 : 0) + whole + 1 + fraction;
    const bool drop_zero = whole == 1 && *s == '0' && d > 0 && need > w;
    if (drop_zero) --need;
    if (need > w) {
        fill(p, w, '*');
        return;
    }
    char* q = p;
    fill(q, w - need, ' ');
    q += w - need;
    if (negative) *q++ = '-';
    if (!drop_zero) {
        std::memcpy(q, s, static_cast<std::size_t>(whole));
        q += whole;
    }
    *q++ = '.';
    if (fraction > 0) std::memcpy(q, point + 1, static_cast<std::size_t>(fraction));
}

namespace {

// The mantissa of an E or D field ending before q: the digits of v (exactly `significant` of
// them) around the point as the scale factor k places it, with the zero before the point when
// asked for; returns where it begins. The digits are written two at a time; for k > 0 the
// first k of them then move one column to the left, in front of the point.
[[gnu::always_inline]] inline char* put_mantissa(char* q, std::uint64_t v, int significant, int k,
                                                 bool lead_zero) {
    q -= significant;
    put_pairs(q, v, significant);
    if (k <= 0) {
        for (int i = 0; i < -k; ++i) *--q = '0';
        *--q = '.';
        if (lead_zero) *--q = '0';
        return q;
    }
    --q;
    for (int i = 0; i < k; ++i) q[i] = q[i + 1];
    q[k] = '.';
    return q;
}

// The E or D field of a nonzero normal x with at most 15 significant digits, the digits taken from
// the arithmetic of doubles and written straight into the field; false, with nothing written,
// when that arithmetic cannot decide them.
[[gnu::always_inline]] inline bool short_exponent_field(char* p, double x, int w, int significant,
                                                        int k, char letter) {
    std::uint64_t wide = 0;
    int exponent = 0;
    if (!digits_in_double(std::fabs(x), significant, wide, exponent)) return false;
    exponent += 1 - k;
    const bool negative = std::signbit(x);
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    const int mantissa = k <= 0 ? 1 - k + significant : significant + 1;
    int need = (negative ? 1 : 0) + mantissa + 4;
    if (magnitude > 999 || need > w) {
        fill(p, w, '*');
        return true;
    }
    const bool lead_zero = k <= 0 && need + 1 <= w;
    char* q = p + w;
    if (magnitude <= 99) {
        std::memcpy(q - 2, PAIRS.c + 2 * magnitude, 2);
        q[-3] = exponent < 0 ? '-' : '+';
        q[-4] = letter;
    } else {
        q[-1] = static_cast<char>('0' + magnitude % 10);
        q[-2] = static_cast<char>('0' + magnitude / 10 % 10);
        q[-3] = static_cast<char>('0' + magnitude / 100);
        q[-4] = exponent < 0 ? '-' : '+';
    }
    q -= 4;
    q = put_mantissa(q, wide, significant, k, lead_zero);
    if (negative) *--q = '-';
    put_blanks(p, static_cast<std::size_t>(q - p));
    return true;
}

// Any other E or D field of a finite x: zero, a subnormal, very many digits, or digits that the
// arithmetic of doubles cannot decide.
[[gnu::noinline]] void long_exponent_field(char* p, double x, int w, int significant, int k,
                                           char letter) {
    // The significant digits, kept aside in a heap text only when there are very many.
    char small[MAX_EXACT_DIGITS + 8];
    std::string large;
    char* digits = small;
    if (significant > MAX_EXACT_DIGITS) {
        large.resize(static_cast<std::size_t>(significant));
        digits = large.data();
    }
    int exponent = 0;
    if (x == 0.0) {
        fill(digits, significant, '0');
    } else {
        exponent = significant_digits(x, significant, digits) + 1 - k;
    }
    const bool negative = std::signbit(x) && has_nonzero_digit(digits, significant);
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    // The mantissa (its point, the zeros of a negative scale factor, the digits), then the
    // exponent: the letter, a sign and two digits, or a sign and three digits.
    const int mantissa = k <= 0 ? 1 - k + significant : significant + 1;
    int need = (negative ? 1 : 0) + mantissa + 4;
    if (magnitude > 999 || need > w) {
        fill(p, w, '*');
        return;
    }
    const bool lead_zero = k <= 0 && need + 1 <= w;
    if (lead_zero) ++need;

    // The field from its right end.
    char* q = p + w;
    if (magnitude <= 99) {
        *--q = static_cast<char>('0' + magnitude % 10);
        *--q = static_cast<char>('0' + magnitude / 10);
        *--q = exponent < 0 ? '-' : '+';
        *--q = letter;
    } else {
        *--q = static_cast<char>('0' + magnitude % 10);
        *--q = static_cast<char>('0' + magnitude / 10 % 10);
        *--q = static_cast<char>('0' + magnitude / 100);
        *--q = exponent < 0 ? '-' : '+';
    }
    if (k <= 0) {
        for (int i = significant - 1; i >= 0; --i) *--q = digits[i];
        for (int i = 0; i < -k; ++i) *--q = '0';
        *--q = '.';
        if (lead_zero) *--q = '0';
    } else {
        for (int i = significant - 1; i >= k; --i) *--q = digits[i];
        *--q = '.';
        for (int i = k - 1; i >= 0; --i) *--q = digits[i];
    }
    if (negative) *--q = '-';
    fill(p, static_cast<int>(q - p), ' ');
}

// Every exponent field that the common 1P form above does not take.
[[gnu::noinline]] void general_exponent_field(char* p, double x, int w, int d, int k, char letter) {
    if (w <= 0 || special_field(p, x, w)) return;
    if (d < 0 || k <= -d || k >= d + 2) {
        fill(p, w, '*');
        return;
    }
    const int significant = k > 0 ? d + 1 : d + k;
    if (significant <= MAX_DOUBLE_DIGITS && x != 0.0 &&
        short_exponent_field(p, x, w, significant, k, letter)) {
        return;
    }
    long_exponent_field(p, x, w, significant, k, letter);
}

}  // namespace

void exponent_field(char* p, double x, int w, int d, int k, char letter) {
    // The common 1P form of up to 9 digits, the field of nearly every real of a report, is taken
    // before the general path's checks.
    if (k == 1 && d >= 0 && d < 9 && w > 0 && short_exponent_field(p, x, w, d + 1, 1, letter)) {
        return;
    }
    general_exponent_field(p, x, w, d, k, letter);
}

void logical_field(char* p, bool b, int w) {
    right_justified(p, b ? "T" : "F", w);
}

void text_field(char* p, std::string_view text, int w) {
    if (w < 0) w = static_cast<int>(text.size());
    const auto n = static_cast<int>(text.size());
    if (n >= w) {
        if (w > 0) std::memcpy(p, text.data(), static_cast<std::size_t>(w));
    } else {
        fill(p, w - n, ' ');
        if (n > 0) std::memcpy(p + (w - n), text.data(), text.size());
    }
}

void list_integer_field(char* p, int v) {
    integer_field(p, v, LIST_INTEGER_WIDTH, -1);
}

namespace {

// The 15 significant digits of a finite nonzero x as an integer, and the decimal exponent of the
// first: from the arithmetic of doubles inline, otherwise from the exact digits out of line.
[[gnu::noinline]] std::uint64_t exact_list_digits(double x, int& order) {
    std::uint64_t v = 0;
    char digits[MAX_EXACT_DIGITS];
    order = significant_digits(x, 15, digits);
    for (int i = 0; i < 15; ++i) v = v * 10 + static_cast<std::uint64_t>(digits[i] - '0');
    return v;
}
[[gnu::always_inline]] inline std::uint64_t list_digits(double x, int& order) {
    std::uint64_t v = 0;
    if (digits_in_double(std::fabs(x), 15, v, order)) return v;
    return exact_list_digits(x, order);
}

}  // namespace

void list_real_field(char* p, double x) {
    if (std::isnan(x) || std::isinf(x)) {
        right_justified(p, std::isnan(x) ? "NaN" : (x < 0 ? "-Infinity" : "Infinity"),
                        LIST_REAL_WIDTH);
        return;
    }
    if (x == 0.0) {
        right_justified(p, "0.000000000000000E+000", LIST_REAL_WIDTH);
        return;
    }
    // The form follows from the magnitude rounded to 15 digits, which the binary exponent
    // settles before any conversion except within a factor of two of 0.1 and of 10**15.
    const int binary = binary_exponent(x);
    bool fixed = binary >= -3 && binary <= 48;
    int order = 0;
    std::uint64_t v = 0;
    const bool near_a_bound = binary == -4 || binary == 49;
    if (near_a_bound) {
        v = list_digits(x, order);
        fixed = order >= -1 && order <= 14;
    }
    if (fixed) {
        // 15 digits right-justified in 19 columns, then 5 blanks: the digits written two at a
        // time in columns 4 to 18, the ones before the point then moved one column to the left.
        if (!near_a_bound) v = list_digits(x, order);
        std::memset(p, ' ', LIST_REAL_WIDTH);
        put_pairs(p + 4, v, 15);
        char* q = p + 3;
        if (order == -1) {
            *q = '.';
            *--q = '0';
        } else {
            // The first `whole` digits one column to the left, then the point; the digits after
            // it stay. Up to 7 digits before the point (nearly every value) the columns from q
            // on are moved as the bytes of one word, the first column its lowest byte.
            const int whole = order + 1;
            if (whole < 8) {
                std::uint64_t columns = 0;
                std::memcpy(&columns, q + 1, sizeof columns);
                const int at = 8 * whole;
                const std::uint64_t before = (std::uint64_t{1} << at) - 1;
                const std::uint64_t point = std::uint64_t{0xff} << at;
                const std::uint64_t moved = (columns & before) | (std::uint64_t{'.'} << at) |
                                            ((columns << 8) & ~(before | point));
                std::memcpy(q, &moved, sizeof moved);
            } else {
                for (int i = 0; i < whole; ++i) q[i] = q[i + 1];
                q[whole] = '.';
            }
        }
        if (x < 0) *--q = '-';
        return;
    }
    // One digit, the point, 15 digits, E and a signed three-digit exponent.
    char digits[MAX_EXACT_DIGITS];
    std::memset(p, ' ', LIST_REAL_WIDTH);
    const int exponent = significant_digits(x, 16, digits);
    const unsigned magnitude = static_cast<unsigned>(exponent < 0 ? -exponent : exponent);
    char* q = p + LIST_REAL_WIDTH;
    *--q = static_cast<char>('0' + magnitude % 10);
    *--q = static_cast<char>('0' + magnitude / 10 % 10);
    *--q = static_cast<char>('0' + magnitude / 100);
    *--q = exponent < 0 ? '-' : '+';
    *--q = 'E';
    for (int i = 15; i >= 1; --i) *--q = digits[i];
    *--q = '.';
    *--q = digits[0];
    if (x < 0) *--q = '-';
}

// The same fields appended to a text.

void put_integer_field(std::string& out, int v, int w, int m) {
    if (w > 0) integer_field(field_room(out, w), v, w, m);
}
void put_fixed_field(std::string& out, double x, int w, int d) {
    if (w > 0) fixed_field(field_room(out, w), x, w, d);
}
void put_exponent_field(std::string& out, double x, int w, int d, int k, char letter) {
    if (w > 0) exponent_field(field_room(out, w), x, w, d, k, letter);
}
void put_logical_field(std::string& out, bool b, int w) {
    if (w > 0) logical_field(field_room(out, w), b, w);
}
void put_text_field(std::string& out, std::string_view text, int w) {
    const int n = w < 0 ? static_cast<int>(text.size()) : w;
    if (n > 0) text_field(field_room(out, n), text, w);
}
void put_list_integer(std::string& out, int v) {
    list_integer_field(field_room(out, LIST_INTEGER_WIDTH), v);
}
void put_list_real(std::string& out, double x) {
    list_real_field(field_room(out, LIST_REAL_WIDTH), x);
}

}  // namespace korvan

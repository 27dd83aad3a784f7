// The number fields against a reference built on std::to_chars, which gives the correctly
// rounded digits of the exact binary value with ties to the even digit. For every kind of field
// a few hundred thousand values from a fixed seed go through the widths and decimals that the
// report's layouts use and some narrow and wide ones: random bit patterns (subnormals included),
// decimal ties at the field's last digit and their neighbours, exact binary ties, values next to
// powers of ten and to the carry into the next one, and the values that overflow the field.
#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "engine/records/number_fields.h"
#include "engine/records/reference_test_support.h"

namespace korvan {
namespace {

// ---- The reference fields, built from the layout rules and std::to_chars alone. ----

std::string justified(const std::string& text, int w) {
    if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
    return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

bool all_zero_digits(const std::string& s) {
    for (char c : s) {
        if (c >= '1' && c <= '9') return false;
    }
    return true;
}

// d1.d2...dn and the decimal exponent of d1, for a finite nonzero a > 0.
struct Decimal {
    std::string digits;
    int exponent = 0;
};
Decimal decimal_digits(double a, int n) {
    char buf[1100];
    const auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, n - 1);
    const std::string s(buf, r.ptr);
    const std::size_t e = s.find('e');
    Decimal out;
    for (std::size_t i = 0; i < e; ++i) {
        if (s[i] != '.') out.digits.push_back(s[i]);
    }
    out.exponent = std::stoi(s.substr(e + 1));
    return out;
}

// Fw.d: sign, integer part, point, d decimals; the zero before the point only where it fits.
std::string reference_fixed(double x, int w, int d) {
    char buf[1100];
    const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::fixed, d);
    std::string body(buf, r.ptr);
    if (d == 0) body += ".";
    const bool negative = std::signbit(x) && !all_zero_digits(body);
    std::string text = (negative ? "-" : "") + body;
    if (static_cast<int>(text.size()) > w && body[0] == '0' && body[1] == '.' && d > 0) {
        text = (negative ? "-" : "") + body.substr(1);
    }
    return justified(text, w);
}

// kP,Ew.d: for k <= 0 the mantissa 0. followed by -k zeros and d+k digits; for 0 < k < d+2, k
// digits, the point and d-k+1 digits; then the exponent of the leading digit plus one minus k.
std::string reference_exponent(double x, int w, int d, int k, char letter) {
    const int n = k > 0 ? d + 1 : d + k;
    if (k <= -d || k >= d + 2 || n < 1) return std::string(static_cast<std::size_t>(w), '*');
    Decimal v;
    if (x == 0.0) {
        v.digits.assign(static_cast<std::size_t>(n), '0');
        v.exponent = k - 1;  // the printed exponent is 0
    } else {
        v = decimal_digits(std::fabs(x), n);
    }
    const int shown = v.exponent + 1 - k;
    std::string mantissa;
    if (k <= 0) {
        mantissa = "0." + std::string(static_cast<std::size_t>(-k), '0') + v.digits;
    } else {
        mantissa = v.digits.substr(0, static_cast<std::size_t>(k)) + "." +
                   v.digits.substr(static_cast<std::size_t>(k));
    }
    char exp[16];
    const int magnitude = std::abs(shown);
    if (magnitude <= 99) {
        std::snprintf(exp, sizeof exp, "%c%c%02d", letter, shown < 0 ? '-' : '+', magnitude);
    } else if (magnitude <= 999) {
        std::snprintf(exp, sizeof exp, "%c%03d", shown < 0 ? '-' : '+', magnitude);
    } else {
        return std::string(static_cast<std::size_t>(w), '*');
    }
    const bool negative = std::signbit(x) && !all_zero_digits(v.digits);
    const std::string sign = negative ? "-" : "";
    std::string text = sign + mantissa + exp;
    if (static_cast<int>(text.size()) > w && k <= 0) text = sign + mantissa.substr(1) + exp;
    return justified(text, w);
}

// Iw and Iw.m.
std::string reference_integer(int v, int w, int m) {
    char buf[16];
    const long long wide = v;
    const auto r = std::to_chars(buf, buf + sizeof buf, wide < 0 ? -wide : wide);
    std::string digits(buf, r.ptr);
    if (m == 0 && v == 0) digits.clear();
    if (m > static_cast<int>(digits.size())) {
        digits.insert(0, static_cast<std::size_t>(m) - digits.size(), '0');
    }
    return justified((v < 0 ? "-" : "") + digits, w);
}

// The free-format double: the magnitude rounded to 15 digits decides the form; fixed-point with
// those 15 digits in 19 columns and 5 blanks, or d.ddddddddddddddd and E with a signed
// three-digit exponent in 24 columns.
std::string reference_list_real(double x) {
    if (x == 0.0) return justified("0.000000000000000E+000", 24);
    const std::string sign = x < 0 ? "-" : "";
    const Decimal r15 = decimal_digits(std::fabs(x), 15);
    if (r15.exponent >= -1 && r15.exponent <= 14) {
        std::string text;
        if (r15.exponent == -1) {
            text = "0." + r15.digits;
        } else {
            const auto whole = static_cast<std::size_t>(r15.exponent + 1);
            text = r15.digits.substr(0, whole) + "." + r15.digits.substr(whole);
        }
        return justified(sign + text, 19) + "     ";
    }
    const Decimal r16 = decimal_digits(std::fabs(x), 16);
    char exp[24];
    std::snprintf(exp, sizeof exp, "E%c%03d", r16.exponent < 0 ? '-' : '+', std::abs(r16.exponent));
    return justified(sign + r16.digits.substr(0, 1) + "." + r16.digits.substr(1) + exp, 24);
}

// ---- The values. ----

// The kinds of value the fields are tried on, from a fixed seed.
class Values : public SeededBits {
  public:
    Values() : SeededBits(0x6b6f7276616eULL) {}

    // Any finite double, subnormals and both zeros included.
    double any_finite() {
        for (;;) {
            const std::uint64_t b = bits();
            double x = 0.0;
            std::memcpy(&x, &b, sizeof x);
            if (std::isfinite(x)) return x;
        }
    }
    // A double of random mantissa whose decimal exponent lies in [lo, hi].
    double in_decades(int lo, int hi) {
        const double mantissa = 1.0 + static_cast<double>(bits() >> 11) * 0x1p-53 * 9.0;
        return sign(parse(mantissa, between(lo, hi)));
    }
    // The double nearest to a decimal of n random digits followed by a 5, its leading digit at
    // 10**exponent (a tie after the n-th significant digit), or one of its neighbours.
    double decimal_tie(int n, int exponent) {
        std::string text;
        text.push_back(static_cast<char>('1' + below(9)));
        for (int i = 1; i < n; ++i) text.push_back(static_cast<char>('0' + below(10)));
        text += "5e" + std::to_string(exponent - n);
        double x = 0.0;
        std::from_chars(text.data(), text.data() + text.size(), x);
        return sign(neighbour(x));
    }
    // An odd multiple of 2**-j: its binary value is a decimal with j digits after the point,
    // the last one a 5 — an exact tie at j-1 decimals.
    double binary_tie(int j, int whole_digits) {
        const std::uint64_t limit = static_cast<std::uint64_t>(std::pow(10.0, whole_digits))
                                    << static_cast<unsigned>(j);
        const std::uint64_t odd = (bits() % (limit / 2 + 1)) * 2 + 1;
        return sign(std::ldexp(static_cast<double>(odd), -j));
    }
    // 10**p, or 10**p - 5*10**q (the value that carries into 10**p when rounded at the digit
    // of 10**(q+1)), or one of their neighbours.
    double near_power(int p, int q) {
        double x = parse(1.0, p);
        if (coin()) x = x - parse(5.0, q);
        return sign(neighbour(x));
    }
    double neighbour(double x) {
        switch (below(4)) {
            case 0:
                return std::nextafter(x, 0.0);
            case 1:
                return std::nextafter(x, INFINITY);
            default:
                return x;
        }
    }
    double sign(double x) { return coin() ? -x : x; }

  private:
    static double parse(double mantissa, int exponent) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17ge%d", mantissa, exponent);
        double x = 0.0;
        std::from_chars(buf, buf + std::strlen(buf), x);
        return x;
    }
};

constexpr int VALUES_PER_KIND = 300000;

struct FixedLayout {
    int w;
    int d;
};
// The F fields of the report and of the fixed-point form of the line helpers (d from 0 up to
// two beyond the layouts' decimals), and narrow and wide ones.
constexpr FixedLayout FIXED_LAYOUTS[] = {
    {10, 2}, {10, 3}, {6, 2}, {5, 2},  {7, 2},  {20, 3}, {5, 1},   {10, 1},  {10, 5},
    {9, 3},  {9, 1},  {8, 2}, {20, 5}, {15, 4}, {15, 2}, {14, 4},  {10, 4},  {13, 3},
    {10, 0}, {12, 6}, {3, 0}, {4, 3},  {2, 1},  {1, 0},  {30, 15}, {40, 20}, {25, 0},
};

TEST(FixedFieldReferenceTest, AgreesWithTheCorrectlyRoundedDigits) {
    Values gen;
    Failures failures;
    for (int i = 0; i < VALUES_PER_KIND; ++i) {
        const FixedLayout f = FIXED_LAYOUTS[static_cast<std::size_t>(i) %
                                            (sizeof FIXED_LAYOUTS / sizeof FIXED_LAYOUTS[0])];
        const int whole = f.w - f.d - 1;  // integer digits the field has room for
        double x = 0.0;
        switch (i / 27 % 7) {
            case 0:
                x = gen.any_finite();
                break;
            case 1:  // magnitudes that reach the field's width and beyond
                x = gen.in_decades(-f.d - 2, whole + 1);
                break;
            case 2:  // decimal ties at the last decimal: the leading digit at 10**e, e + d + 1
                     // digits before the 5
            {
                const int e = gen.between(-f.d, (whole < 16 ? whole : 16) - 1);
                const int n = e + f.d + 1;
                x = gen.decimal_tie(n < 17 ? n : 17, n < 17 ? e : 16 - f.d);
                break;
            }
            case 3:  // exact binary ties at the last decimal
                x = gen.binary_tie(f.d + 1, gen.between(0, whole < 12 ? whole : 12));
                break;
            case 4:  // carries into the next power of ten, and the powers themselves
                x = gen.near_power(gen.between(-f.d, whole + 1), -f.d - 1 + gen.between(-1, 1));
                break;
            case 5:  // values that round to zero, and zeros of either sign
                x = gen.coin() ? gen.sign(0.0) : gen.in_decades(-f.d - 6, -f.d - 1);
                break;
            default:  // exact multiples of a small power of two
                x = gen.sign(std::ldexp(static_cast<double>(gen.bits() >> gen.between(11, 60)),
                                        -gen.between(0, 30)));
                break;
        }
        std::string got;
        put_fixed_field(got, x, f.w, f.d);
        failures.check(got, reference_fixed(x, f.w, f.d),
                       "F" + std::to_string(f.w) + "." + std::to_string(f.d) + " of " + hex(x));
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

struct ExponentLayout {
    int w;
    int d;
    int k;
    char letter;
};
// The E and D fields of the report (with and without 1P) and of the line helpers' exponent
// form, other scale factors, 1P fields of 8 to 10 significant digits (one too narrow for a
// negative value), and 16, 17 and more significant digits.
constexpr ExponentLayout EXPONENT_LAYOUTS[] = {
    {10, 3, 1, 'E'},  {10, 3, 0, 'E'},  {15, 4, 1, 'E'},  {12, 3, 1, 'E'},  {12, 4, 1, 'E'},
    {9, 2, 1, 'E'},   {14, 5, 1, 'E'},  {12, 5, 0, 'E'},  {10, 3, 0, 'D'},  {13, 4, 1, 'E'},
    {12, 5, 1, 'E'},  {9, 2, 0, 'E'},   {15, 4, 0, 'E'},  {12, 3, 0, 'E'},  {9, 1, 0, 'D'},
    {20, 3, 0, 'D'},  {11, 4, 1, 'E'},  {10, 2, 1, 'E'},  {10, 1, 1, 'E'},  {20, 3, 0, 'E'},
    {14, 3, 1, 'E'},  {12, 4, 0, 'E'},  {12, 4, 0, 'D'},  {14, 3, 1, 'E'},  {10, 3, 2, 'E'},
    {10, 3, -1, 'E'}, {12, 5, -2, 'E'}, {8, 0, 1, 'E'},   {9, 3, 0, 'E'},   {8, 3, 0, 'E'},
    {7, 3, 1, 'E'},   {22, 14, 1, 'E'}, {22, 15, 0, 'E'}, {23, 15, 1, 'E'}, {24, 16, 1, 'E'},
    {26, 17, 1, 'E'}, {30, 20, 1, 'E'}, {12, 5, 4, 'E'},  {12, 5, 6, 'E'},  {16, 8, 1, 'E'},
    {13, 7, 1, 'E'},  {14, 8, 1, 'E'},  {15, 9, 1, 'E'},
};

TEST(ExponentFieldReferenceTest, AgreesWithTheCorrectlyRoundedDigits) {
    Values gen;
    Failures failures;
    constexpr std::size_t LAYOUTS = sizeof EXPONENT_LAYOUTS / sizeof EXPONENT_LAYOUTS[0];
    for (int i = 0; i < VALUES_PER_KIND; ++i) {
        const ExponentLayout f = EXPONENT_LAYOUTS[static_cast<std::size_t>(i) % LAYOUTS];
        const int n = f.k > 0 ? f.d + 1 : f.d + f.k;  // significant digits
        double x = 0.0;
        switch (i / static_cast<int>(LAYOUTS) % 7) {
            case 0:
                x = gen.any_finite();
                break;
            case 1:  // the magnitudes of engineering values, and the three-digit exponents
                x = gen.coin() ? gen.in_decades(-12, 12) : gen.in_decades(-330, 308);
                break;
            case 2:  // decimal ties at the last significant digit
                x = gen.decimal_tie(n, gen.between(-40, 40));
                break;
            case 3:  // exact ties: integers below 2**53 ending in 5, and binary fractions
                x = n <= 14 && gen.coin() ? gen.decimal_tie(n, gen.between(n, 15))
                                          : gen.binary_tie(gen.between(1, 12), gen.between(0, 6));
                break;
            case 4:  // carries into the next power of ten, the powers, and exponents 99/100
            {
                const int p = gen.coin() ? gen.between(-25, 25) : (gen.coin() ? 99 : -98);
                x = gen.near_power(p, p - n - 1 + gen.between(-1, 1));
                break;
            }
            case 5:  // subnormals and the ends of the range
                x = gen.coin() ? gen.sign(std::ldexp(static_cast<double>(gen.bits() >> 12), -1074))
                               : gen.sign(gen.coin() ? DBL_MAX : DBL_MIN);
                break;
            default:  // zeros of either sign, and values of few binary digits
                x = gen.coin() ? gen.sign(0.0)
                               : gen.sign(std::ldexp(static_cast<double>(gen.bits() >> 50),
                                                     gen.between(-60, 60)));
                break;
        }
        std::string got;
        put_exponent_field(got, x, f.w, f.d, f.k, f.letter);
        failures.check(got, reference_exponent(x, f.w, f.d, f.k, f.letter),
                       std::to_string(f.k) + "P," + f.letter + std::to_string(f.w) + "." +
                           std::to_string(f.d) + " of " + hex(x));
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

TEST(IntegerFieldReferenceTest, AgreesWithTheDigitsOfTheValue) {
    struct IntegerLayout {
        int w;
        int m;
    };
    constexpr IntegerLayout layouts[] = {{5, -1}, {10, -1}, {3, -1}, {1, -1}, {11, -1}, {12, -1},
                                         {2, 2},  {4, 3},   {3, 0},  {6, 6},  {8, 1}};
    Values gen;
    Failures failures;
    for (int i = 0; i < VALUES_PER_KIND; ++i) {
        const IntegerLayout f = layouts[static_cast<std::size_t>(i) % std::size(layouts)];
        int v = 0;
        switch (i / 11 % 4) {
            case 0:
                v = static_cast<int>(static_cast<std::uint32_t>(gen.bits()));
                break;
            case 1:  // every digit count up to the width and one beyond
                v = gen.between(-1, 1) * (static_cast<int>(gen.bits() % 1000000) /
                                          static_cast<int>(std::pow(10, gen.between(0, 6))));
                break;
            case 2:  // the powers of ten and the ends of the range
            {
                const int p = static_cast<int>(std::pow(10, gen.between(0, 9)));
                const int ends[] = {p, p - 1, -p, 1 - p, INT_MAX, INT_MIN, 0};
                v = ends[gen.below(7)];
                break;
            }
            default:
                v = gen.between(-99, 99);
                break;
        }
        std::string got;
        put_integer_field(got, v, f.w, f.m);
        failures.check(
            got, reference_integer(v, f.w, f.m),
            "I" + std::to_string(f.w) + "." + std::to_string(f.m) + " of " + std::to_string(v));
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

TEST(ListRealReferenceTest, AgreesWithTheCorrectlyRoundedDigits) {
    Values gen;
    Failures failures;
    for (int i = 0; i < VALUES_PER_KIND; ++i) {
        double x = 0.0;
        switch (i % 7) {
            case 0:
                x = gen.any_finite();
                break;
            case 6:  // values read from texts of a few digits, whose last digits are all 0
            {
                constexpr double POWERS[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0};
                x = gen.sign(static_cast<double>(gen.between(1, 999999)) /
                             POWERS[gen.between(0, 5)]);
                break;
            }
            case 1:
                x = gen.in_decades(-20, 20);
                break;
            case 2:  // ties at the 15th digit (fixed form) and at the 16th (exponent form)
                x = gen.decimal_tie(gen.coin() ? 15 : 16, gen.between(-30, 30));
                break;
            case 3:  // the bounds of the fixed form, 0.1 and 10**15, and powers of ten
            {
                const int p = gen.coin() ? (gen.coin() ? -1 : 15) : gen.between(-30, 30);
                x = gen.near_power(p, p - gen.between(15, 18));
                break;
            }
            case 4:  // within a factor of two of the bounds
                x = gen.sign(gen.coin()
                                 ? std::ldexp(1.0 + static_cast<double>(gen.bits() >> 12) * 0x1p-52,
                                              gen.coin() ? -4 : 49)
                                 : std::ldexp(static_cast<double>(gen.bits() >> 11), -1074));
                break;
            default:
                x = gen.binary_tie(gen.between(1, 10), gen.between(0, 12));
                break;
        }
        std::string got;
        put_list_real(got, x);
        failures.check(got, reference_list_real(x), "list write of " + hex(x));
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

// The reference itself on values worked by hand, so that the agreement above means something.
TEST(NumberFieldReferenceTest, ReferenceOnHandWorkedValues) {
    // 0.125 is exact: a tie at two decimals, to the even 2. 2.675 is held as 2.67499999...
    EXPECT_EQ(reference_fixed(0.125, 5, 2), " 0.12");
    EXPECT_EQ(reference_fixed(2.675, 6, 2), "  2.67");
    EXPECT_EQ(reference_fixed(-0.0004, 10, 3), "     0.000");
    EXPECT_EQ(reference_fixed(0.5, 4, 3), ".500");
    EXPECT_EQ(reference_fixed(12345.0, 5, 1), "*****");
    EXPECT_EQ(reference_fixed(0.4, 3, 0), " 0.");
    // 12345 to four digits is a tie at the fifth: the even 1.234.
    EXPECT_EQ(reference_exponent(12345.0, 10, 3, 1, 'E'), " 1.234E+04");
    EXPECT_EQ(reference_exponent(12345.0, 10, 3, 0, 'E'), " 0.123E+05");
    EXPECT_EQ(reference_exponent(1.0e100, 12, 3, 1, 'E'), "   1.000+100");
    EXPECT_EQ(reference_exponent(-0.0, 10, 3, 1, 'D'), " 0.000D+00");
    EXPECT_EQ(reference_exponent(12345.0, 10, 3, -1, 'E'), " 0.012E+06");
    EXPECT_EQ(reference_integer(-5, 4, 3), "-005");
    EXPECT_EQ(reference_integer(0, 3, 0), "   ");
    EXPECT_EQ(reference_list_real(-2.0 / 3.0), " -0.666666666666667     ");
    EXPECT_EQ(reference_list_real(1.0e15), "  1.000000000000000E+015");
}

}  // namespace
}  // namespace korvan

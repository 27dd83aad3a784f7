// The values of the free-format read against a reference built on std::from_chars, which rounds
// a decimal text correctly to double precision. From a fixed seed, a few hundred thousand texts
// of every form a record may hold: signs, digits before and after the point, exponents written
// with E, D or Q in either case or with their sign alone, leading zeros, mantissas around 2**53
// and of 19 and 20 digits, exact halfway texts between two doubles, the ends of the range
// (subnormals, underflow to zero, overflow), and malformed texts.
#include <gtest/gtest.h>

#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/records/reference_test_support.h"
#include "engine/records/text_records.h"
#include "engine/records/value_scan.h"

namespace korvan {
namespace {

class Texts : public SeededBits {
  public:
    Texts() : SeededBits(0x7363616e6e6572ULL) {}
    std::string digits(int n) {
        std::string s;
        for (int i = 0; i < n; ++i) s.push_back(static_cast<char>('0' + below(10)));
        return s;
    }
};

// A real as its parts: the text the record holds, and the same number in the one form that
// from_chars takes.
struct RealText {
    std::string text;
    std::string canonical;
    bool negative = false;
    int leading_order = 0;  // the power of ten of the first nonzero digit (0 for a zero)
    bool zero = true;
};

RealText make_real(bool negative, bool plus, const std::string& whole, bool point,
                   const std::string& fraction, bool has_exponent, const std::string& letter,
                   int exp_sign, const std::string& exp_digits) {
    RealText r;
    r.negative = negative;
    r.text = negative ? "-" : (plus ? "+" : "");
    r.text += whole + (point ? "." : "") + fraction;
    r.canonical = (negative ? "-" : "") + (whole.empty() ? "0" : whole) + "." + fraction;
    long exp10 = 0;
    if (has_exponent) {
        r.text += letter;
        if (exp_sign != 0) r.text += exp_sign < 0 ? "-" : "+";
        r.text += exp_digits;
        for (char c : exp_digits) exp10 = exp10 < 100000000 ? exp10 * 10 + (c - '0') : exp10;
        if (exp_sign < 0) exp10 = -exp10;
        r.canonical += "e" + std::to_string(exp10);
    }
    const std::string all = whole + fraction;
    const std::size_t first = all.find_first_not_of('0');
    r.zero = first == std::string::npos;
    if (!r.zero) {
        r.leading_order =
            static_cast<int>(whole.size()) - static_cast<int>(first) - 1 + static_cast<int>(exp10);
    }
    return r;
}

// The exact decimal of the point halfway between a double and the next one up (the x86 long
// double holds it exactly, and printf writes it in full), cut or nudged at its last digits.
std::string halfway_text(Texts& gen) {
    double x = 0.0;
    do {
        const std::uint64_t b =
            (gen.bits() & 0x000fffffffffffffULL) |
            (static_cast<std::uint64_t>(gen.between(1023 - 60, 1023 + 70)) << 52);
        std::memcpy(&x, &b, sizeof x);
    } while (!std::isfinite(x));
    const long double mid = (static_cast<long double>(x) + std::nextafter(x, INFINITY)) / 2;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.140Lf", mid);
    std::string s(buf);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    switch (gen.below(4)) {
        case 0:  // one more digit just above the tie
            if (s.find('.') == std::string::npos) s += ".";
            s += "1";
            break;
        case 1:  // the tie cut at its last digit: below it
            s.pop_back();
            if (s.back() == '.') s.pop_back();
            break;
        default:
            break;
    }
    return s;
}

// The value from_chars gives the canonical form, or the error the read must raise: beyond the
// range of double precision a conversion error, below it a zero of the value's sign.
void check_real(const RealText& r, Failures& failures) {
    double want = 0.0;
    int want_status = 0;
    const auto fc =
        std::from_chars(r.canonical.data(), r.canonical.data() + r.canonical.size(), want);
    if (fc.ec == std::errc::result_out_of_range) {
        if (!r.zero && r.leading_order >= 0) {
            want_status = ERR_CONVERSION;
        } else {
            want = r.negative ? -0.0 : 0.0;
        }
    } else if (fc.ec != std::errc() || fc.ptr != r.canonical.data() + r.canonical.size()) {
        failures.add("reference cannot read '" + r.canonical + "'");
        return;
    }
    double got = 12345.0;
    const int status = scan_real(r.text, got);
    if (status != want_status) {
        failures.add("'" + r.text + "': status " + std::to_string(status) + ", want " +
                     std::to_string(want_status));
    } else if (status == 0 && std::memcmp(&got, &want, sizeof got) != 0) {
        failures.add("'" + r.text + "': " + hex(got) + ", want " + hex(want));
    } else if (status != 0 && got != 12345.0) {
        failures.add("'" + r.text + "': the item changed on an error");
    }
}

constexpr int TEXTS = 300000;

TEST(ScanRealReferenceTest, AgreesWithTheCorrectlyRoundedValue) {
    Texts gen;
    Failures failures;
    const char* const letters[] = {"E", "e", "D", "d", "Q", "q", ""};
    for (int i = 0; i < TEXTS; ++i) {
        const bool negative = gen.one_in(2);
        const bool plus = !negative && gen.one_in(4);
        std::string whole;
        std::string fraction;
        bool point = gen.one_in(2);
        switch (i % 6) {
            case 0:  // the short values of an input record
                whole = gen.digits(gen.between(0, 6));
                fraction = point ? gen.digits(gen.between(0, 6)) : "";
                break;
            case 1:  // mantissas up to and beyond 19 significant digits, leading zeros
                whole = std::string(static_cast<std::size_t>(gen.below(3)), '0') +
                        gen.digits(gen.between(0, 22));
                fraction = point ? std::string(static_cast<std::size_t>(gen.below(4)), '0') +
                                       gen.digits(gen.between(0, 22))
                                 : "";
                break;
            case 2:  // around 2**53 = 9007199254740992, where one rounding stops being exact
            {
                const std::uint64_t m = (std::uint64_t{1} << 53) + gen.between(-3, 3);
                whole = std::to_string(m);
                if (point && gen.one_in(2)) {  // the point moved into the digits
                    const auto at = static_cast<std::size_t>(gen.between(1, 15));
                    fraction = whole.substr(at);
                    whole.erase(at);
                }
                break;
            }
            case 3:  // exact halfway texts and their neighbours
            {
                const std::string s = halfway_text(gen);
                const std::size_t dot = s.find('.');
                whole = s.substr(0, dot);
                fraction = dot == std::string::npos ? "" : s.substr(dot + 1);
                point = dot != std::string::npos;
                break;
            }
            default:  // any length of digits
                whole = gen.digits(gen.between(0, 30));
                fraction = point ? gen.digits(gen.between(0, 30)) : "";
                break;
        }
        if (whole.empty() && fraction.empty()) whole = gen.digits(1);
        if (fraction.empty() && !point && gen.one_in(8)) point = true;  // "5."

        bool has_exponent = i % 6 != 3 && gen.one_in(2);
        std::string letter = letters[gen.below(7)];
        int exp_sign = letter.empty() ? (gen.one_in(2) ? -1 : 1) : gen.between(-1, 1);
        std::string exp_digits;
        switch (gen.below(5)) {
            case 0:  // within the exact powers of ten
                exp_digits = std::to_string(gen.between(0, 22));
                break;
            case 1:  // the ends of the range: overflow, subnormals, underflow
                exp_digits = std::to_string(gen.between(290, 345));
                break;
            case 2:  // leading zeros
                exp_digits = "00" + std::to_string(gen.between(0, 40));
                break;
            case 3:
                exp_digits = std::to_string(gen.between(0, 99999));
                break;
            default:
                exp_digits = std::to_string(gen.between(0, 60));
                break;
        }
        check_real(make_real(negative, plus, whole, point, fraction, has_exponent, letter, exp_sign,
                             exp_digits),
                   failures);
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

// Whether a text is a real of the read's forms, by the grammar: optional sign, digits with an
// optional point (at least one digit), an optional exponent of E, D or Q and an optional sign,
// or of a sign alone, and digits; or INF, INFINITY, NAN.
bool is_real_form(const std::string& t) {
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    std::string word;
    for (std::size_t j = i; j < t.size(); ++j)
        word.push_back(static_cast<char>(std::toupper(t[j])));
    if (word == "INF" || word == "INFINITY" || word == "NAN") return true;
    std::size_t digits = 0;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i == t.size()) return true;
    const char c = static_cast<char>(std::toupper(t[i]));
    if (c == 'E' || c == 'D' || c == 'Q') {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    } else if (c == '+' || c == '-') {
        ++i;
    } else {
        return false;
    }
    const std::size_t first = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i > first && i == t.size();
}

bool is_integer_form(const std::string& t) {
    std::size_t i = (!t.empty() && (t[0] == '+' || t[0] == '-')) ? 1 : 0;
    const std::size_t first = i;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) ++i;
    return i > first && i == t.size();
}

TEST(ScanValueReferenceTest, TextsOfAnyCharactersTakeTheRightError) {
    // Short texts from the characters of numbers and a few others: a text that is no number
    // is a syntax error; a real where an integer is wanted, and an integer beyond 32 bits, a
    // conversion error; an integer otherwise the value of its digits.
    Texts gen;
    Failures failures;
    const std::string alphabet = "0123456789012345.+-eEdDqQxIN9";
    for (int i = 0; i < TEXTS / 2; ++i) {
        std::string t;
        const int n = gen.between(1, 8);
        for (int j = 0; j < n; ++j)
            t.push_back(
                alphabet[static_cast<std::size_t>(gen.below(static_cast<int>(alphabet.size())))]);
        if (gen.one_in(50))
            t = (gen.one_in(2) ? "-" : "") + std::string(gen.one_in(2) ? "inf" : "NaN");

        double real = 12345.0;
        const int real_status = scan_real(t, real);
        if (is_real_form(t)) {
            if (real_status == ERR_SYNTAX) failures.add("'" + t + "' as a real: syntax error");
        } else if (real_status != ERR_SYNTAX) {
            failures.add("'" + t + "' as a real: status " + std::to_string(real_status));
        }

        int integer = -99;
        const int int_status = scan_integer(t, integer);
        int want_status = ERR_SYNTAX;
        int want = -99;
        if (is_integer_form(t)) {
            const std::string unsigned_text = t[0] == '+' ? t.substr(1) : t;
            long long wide = 0;
            const auto fc = std::from_chars(unsigned_text.data(),
                                            unsigned_text.data() + unsigned_text.size(), wide);
            want_status =
                fc.ec == std::errc() && wide >= INT_MIN && wide <= INT_MAX ? 0 : ERR_CONVERSION;
            if (want_status == 0) want = static_cast<int>(wide);
        } else if (is_real_form(t)) {
            want_status = ERR_CONVERSION;
        }
        if (int_status != want_status || integer != want) {
            failures.add("'" + t + "' as an integer: status " + std::to_string(int_status) +
                         " value " + std::to_string(integer) + ", want " +
                         std::to_string(want_status) + " " + std::to_string(want));
        }
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

TEST(ScanIntegerReferenceTest, AgreesWithTheValueOfTheDigits) {
    Texts gen;
    Failures failures;
    for (int i = 0; i < TEXTS; ++i) {
        const int sign = gen.below(3);
        std::string digits =
            std::string(static_cast<std::size_t>(gen.one_in(5) ? gen.below(4) : 0), '0');
        switch (i % 3) {
            case 0:
                digits += gen.digits(gen.between(1, 12));
                break;
            case 1:  // the ends of the 32-bit range
                digits += std::to_string(2147483648LL + gen.between(-3, 2));
                break;
            default:
                digits += std::to_string(gen.between(0, 1000));
                break;
        }
        const std::string text = (sign == 1 ? "-" : (sign == 2 ? "+" : "")) + digits;
        long long wide = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), wide);  // at most 16 digits
        if (sign == 1) wide = -wide;
        int got = -99;
        const int status = scan_integer(text, got);
        const bool fits = wide >= INT_MIN && wide <= INT_MAX;
        if (status != (fits ? 0 : ERR_CONVERSION) || got != (fits ? static_cast<int>(wide) : -99)) {
            failures.add("'" + text + "': status " + std::to_string(status) + " value " +
                         std::to_string(got));
        }
    }
    EXPECT_EQ(failures.count, 0) << failures.shown;
}

// The reference's halfway texts on one worked by hand: 2**53 + 1 lies halfway between 2**53 and
// 2**53 + 2 and goes to the even mantissa, 2**53; a digit more above the tie goes up.
TEST(ScanRealReferenceTest, HalfwayTextsGoToTheEvenMantissa) {
    double v = 0.0;
    ASSERT_EQ(scan_real("9007199254740993", v), 0);
    EXPECT_EQ(v, 9007199254740992.0);
    ASSERT_EQ(scan_real("9007199254740993.1", v), 0);
    EXPECT_EQ(v, 9007199254740994.0);
    ASSERT_EQ(scan_real("9007199254740995", v), 0);  // between ...994 and ...996: to ...996
    EXPECT_EQ(v, 9007199254740996.0);
}

}  // namespace
}  // namespace korvan

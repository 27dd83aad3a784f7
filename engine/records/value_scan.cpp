// Integer and real values of the free-format read, correctly rounded to double precision.
#include "engine/records/value_scan.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/records/characters.h"
#include "engine/records/text_records.h"

namespace korvan {

namespace {

bool same_word(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (upper(text[i]) != word[i]) return false;
    }
    return true;
}

// Decimal exponent of the leading digit of digits[0..) with the point after `before_point`
// digits, scaled by 10**exp10; for a value that did not fit double precision this tells an
// underflow (negative) from an overflow.
long leading_order(std::string_view digits, long before_point, long exp10) {
    long first = 0;
    while (first < static_cast<long>(digits.size()) &&
           digits[static_cast<std::size_t>(first)] == '0')
        ++first;
    return before_point - first - 1 + exp10;
}

// The powers of ten that a double holds exactly.
constexpr double EXACT_POWERS[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr long LARGEST_EXACT_POWER = 22;
constexpr std::uint64_t LARGEST_EXACT_MANTISSA = std::uint64_t{1} << 53;

// The value of a real by from_chars, the text rewritten into its form.
int scan_real_rewritten(std::string_view text, double& v) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::string_view word = text.substr(i);
    if (same_word(word, "INF") || same_word(word, "INFINITY")) {
        v = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
        return 0;
    }
    if (same_word(word, "NAN")) {
        v = std::numeric_limits<double>::quiet_NaN();
        return 0;
    }

    // The number is rewritten as [-]digits[.digits]e[sign]digits for from_chars.
    std::string number;
    number.reserve(text.size() + 2);
    if (negative) number.push_back('-');
    std::string digits;  // the mantissa digits without the point, for the range check
    long before_point = 0;
    while (i < text.size() && is_digit(text[i])) {
        digits.push_back(text[i]);
        ++i;
        ++before_point;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && is_digit(text[i])) {
            digits.push_back(text[i]);
            ++i;
        }
    }
    if (digits.empty()) return ERR_SYNTAX;
    number.append(digits, 0, static_cast<std::size_t>(before_point));
    number.push_back('.');
    number.append(digits, static_cast<std::size_t>(before_point));

    long exp10 = 0;
    if (i < text.size()) {
        const char letter = upper(text[i]);
        if (letter == 'E' || letter == 'D' || letter == 'Q') {
            ++i;
        } else if (text[i] != '+' && text[i] != '-') {
            return ERR_SYNTAX;
        }
        bool exp_negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            exp_negative = text[i] == '-';
            ++i;
        }
        const std::size_t first_exp_digit = i;
        while (i < text.size() && is_digit(text[i])) {
            // Held well inside the range of long; beyond a million the value is out of range
            // whatever its mantissa.
            if (exp10 < 1000000) exp10 = exp10 * 10 + (text[i] - '0');
            ++i;
        }
        if (i == first_exp_digit || i != text.size()) return ERR_SYNTAX;
        if (exp_negative) exp10 = -exp10;
        number.push_back('e');
        number += std::to_string(exp10);
    }

    double value = 0.0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        if (leading_order(digits, before_point, exp10) < 0) {
            v = negative ? -0.0 : 0.0;  // below the smallest subnormal
            return 0;
        }
        return ERR_CONVERSION;
    }
    if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return ERR_SYNTAX;
    v = value;
    return 0;
}

}  // namespace

int scan_integer(std::string_view text, int& v) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    const std::size_t first_digit = i;
    while (i < text.size() && is_digit(text[i])) ++i;
    if (i == first_digit || i != text.size()) {
        // A well-formed real, even one beyond the range of double precision, is a number that
        // the integer item cannot hold.
        double real = 0.0;
        return scan_real(text, real) == ERR_SYNTAX ? ERR_SYNTAX : ERR_CONVERSION;
    }
    // from_chars takes a minus sign but no plus sign.
    std::string_view number = text[0] == '+' ? text.substr(1) : text;
    long long wide = 0;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), wide);
    if (r.ec != std::errc() || wide < std::numeric_limits<int>::min() ||
        wide > std::numeric_limits<int>::max()) {
        return ERR_CONVERSION;
    }
    v = static_cast<int>(wide);
    return 0;
}

const char* scan_short_real(const char* s, const char* const end, double& v) {
    // Most input values have few digits and a small exponent: as an integer mantissa times an
    // exact power of ten, one multiplication or division rounds them correctly.
    bool negative = false;
    if (s < end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    // The digits run into the mantissa without a check each: zeros before the first digit that
    // is not 0 are passed over, and the count of the others, taken from where they lie, decides
    // afterwards whether the mantissa holds them.
    std::uint64_t mantissa = 0;
    auto run_of_digits = [&](const char* p) {
        for (; p < end; ++p) {
            const unsigned digit = static_cast<unsigned char>(*p) - unsigned{'0'};
            if (digit > 9) break;
            mantissa = mantissa * 10 + digit;
        }
        return p;
    };
    auto past_zeros = [&](const char* p) {
        while (p < end && *p == '0') ++p;
        return p;
    };
    const char* const whole = s;
    const char* first = past_zeros(s);
    s = run_of_digits(first);
    long significant = s - first;
    bool digits = s > whole;
    long scale = 0;  // the power of ten of the mantissa's last digit
    if (s < end && *s == '.') {
        const char* const fraction = ++s;
        first = significant == 0 ? past_zeros(s) : s;
        s = run_of_digits(first);
        significant += s - first;
        scale = -static_cast<long>(s - fraction);
        digits = digits || s > fraction;
    }
    if (significant > 19) return nullptr;
    if (!digits) return nullptr;
    if (s < end && *s != ' ') {  // a blank, the common end, begins no exponent
        const char letter = upper(*s);
        bool exponent = true;
        if (letter == 'E' || letter == 'D' || letter == 'Q') {
            ++s;
        } else if (*s != '+' && *s != '-') {
            exponent = false;  // the number ends here
        }
        if (exponent) {
            bool exp_negative = false;
            if (s < end && (*s == '+' || *s == '-')) {
                exp_negative = *s == '-';
                ++s;
            }
            long exp10 = 0;
            const char* const first_exp_digit = s;
            for (; s < end && is_digit(*s) && s - first_exp_digit < 4; ++s) {
                exp10 = exp10 * 10 + (*s - '0');
            }
            if (s == first_exp_digit || (s < end && is_digit(*s))) return nullptr;
            scale += exp_negative ? -exp10 : exp10;
        }
    }
    if (mantissa > LARGEST_EXACT_MANTISSA) return nullptr;
    if (mantissa == 0) {
        v = negative ? -0.0 : 0.0;
        return s;
    }
    if (scale < -LARGEST_EXACT_POWER || scale > LARGEST_EXACT_POWER) return nullptr;
    const double m = static_cast<double>(mantissa);
    const double r = scale >= 0 ? m * EXACT_POWERS[scale] : m / EXACT_POWERS[-scale];
    v = negative ? -r : r;
    return s;
}

int scan_real(std::string_view text, double& v) {
    // The short form first; any other text, and every malformed one, goes to the rewriting.
    const char* const end = text.data() + text.size();
    double value = 0.0;
    if (scan_short_real(text.data(), end, value) == end) {
        v = value;
        return 0;
    }
    return scan_real_rewritten(text, v);
}

}  // namespace korvan

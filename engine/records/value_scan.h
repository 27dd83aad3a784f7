// The values of the free-format read: the text of one value turned into an integer or a real.
//
// Which error a bad value raises:
//   ERR_SYNTAX (59)      the text is not a number of any form ("abc", "1.2.3", "1.5E", "--2",
//                        a quoted text where a number is wanted);
//   ERR_CONVERSION (64)  the text is a well-formed number that its item cannot hold: a real
//                        (decimal point, exponent, INF or NAN) for an integer item ("3.0" is
//                        not taken as 3), an integer beyond the 32-bit range, a real beyond the
//                        double-precision range. A real too small for double precision reads
//                        as zero of its sign.
#pragma once

#include <string_view>

namespace korvan {

// An optional sign and decimal digits. Returns 0 and sets v, or the error number (v unchanged).
int scan_integer(std::string_view text, int& v);

// An optional sign, digits with an optional decimal point, and an optional exponent written with
// E, D or Q (either case) or with its sign alone (1.5+3); or INF, INFINITY, NAN (either case).
// Returns 0 and sets v, or the error number (v unchanged).
int scan_real(std::string_view text, double& v);

// The short form of a real at the start of [s, end), the form of nearly every input value: an
// optional sign, at most 19 significant digits with an optional decimal point, and an optional
// exponent of at most 4 digits, whose value is an integer below 2**53 times a power of ten up to
// 10**22. Returns where the number ends, v set to the value that scan_real gives the number
// alone; nullptr, v unchanged, for a text of any other form, which scan_real decides. What
// follows the number is not looked at: the caller sees whether it ends the value.
const char* scan_short_real(const char* s, const char* end, double& v);

}  // namespace korvan

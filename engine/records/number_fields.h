// The fields of the fixed-layout and free-format writes. Each function appends its field to a
// record's text. A fixed-layout field is exactly w columns wide; a value that does not fit fills
// them with asterisks. Reals are rounded to nearest on their exact binary value, ties to the
// even digit; no plus sign is written, and no minus sign when every printed digit is zero.
//
// Infinity and NaN in a real field: "Infinity" (or "Inf" in fewer than 8 columns, with the
// minus sign for minus infinity when it fits) and "NaN", right-justified; asterisks when even
// the short form does not fit.
#pragma once

#include <string>
#include <string_view>

namespace korvan {

// Each field written at p, exactly w columns (nothing for w <= 0; Aw with w < 0 takes the
// text's length), and the same appended to a text by put_...

// Iw (m < 0) and Iw.m (at least m digits, leading zeros; Iw.0 of zero is all blanks).
void integer_field(char* p, int v, int w, int m);
void put_integer_field(std::string& out, int v, int w, int m);
// Fw.d: the value rounded to d decimals; the zero before the point is left out when the field
// is one column short for it.
void fixed_field(char* p, double x, int w, int d);
void put_fixed_field(std::string& out, double x, int w, int d);
// Ew.d and Dw.d (letter 'E' or 'D') with scale factor k: for k = 0 the mantissa 0.d1...dd, for
// k = 1 d0.d1...dd. The exponent is the letter, a sign and two digits up to magnitude 99, and a
// sign and three digits without the letter up to 999. Scale factors outside -d < k < d+2 give
// asterisks.
void exponent_field(char* p, double x, int w, int d, int k, char letter);
void put_exponent_field(std::string& out, double x, int w, int d, int k, char letter);
// Lw: T or F right-justified.
void logical_field(char* p, bool b, int w);
void put_logical_field(std::string& out, bool b, int w);
// Aw: a shorter text right-justified, a longer one cut to its first w characters; w < 0 (A
// alone) writes the whole text.
void text_field(char* p, std::string_view text, int w);
void put_text_field(std::string& out, std::string_view text, int w);

// The free-format fields: an integer right-justified in 12 columns; a double in 24 columns.
// A double whose magnitude, rounded to 15 significant digits, lies from 0.1 up to but not
// including 10**15 is written in fixed-point form with those 15 digits, right-justified in 19
// columns and followed by 5 blanks; any other value, zero included, as one digit, the point,
// 15 digits, E and a signed three-digit exponent, right-justified in 24 columns (zero as
// 0.000000000000000E+000, without a sign). Infinity and NaN as "Infinity", "-Infinity", "NaN"
// right-justified in 24 columns.
constexpr int LIST_INTEGER_WIDTH = 12;
constexpr int LIST_REAL_WIDTH = 24;
void list_integer_field(char* p, int v);
void list_real_field(char* p, double x);
void put_list_integer(std::string& out, int v);
void put_list_real(std::string& out, double x);

}  // namespace korvan

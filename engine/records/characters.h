// Character classes of the text records.
#pragma once

#include <cstddef>
#include <cstring>

namespace korvan {

inline bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// A letter in upper case; any other character unchanged.
inline char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// A blank or a tab: both separate free-format values.
inline bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// A character that ends an unquoted free-format value: a blank, a tab, a comma or a slash.
inline bool ends_value(char c) {
    return c == ' ' || c == ',' || c == '/' || c == '\t';
}

// n blanks at p. The few between and before the fields of a record are stored without a call:
// two stores of sixteen, eight or four bytes that may overlap.
[[gnu::always_inline]] inline void put_blanks(char* p, std::size_t n) {
    constexpr char SIXTEEN[] = "                ";
    if (n > 32) {
        std::memset(p, ' ', n);
    } else if (n >= 16) {
        std::memcpy(p, SIXTEEN, 16);
        std::memcpy(p + n - 16, SIXTEEN, 16);
    } else if (n >= 8) {
        std::memcpy(p, SIXTEEN, 8);
        std::memcpy(p + n - 8, SIXTEEN, 8);
    } else if (n >= 4) {
        std::memcpy(p, SIXTEEN, 4);
        std::memcpy(p + n - 4, SIXTEEN, 4);
    } else {
        if (n > 0) p[0] = ' ';
        if (n > 1) p[1] = ' ';
        if (n > 2) p[2] = ' ';
    }
}

}  // namespace korvan

// Character classes of the text records.
#pragma once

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

}  // namespace korvan

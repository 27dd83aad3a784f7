// Texts of fixed length, as the shared areas hold names, titles and unit labels.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace korvan {

// A text of fixed length N: shorter values are padded with blanks, longer ones cut.
template <std::size_t N>
struct FixedText {
    std::array<char, N> c;
    FixedText() { c.fill(' '); }
    FixedText(std::string_view s) { assign(s); }  // NOLINT: implicit from a literal on purpose
    void assign(std::string_view s) {
        c.fill(' ');
        for (std::size_t i = 0; i < N && i < s.size(); ++i) c[i] = s[i];
    }
    FixedText& operator=(std::string_view s) {
        assign(s);
        return *this;
    }
    std::string_view view() const { return std::string_view(c.data(), N); }
    // The first n characters (all of them when n exceeds N).
    std::string_view first(std::size_t n) const {
        return std::string_view(c.data(), n < N ? n : N);
    }
    // The text without its trailing blanks.
    std::string_view trimmed() const {
        std::size_t n = N;
        while (n > 0 && c[n - 1] == ' ') --n;
        return std::string_view(c.data(), n);
    }
    static constexpr std::size_t size() { return N; }
    bool operator==(const FixedText&) const = default;
};

}  // namespace korvan

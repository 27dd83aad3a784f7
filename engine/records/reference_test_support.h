// What the reference tests of the number fields and the value scan share: a generator of
// pseudo-random bits from a fixed seed (splitmix64), the same sequence on every standard library;
// a list of failures that shows the first few; a double in hexadecimal, to the last bit.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace korvan {

class SeededBits {
  public:
    explicit SeededBits(std::uint64_t seed) : state_(seed) {}
    std::uint64_t bits() {
        state_ += 0x9e3779b97f4a7c15ULL;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    // 0 to n - 1.
    int below(int n) { return static_cast<int>(bits() % static_cast<std::uint64_t>(n)); }
    // lo to hi (lo when hi is not above it).
    int between(int lo, int hi) { return hi <= lo ? lo : lo + below(hi - lo + 1); }
    bool one_in(int n) { return below(n) == 0; }
    bool coin() { return (bits() & 1) != 0; }

  private:
    std::uint64_t state_;
};

// The failures found, the first 12 of them shown.
struct Failures {
    int count = 0;
    std::string shown;
    void add(const std::string& what) {
        if (++count <= 12) shown += what + "\n";
    }
    void check(const std::string& got, const std::string& want, const std::string& what) {
        if (got != want) add(what + ": got '" + got + "', want '" + want + "'");
    }
};

inline std::string hex(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%a", x);
    return buf;
}

}  // namespace korvan

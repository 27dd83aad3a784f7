// The library's one export. The host calls it with the pair of integers agreed at build time;
// any other pair is refused without touching a file.
#include <cstdint>

#include "engine/wallan.h"

extern "C" __attribute__((visibility("default"))) std::int32_t IKORVAN(std::int32_t a,
                                                                       std::int32_t b) {
    if (a != KORVAN_KEY_A || b != KORVAN_KEY_B) return 1;
    korvan::WALLAN();
    return 0;
}

#pragma once
// Whether two values of plain floats hold exactly the same bits (so -0 differs from 0 and a NaN
// matches itself): what a cache keyed by float inputs must compare to give back exactly what a
// fresh computation would. Word by word and inline: these compares run many times a frame, and
// a call into the library's memcmp cost more than the comparison itself.
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace Quillon::Platform {

template <class T> bool SameBits(const T& a, const T& b) {
    static_assert(sizeof(T) % sizeof(std::uint32_t) == 0, "made of 32-bit words");
    constexpr std::size_t kWords = sizeof(T) / sizeof(std::uint32_t);
    std::uint32_t x[kWords], y[kWords];
    std::memcpy(x, &a, sizeof(T));
    std::memcpy(y, &b, sizeof(T));
    std::uint32_t differ = 0;
    for (std::size_t i = 0; i < kWords; ++i)
        differ |= x[i] ^ y[i];
    return differ == 0;
}

} // namespace Quillon::Platform

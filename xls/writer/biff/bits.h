#pragma once

#include <cstdint>

namespace velquist::xls {

constexpr std::uint32_t uf_bitand(std::uint32_t a, std::uint32_t b) {
    return a & b;
}

constexpr std::uint32_t uf_bitor(std::uint32_t a, std::uint32_t b) {
    return a | b;
}

/// Of the low 16 bits only.
constexpr std::uint32_t uf_bitxor(std::uint32_t a, std::uint32_t b) {
    return (a ^ b) & 0xFFFF;
}

/// A shift by 32 or more, or by less than nothing, gives 0.
constexpr std::uint32_t uf_bitshl(std::uint32_t value, int count) {
    return count >= 0 && count < 32 ? value << count : 0;
}

constexpr std::uint32_t uf_bitshr(std::uint32_t value, int count) {
    return count >= 0 && count < 32 ? value >> count : 0;
}

} // namespace velquist::xls

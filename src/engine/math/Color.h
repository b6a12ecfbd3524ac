/*
 * Holds colours as four bytes or four floats and converts between the two. The float operators
 * work on each component, alpha included, without clamping, so a result may leave 0 to 1 until
 * ToBytes brings it back.
 */
#pragma once

#include "engine/math/Math.h"

#include <cstdint>

namespace zavvo {

/// A colour of bytes, alpha not premultiplied.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color32&) const = default;
};

/// A colour with components from 0 to 1, alpha not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color FromBytes(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }
    /// From 0xRRGGBB.
    static constexpr Color FromHex(std::uint32_t rgb) {
        // Each cast keeps the low eight bits: 0xFF8040 shifted by 8 is 0xFF80, which leaves 0x80
        // for green. Bits above the lowest 24 are ignored.
        return FromBytes({std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255});
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Color32 ToBytes() const {
        // Adding a half rounds to the nearest byte: 0.5 becomes 128, and 1 becomes 255.5, cut to
        // 255. NaN clamps to 0.
        const auto byte = [](float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255 + 0.5f); };
        return {byte(r), byte(g), byte(b), byte(a)};
    }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

} // namespace zavvo

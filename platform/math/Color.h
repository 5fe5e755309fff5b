/*
 * Provides a compact byte colour and a float colour to calculate with. The two convert to each
 * other implicitly: bytes widen by dividing by 255, and floats are clamped and rounded on the way
 * back. Arithmetic on Color does not clamp, so intermediate results may leave [0, 1] until they
 * are converted to Color32.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

namespace platform {

// Declared early because the Color32 constructor names Color, which in turn needs the complete
// Color32 for its own conversion.
struct Color;

// 8-bit-per-channel colour, as stored in textures and vertex colours.
struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Each channel clamped to [0, 1] and rounded to the nearest of 256 steps.
    Color32(const Color& color);
};

// Linear RGBA colour with float channels, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // A default Color is therefore opaque black, while a default Color32 has alpha 0.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Maps 0 to 0 and 255 to exactly 1; converting the result back to Color32 gives the same
    // bytes.
    constexpr Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Only declared here, since Color is still incomplete inside its own body; the constexpr
    // definitions follow the struct.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Extrapolates when t is outside [0, 1]: from 0.25 to 0.5 with t = 2, a channel becomes 0.75.
    static constexpr Color LerpUnclamped(const Color& a, const Color& b, float t) {
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    static constexpr Color Lerp(const Color& a, const Color& b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // "#RRGGBB" (opaque) or "#RRGGBBAA", hex digits in either case; nullopt otherwise.
    static std::optional<Color> FromHex(std::string_view text);
};

// Alpha is added like the other channels, so white + white has alpha 2.
constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
// Component-wise tint.
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
// Scales alpha too: white * 0.5f is a half-transparent grey, not an opaque one.
constexpr Color operator*(const Color& c, float s) { return {c.r * s, c.g * s, c.b * s, c.a * s}; }
constexpr Color operator*(float s, const Color& c) { return c * s; }
constexpr Color operator/(const Color& c, float s) { return {c.r / s, c.g / s, c.b / s, c.a / s}; }
// Approximate, like vectors.
constexpr bool operator==(const Color& x, const Color& y) { return Vector4(x) == Vector4(y); }
// Exact, unlike the comparison above. Without this overload, two Color32 values would convert to
// Color and be compared approximately.
constexpr bool operator==(const Color32& x, const Color32& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}

inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
// A warm yellow, not pure (1, 1, 0): what game colour tables expect.
inline constexpr Color Color::yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

inline Color32::Color32(const Color& color)
    : r(static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(color.r) * 255.0f))),
      g(static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(color.g) * 255.0f))),
      b(static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(color.b) * 255.0f))),
      a(static_cast<std::uint8_t>(Mathf::Round(Mathf::Clamp01(color.a) * 255.0f))) {}

}  // namespace platform

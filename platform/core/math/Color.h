/*
 * A plain colour value with named constants and componentwise arithmetic, on which the
 * interpolation is built. Nothing here clamps, so results may leave [0, 1], and alpha takes part
 * in each operator like the other channels.
 */
#pragma once

namespace engine {

// An RGBA colour with float components, normally in [0, 1].
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // A default colour is fully transparent black, equal to clear() and not to black().
    constexpr Color() = default;
    // Alpha defaults to opaque when only three components are given.
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    // Perceived brightness (the usual luma weights).
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

    static Color Lerp(const Color& from, const Color& to, float t);
    // Values of t outside [0, 1] extrapolate: from black to white, 1.5 gives 1.5 in red, green and
    // blue.
    static Color LerpUnclamped(const Color& from, const Color& to, float t);
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too, so white() * 0.5f is a half-transparent grey, not gray().
constexpr Color operator*(const Color& c, float s) {
    return {c.r * s, c.g * s, c.b * s, c.a * s};
}
constexpr Color operator*(float s, const Color& c) {
    return c * s;
}
constexpr Color operator/(const Color& c, float s) {
    return {c.r / s, c.g / s, c.b / s, c.a / s};
}
// Approximate: equal when closer than 1e-5 as a 4D vector.
bool operator==(const Color& x, const Color& y);
// Defined through ==, so both share its tolerance and stay exact opposites.
inline bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}

}  // namespace engine

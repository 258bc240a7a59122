/*
 * An integer pair with component-wise sums, differences and scaling, usable in constant
 * expressions.
 */
#pragma once

namespace engine {

// An integer 2D point (grid cells).
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int xValue, int yValue) : x(xValue), y(yValue) {}

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }

    // Exact, unlike the tolerant comparison of the float vectors.
    friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
    // Plain int arithmetic: a result outside the range of int is undefined behaviour.
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int s) { return {a.x * s, a.y * s}; }
};

}  // namespace engine

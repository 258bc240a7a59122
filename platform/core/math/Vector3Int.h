/*
 * An integer triple with component-wise sums, differences and scaling, usable in constant
 * expressions.
 */
#pragma once

namespace engine {

// An integer 3D point (grid cells).
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // Leaving z out places the point in the z = 0 layer.
    constexpr Vector3Int(int xValue, int yValue, int zValue = 0) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }

    // Exact comparison of all three components, with no tolerance.
    friend constexpr bool operator==(const Vector3Int&, const Vector3Int&) = default;
    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    // Like the sums above, a product outside the range of int is undefined behaviour.
    friend constexpr Vector3Int operator*(const Vector3Int& a, int s) { return {a.x * s, a.y * s, a.z * s}; }
};

}  // namespace engine

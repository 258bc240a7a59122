#include "platform/core/math/Random.h"

#include <cmath>
#include <random>

#include "platform/core/math/Mathf.h"

namespace engine {

namespace {

constexpr std::uint32_t kSeedMultiplier = 1812433253u;
constexpr std::uint32_t kValueMask = 0x7FFFFFu;  // 23 bits, one float mantissa

Random::State SeedState(std::uint32_t seed) {
    Random::State state{};
    state.s0 = seed;
    state.s1 = state.s0 * kSeedMultiplier + 1u;
    state.s2 = state.s1 * kSeedMultiplier + 1u;
    state.s3 = state.s2 * kSeedMultiplier + 1u;
    return state;
}

Random::State& CurrentState() {
    static Random::State state = SeedState(std::random_device{}());
    return state;
}

}  // namespace

void Random::InitState(int seed) {
    CurrentState() = SeedState(static_cast<std::uint32_t>(seed));
}

Random::State Random::state() {
    return CurrentState();
}

void Random::SetState(const State& state) {
    CurrentState() = state;
}

std::uint32_t Random::NextBits() {
    State& s = CurrentState();
    std::uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

float Random::value() {
    return static_cast<float>(NextBits() & kValueMask) / static_cast<float>(kValueMask);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Mathf::LerpUnclamped(minInclusive, maxInclusive, value());
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (minInclusive == maxExclusive) {
        return minInclusive;
    }
    // Width in 64 bits so that the full int range does not overflow.
    const std::int64_t width = static_cast<std::int64_t>(maxExclusive) - minInclusive;
    const std::int64_t span = width < 0 ? -width : width;
    const std::int64_t offset = static_cast<std::int64_t>(NextBits() % static_cast<std::uint64_t>(span));
    return static_cast<int>(width > 0 ? minInclusive + offset : minInclusive - offset);
}

std::size_t Random::Index(std::size_t count) {
    return count == 0 ? 0 : static_cast<std::size_t>(NextBits() % count);
}

Vector2 Random::insideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float radius = std::sqrt(value());
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector3 Random::insideUnitSphere() {
    // The direction is drawn before the radius, in separate statements: the operands of one expression
    // are evaluated in an order the compiler picks, and a seed must give the same point in every build.
    const Vector3 direction = onUnitSphere();
    const float radius = std::cbrt(value());
    return direction * radius;
}

Vector3 Random::onUnitSphere() {
    // Uniform on the sphere: uniform height and uniform angle around it.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(Mathf::Max(0.0f, 1.0f - height * height));
    return {std::cos(angle) * ring, height, std::sin(angle) * ring};
}

}  // namespace engine

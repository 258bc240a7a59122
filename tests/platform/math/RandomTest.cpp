/*
 * Checks a random generator whose state is shared by the whole program: InitState seeds it and
 * each draw moves it on. The tests seed before drawing, which makes them repeatable and
 * independent of the order they run in. Some fix the range of the results, others the exact
 * sequence of draws, since replays depend on both the values and how many are consumed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "platform/core/math/Random.h"

using engine::Random;

namespace {

// Seeds again on each call, so two calls with one seed start from the same point.
std::vector<float> Draw(int seed, int count) {
    Random::InitState(seed);
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(Random::value());
    }
    return values;
}

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    EXPECT_EQ(Draw(42, 20), Draw(42, 20));
    EXPECT_NE(Draw(42, 20), Draw(43, 20));
}

TEST(RandomTest, StateCanBeSavedAndRestored) {
    Random::InitState(7);
    // Copied before the draw; a copy taken after it would restore to the second number instead of
    // the first.
    const Random::State saved = Random::state();
    const int first = Random::Range(0, 1000);
    Random::SetState(saved);
    EXPECT_EQ(Random::Range(0, 1000), first);
}

TEST(RandomTest, IntRangeExcludesTheMaximumAndReachesEveryValue) {
    Random::InitState(1);
    std::set<int> seen;
    // With a fixed seed the loop gives the same result each run, and 2000 draws over five values
    // leave ample room for each to turn up.
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-2, 3);
        ASSERT_GE(value, -2);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(RandomTest, IntRangeEdgeCases) {
    Random::InitState(3);
    // An empty range returns its bound instead of dividing by a zero width.
    EXPECT_EQ(Random::Range(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        // Reversed bounds: the first is still included and the second still excluded.
        const int reversed = Random::Range(5, 0);
        ASSERT_GT(reversed, 0);
        ASSERT_LE(reversed, 5);
        // The width here is 2^32 - 1, which does not fit in an int; max - min in int arithmetic
        // would overflow.
        const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(wide, std::numeric_limits<int>::max());
    }
}

// A pick from a list is the draw an int range over the list's indices makes, so a level that moved
// from one to the other replays the same.
TEST(RandomTest, IndexReachesEveryItemAndDrawsAsTheIntRange) {
    Random::InitState(5);
    std::set<std::size_t> seen;
    for (int i = 0; i < 500; ++i)
        seen.insert(Random::Index(4));
    EXPECT_EQ(seen, (std::set<std::size_t>{0, 1, 2, 3}));
    Random::InitState(9);
    const int ranged = Random::Range(0, 7);
    Random::InitState(9);
    EXPECT_EQ(Random::Index(7), static_cast<std::size_t>(ranged));
    // An empty list yields 0, which is not a valid index into it, so callers have to check for
    // emptiness first.
    EXPECT_EQ(Random::Index(0), 0u);
}

TEST(RandomTest, FloatRangeStaysInsideInclusiveBoundsInEitherOrder) {
    Random::InitState(9);
    for (int i = 0; i < 2000; ++i) {
        const float value = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(value, -1.5f);
        ASSERT_LE(value, 2.5f);
        const float reversed = Random::Range(2.5f, -1.5f);
        ASSERT_GE(reversed, -1.5f);
        ASSERT_LE(reversed, 2.5f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
}

TEST(RandomTest, UnitShapesStayOnOrInsideTheirShape) {
    Random::InitState(11);
    for (int i = 0; i < 500; ++i) {
        // The slack of 1e-5 allows for float rounding in the components and in the length.
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-5f);
    }
}

TEST(RandomTest, InsideUnitSphereDrawsTheDirectionBeforeTheRadius) {
    for (const int seed : {1, 11, 2024}) {
        Random::InitState(seed);
        const engine::Vector3 direction = Random::onUnitSphere();
        // Volume grows with the cube of the radius, so the cube root spreads points evenly: a draw
        // of 0.125 gives radius 0.5, and that inner ball holds an eighth of the volume. Drawing
        // the radius first would change the point a seed produces.
        const float radius = std::cbrt(Random::value());
        Random::InitState(seed);
        const engine::Vector3 inside = Random::insideUnitSphere();
        EXPECT_EQ(inside, direction * radius) << seed;
    }
}

}  // namespace

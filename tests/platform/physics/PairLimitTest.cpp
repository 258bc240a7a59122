/*
 * Crowds bodies together until the pair cache would pass its bound, and checks that the bound
 * holds and is reported once. A second scene with a single ball shows that ordinary contact still
 * works and logs no error.
 */
#include <btBulletDynamicsCommon.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/physics/world/PairLimit.h"
#include "platform/physics/world/PhysicsWorld.h"
#include "tests/platform/physics/PhysicsScene.h"

namespace brenloch::test {
namespace {

using engine::LogLevel;
using engine::PairLimit;

class PairLimitTest : public testing::Test, public PhysicsScene {};

// 400 bodies in one place would make 79,800 pairs.
TEST_F(PairLimitTest, BodiesCrowdedInOnePlaceKeepAtMostTheBoundOfPairsAndSayItOnce) {
    // The centres spread over 0.399 m and the balls are 1 m wide, so each overlaps all the others.
    for (int i = 0; i < 400; ++i)
        BodyOn(*Sphere("Ball", {0.001f * static_cast<float>(i), 0, 0}));

    Step(3);

    EXPECT_LE(engine::PhysicsWorld::Get().collisionWorld().getPairCache()->getNumOverlappingPairs(),
              PairLimit::kMaxPairs);
    // Three crowded frames have run, yet there is one error.
    EXPECT_EQ(world().log().Count(LogLevel::Error), 1u);
    EXPECT_THAT(world().log().entries().back().message,
                testing::HasSubstr("more than 65536 pairs of colliders overlap at once"));
}

TEST_F(PairLimitTest, BodiesBelowTheBoundCollideAsBefore) {
    Ground();
    // The ball starts 0.1 above the floor and settles with its centre one radius up, at 0.5.
    auto ball = BodyOn(*Sphere("Ball", {0, 0.6f, 0}));

    Step(30);

    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(world().log().Count(LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch::test

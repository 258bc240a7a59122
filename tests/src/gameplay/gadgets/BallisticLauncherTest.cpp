/*
 * Checks a launcher that works out the starting velocity for a ballistic arc and then throws
 * copies of a projectile at the player. LaunchVelocity is static and is tested on its own, first
 * against a table of edge cases and then by following random arcs to their end. The fixture tests
 * run a whole launcher: a player is placed, ReadyUp prepares the launcher, and a world step gives
 * it a target, before which Fire launches nothing. Copies of the ball and the marker are counted
 * by tag, since their originals stay in the world.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/gadgets/BallisticLauncher.h"
#include "src/player/body/PlayerBody.h"
#include "tests/src/gameplay/creatures/ChaseFixture.h"
#include "tests/support/SoundListener.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

TEST(BallisticLauncherVelocityTest, LaunchVelocityTable) {
    const float g = std::abs(engine::Physics::gravity().y);
    struct Case {
        const char* what;
        Vector3 to;
        float time;
        float lift;
        Vector3 velocity;
    };
    // Horizontal speed is distance over time; vertical speed is (height + lift + g t² / 2) / t.
    // For "ordinary" that gives x = 4 / 2 = 2, z = 3 / 2 = 1.5 and y = (0 + 2 + 2g) / 2 = g + 1. A
    // flight time of 0 is treated as 0.0001 s, hence 1 / 0.0001 = 10000 and a finite result.
    const std::vector<Case> cases{
        {"ordinary", {4, 0, 3}, 2.0f, 2.0f, {2.0f, (g * 2.0f + 2.0f) / 2.0f, 1.5f}},
        {"straight above", {0, 5, 0}, 1.0f, 0.0f, {0, g * 0.5f + 5.0f, 0}},
        {"straight below", {0, -3, 0}, 1.0f, 1.0f, {0, g * 0.5f - 2.0f, 0}},
        {"within the straight-up distance", {0.00005f, -3, 0}, 1.0f, 1.0f, {0, g * 0.5f - 2.0f, 0}},
        {"flight time 0", {1, 0, 0}, 0.0f, 0.0f, {10000.0f, g * 0.5f * 0.0001f, 0}}};
    for (const Case& shot : cases) {
        const Vector3 velocity = BallisticLauncher::LaunchVelocity({0, 0, 0}, shot.to, shot.time, shot.lift);
        EXPECT_NEAR(velocity.x, shot.velocity.x, 1e-3f) << shot.what;
        EXPECT_NEAR(velocity.y, shot.velocity.y, 1e-3f) << shot.what;
        EXPECT_NEAR(velocity.z, shot.velocity.z, 1e-3f) << shot.what;
        EXPECT_TRUE(std::isfinite(velocity.magnitude())) << shot.what;
    }
}

TEST(BallisticLauncherVelocityTest, TheArcPassesLiftAboveTheLandingPointAtTheFlightTime) {
    const Vector3 gravity = engine::Physics::gravity();
    // A fixed seed gives the same 20 shots on each run, so a failure can be repeated.
    engine::Random::InitState(11);
    for (int shot = 0; shot < 20; ++shot) {
        const Vector3 from = engine::Random::insideUnitSphere() * 10.0f;
        const Vector3 to = engine::Random::insideUnitSphere() * 10.0f;
        const float time = engine::Random::Range(0.5f, 3.0f);
        const float lift = engine::Random::Range(0.0f, 4.0f);
        const Vector3 velocity = BallisticLauncher::LaunchVelocity(from, to, time, lift);
        // Position after constant acceleration: start + v t + g t² / 2. In the table's "ordinary"
        // case the height is 2(g + 1) - 2g = 2, which is the lift.
        const Vector3 at = from + velocity * time + gravity * (0.5f * time * time);
        test::ExpectNear(at, to + Vector3{0, lift, 0}, 1e-3f);
    }
}

// A launcher at the origin with its muzzle 1 m up, a projectile and a marker to copy.
class BallisticLauncherTest : public test::ChaseFixture {
protected:
    BallisticLauncherTest() {
        launcher_ = Creature<BallisticLauncher>();
        launcher_->muzzle = &GameObject::Create("Muzzle")->transform();
        launcher_->muzzle->SetPosition({0, 1, 0});
        launcher_->sightMask = 1;
        auto ball = GameObject::Create("Ball");
        ball->SetTag("Ball");
        launcher_->projectile = ball->AddComponent<engine::Rigidbody>();
        // Kinematic keeps gravity from moving the original ball while the tests run.
        launcher_->projectile->SetIsKinematic(true);
        auto marker = GameObject::Create("Marker");
        marker->SetTag("Marker");
        launcher_->marker = &marker->transform();
    }
    // Copies only: the originals carry the tags too.
    static std::size_t Copies(const char* tag) { return GameObject::FindGameObjectsWithTag(tag).size() - 1; }

    Ref<BallisticLauncher> launcher_;
};

TEST_F(BallisticLauncherTest, FireLobsABallAtTheTargetAndMarksTheLandingSpotForAWhile) {
    test::StartSilentAudio({ChaseBehaviour::kDefaultEffectSound});
    launcher_->Fire();
    EXPECT_EQ(Copies("Ball"), 0u);  // no target yet
    Player({6, 0, 0});
    ReadyUp(*launcher_);
    world_.Step();
    ASSERT_NE(launcher_->target(), nullptr);
    launcher_->Fire();
    // Fire has been called twice by now, but the call without a target made no sound, so one play
    // is expected.
    EXPECT_EQ(test::SoundPlays(world_.log(), ChaseBehaviour::kDefaultEffectSound), 1u);
    const auto markers = GameObject::FindGameObjectsWithTag("Marker");
    ASSERT_EQ(markers.size(), 2u);
    // The search order of the two markers is not relied on. The original still stands at the
    // origin, so whichever marker is elsewhere is the copy at the landing spot.
    const Vector3 landing = markers[0]->transform().position() == Vector3{}
                                ? markers[1]->transform().position()
                                : markers[0]->transform().position();
    EXPECT_FLOAT_EQ(landing.y, 0.0f);
    // The landing spot is scattered around the player's position, so it is held to a maximum
    // distance and not to an exact point.
    EXPECT_LE(Vector3::Distance(landing, {6, 0, 0}), BallisticLauncher::kLandingScatter);
    EXPECT_EQ(Copies("Ball"), 1u);
    world_.StepSeconds(2.3);
    EXPECT_EQ(Copies("Ball"), 0u);
    EXPECT_EQ(Copies("Marker"), 0u);
}

TEST_F(BallisticLauncherTest, WithoutAnAudioManagerFireStillLaunches) {
    // Silent audio is not started here, so this shows that the launch does not depend on the sound
    // being played.
    Player({6, 0, 0});
    ReadyUp(*launcher_);
    world_.Step();
    launcher_->Fire();
    EXPECT_EQ(Copies("Ball"), 1u);
}

TEST_F(BallisticLauncherTest, ABlockedSightIsLoggedAndEndsTheLauncher) {
    Player({6, 0, 0});
    ReadyUp(*launcher_);
    world_.Step();
    ASSERT_TRUE(launcher_->isActive());
    // Sight must be clear first, otherwise the later false could not be put down to the wall.
    EXPECT_TRUE(launcher_->HasLineOfSight());
    auto wall = GameObject::Create("Wall");
    wall->transform().SetPosition({3, 0, 0});
    // Centred at x = 3, halfway to the player, the box fills x 2.75 to 3.25 and reaches 3 m up,
    // down and to each side. It therefore cuts the line to the player from the muzzle at 1 m as
    // well as from the ground.
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 6.0f, 6.0f});
    EXPECT_FALSE(launcher_->HasLineOfSight());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Info, "Wall"));
    // A few frames let the launcher notice the blocked sight in its own update and deactivate
    // itself.
    world_.StepSeconds(0.2);
    EXPECT_FALSE(launcher_->isActive());
}

}  // namespace
}  // namespace brenloch

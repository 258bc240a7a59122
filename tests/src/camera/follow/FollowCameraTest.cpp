/*
 * Checks how a follow camera chases a target in x and y, which transform it moves, and how it
 * finds or loses its target. Each test builds its objects in a fresh world, advances it by frames
 * or seconds and compares positions. The first group covers the motion: smoothing, speed limit and
 * time scale. The rest covers the choice of moved transform, the search by tag and the calls that
 * change the target by hand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/render/camera/Camera.h"
#include "src/camera/follow/FollowCamera.h"
#include "src/foundation/tags/GameTags.h"
#include "tests/src/camera/follow/CameraWorld.h"

namespace {

using brenloch::FollowCamera;
using brenloch::test::camera::CameraTest;
using brenloch::test::camera::MakeComponent;
using brenloch::test::camera::MakeObject;
using engine::Vector3;

class FollowCameraTest : public CameraTest {
protected:
    // A follow camera at `start` that moves itself after `followed`.
    engine::Ref<FollowCamera> MakeFollower(const Vector3& start,
                                           const engine::Ref<engine::GameObject>& followed,
                                           const std::function<void(FollowCamera&)>& setup = {}) {
        // The target is assigned before the extra setup runs, so a setup can still replace it, and
        // both happen before the object wakes. Capturing by reference is fine here because the
        // lambda is called before MakeFollower returns.
        return MakeComponent<FollowCamera>("Follower", start, [&](FollowCamera& camera) {
            camera.target = followed;
            // Calling an empty std::function throws, so a follower without extra setup has to skip
            // the call.
            if (setup) {
                setup(camera);
            }
        });
    }
};

// The goal is (10 + 1, 5 - 1) = (11, 4). The target's depth of 3 must not matter: z stays at the
// camera's own -10. The 240 frames are 4 seconds, more than thirteen smooth times of 0.3 s, which
// is enough to settle within the final tolerance.
TEST_F(FollowCameraTest, ApproachesTheTargetPlusOffsetWithoutOvershootAndKeepsItsDepth) {
    auto target = MakeObject("Target", {10, 5, 3});
    auto camera = MakeFollower({0, 0, -10}, target, [](FollowCamera& c) {
        c.offset = {1, -1};
        c.smoothTime = 0.3f;
    });
    Vector3 previous = camera->transform().position();
    for (int frame = 0; frame < 240; ++frame) {
        world.Step();
        const Vector3 now = camera->transform().position();
        EXPECT_GE(now.x, previous.x) << frame;
        EXPECT_LE(now.x, 11.0f) << frame;
        EXPECT_LE(now.y, 4.0f) << frame;
        EXPECT_EQ(now.z, -10.0f) << frame;
        previous = now;
    }
    EXPECT_NEAR(previous.x, 11.0f, 1e-3f);
    EXPECT_NEAR(previous.y, 4.0f, 1e-3f);
}

TEST_F(FollowCameraTest, ASmoothTimeOfZeroSmoothsAsTheShortestSmoothTime) {
    auto target = MakeObject("Target", {8, -4, 0});
    auto zero = MakeFollower({0, 0, 0}, target, [](FollowCamera& c) { c.smoothTime = 0.0f; });
    auto shortest = MakeFollower({0, 0, 0}, target, [](FollowCamera& c) { c.smoothTime = 0.0001f; });
    for (int frame = 0; frame < 3; ++frame) {
        // The target keeps moving so that every frame has a new distance to close; with a resting
        // target the later frames would compare two cameras that had already arrived.
        target->transform().SetPosition(target->transform().position() + Vector3(1, 1, 0));
        world.Step();
        // Exact equality is intended: both cameras must go through the same arithmetic. One frame
        // of 1/60 s is over 160 times the smooth time of 0.0001 s, so each also reaches the target
        // within the frame.
        EXPECT_EQ(zero->transform().position(), shortest->transform().position()) << frame;
        EXPECT_NEAR(zero->transform().position().x, target->transform().position().x, 1e-3f) << frame;
    }
}

// One second at 50 units per second can cover 50 units at most, and the lower bound of 40 shows
// that the camera really uses that speed. Without a limit the same second is ten smooth times, so
// at least 999 of the 1000 units must be covered.
TEST_F(FollowCameraTest, TheMaxSpeedLimitsTheStepAndItsDefaultLimitsNothing) {
    struct Case {
        float maxSpeed;
        float lowest;
        float highest;
    };
    // One second of smoothing over 1000 units with a smooth time of 0.1 s.
    for (const auto& [maxSpeed, lowest, highest] :
         {Case{engine::Mathf::Infinity, 999.0f, 1000.0f}, Case{50.0f, 40.0f, 50.0f}}) {
        auto target = MakeObject("Target", {1000, 0, 0});
        // The init capture gives the lambda a variable of its own, as C++17 does not let a lambda
        // capture a structured binding directly.
        auto camera = MakeFollower({0, 0, 0}, target, [max = maxSpeed](FollowCamera& c) {
            c.smoothTime = 0.1f;
            c.maxSpeed = max;
        });
        world.StepSeconds(1.0);
        EXPECT_GE(camera->transform().position().x, lowest) << maxSpeed;
        EXPECT_LE(camera->transform().position().x, highest) << maxSpeed;
        engine::Object::DestroyImmediate(camera->gameObject());
        engine::Object::DestroyImmediate(target);
    }
    EXPECT_EQ(MakeFollower({0, 0, 0}, nullptr)->maxSpeed, engine::Mathf::Infinity);
}

TEST_F(FollowCameraTest, AtTimeScaleZeroOnlyUnscaledTimeKeepsFollowing) {
    auto target = MakeObject("Target", {10, 0, 0});
    auto unscaled = MakeFollower({0, 0, 0}, target, [](FollowCamera& c) { c.unscaledTime = true; });
    auto scaled = MakeFollower({0, 0, 0}, target);
    // Scaled time stands still from here on, so the scaled camera must stay at exactly 0 while the
    // other one covers more than half of the 10 units.
    engine::Time::SetTimeScale(0.0f);
    world.StepSeconds(0.5);
    EXPECT_GT(unscaled->transform().position().x, 5.0f);
    EXPECT_EQ(scaled->transform().position().x, 0.0f);
}

TEST_F(FollowCameraTest, WithoutAMovedTransformItMovesItsOwnCameraElseTheMainCameraElseItself) {
    struct Case {
        const char* name;
        bool ownCamera;
        bool mainCamera;
        bool movesItself;
    };
    for (const auto& [name, ownCamera, mainCamera, movesItself] :
         {Case{"own camera beside a main camera", true, true, true},
          Case{"no camera, a main camera", false, true, false},
          Case{"no camera at all", false, false, true}}) {
        SCOPED_TRACE(name);
        // This object exists in every case but gets the tag and the camera only in some. In the
        // last case it is a plain object that must stay where it is.
        auto main = MakeObject("Main", {0, 0, 0});
        if (mainCamera) {
            main->SetTag(engine::Camera::kMainCameraTag);
            main->AddComponent<engine::Camera>();
        }
        auto target = MakeObject("Target", {4, 4, 0});
        auto follower = MakeFollower({0, 0, 0}, target, [own = ownCamera](FollowCamera& c) {
            if (own) {
                c.gameObject().AddComponent<engine::Camera>();
            }
        });
        world.Step(30);
        EXPECT_EQ(follower->transform().position().x > 0.0f, movesItself);
        EXPECT_EQ(main->transform().position().x > 0.0f, !movesItself);
        // Each case has to clear up after itself. A tagged main camera left over from the second
        // case would be there for the third, which needs a world without one.
        engine::Object::DestroyImmediate(follower->gameObject());
        engine::Object::DestroyImmediate(main);
        engine::Object::DestroyImmediate(target);
    }
}

TEST_F(FollowCameraTest, AGivenMovedTransformIsKept) {
    auto moved = MakeObject("Rig", {0, 0, 0});
    auto target = MakeObject("Target", {4, 4, 0});
    auto follower = MakeFollower({0, 0, 0}, target, [&](FollowCamera& c) {
        // The follower's own camera would be the choice if movedTransform were empty, so this
        // shows that the given transform comes first.
        c.gameObject().AddComponent<engine::Camera>();
        c.movedTransform = &moved->transform();
    });
    world.Step(30);
    EXPECT_GT(moved->transform().position().x, 0.0f);
    EXPECT_EQ(follower->transform().position().x, 0.0f);
}

TEST_F(FollowCameraTest, TheTargetIsFoundByTagAtStartOnly) {
    auto early = MakeObject("Early", {5, 0, 0});
    early->SetTag("Hero");
    auto finder = MakeFollower({0, 0, 0}, nullptr, [](FollowCamera& c) { c.targetTag = "Hero"; });
    auto latecomer = MakeFollower({0, 0, 0}, nullptr, [](FollowCamera& c) { c.targetTag = "Ghost"; });
    // The search by tag happens within this step. Ghost is not in the world yet, so the latecomer
    // must stay without a target even after the object appears.
    world.Step();
    auto late = MakeObject("Late", {-5, 0, 0});
    late->SetTag("Ghost");
    world.Step(30);
    EXPECT_EQ(finder->target, early);
    EXPECT_GT(finder->transform().position().x, 0.0f);
    EXPECT_EQ(latecomer->target, nullptr);
    EXPECT_EQ(latecomer->transform().position().x, 0.0f);

    // A missed search is not final: a target given by hand is followed from then on.
    latecomer->SetTarget(late);
    world.Step(30);
    EXPECT_LT(latecomer->transform().position().x, 0.0f);
}

TEST_F(FollowCameraTest, TheDefaultTagIsThePlayers) {
    auto player = MakeObject("Player", {3, 0, 0});
    player->SetTag(std::string(brenloch::GameTags::kPlayer));
    auto follower = MakeFollower({0, 0, 0}, nullptr);
    world.Step();
    EXPECT_EQ(follower->target, player);
}

TEST_F(FollowCameraTest, SnapClearAndTargetByComponent) {
    auto target = MakeObject("Target", {6, 2, 9});
    auto follower = MakeFollower({0, 0, -4}, nullptr, [](FollowCamera& c) { c.offset = {0, 1}; });
    follower->SetTargetTransform(&target->transform());
    EXPECT_EQ(follower->target, target);
    follower->SnapToTarget();
    // The snap needs no frame to pass: (6, 2) plus the offset (0, 1) gives (6, 3) at once, and z
    // stays at the follower's -4 instead of the target's 9.
    EXPECT_EQ(follower->transform().position(), Vector3(6, 3, -4));

    follower->ClearTarget();
    target->transform().SetPosition({20, 20, 0});
    world.Step(10);
    EXPECT_EQ(follower->transform().position(), Vector3(6, 3, -4));

    auto gone = MakeObject("Gone", {0, 0, 0});
    engine::Ref<engine::Component> goneTransform = &gone->transform();
    engine::Object::DestroyImmediate(gone);
    // A live target is set first, so that the null below can only come from passing the destroyed
    // transform. The snap that follows then has no target and must leave the position alone.
    follower->SetTarget(target);
    follower->SetTargetTransform(goneTransform);
    EXPECT_EQ(follower->target, nullptr);
    follower->SnapToTarget();
    EXPECT_EQ(follower->transform().position(), Vector3(6, 3, -4));
}

}  // namespace

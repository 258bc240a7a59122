/*
 * Runs tweens on transforms through a simulated frame loop and checks where the transform stands
 * after a known number of frames. The fixture's world advances 0.1 s per frame, so five frames are
 * half of a one-second tween. Tests start a tween, step the world and compare. Steps past a
 * tween's end usually include a spare frame, so that rounding in the summed frame times cannot
 * leave it just short. Later tests cover how tweens end early: by kill, by destruction of their
 * object, or by an engine reset.
 */
#include <gtest/gtest.h>

#include "platform/core/async/Task.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Object.h"
#include "platform/core/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"

using namespace engine;
using brenloch::test::ExpectNear;

namespace {

class Waiter : public MonoBehaviour {
public:
    Task<> AwaitTween(Tween tween) {
        co_await tween.WaitForCompletion();
        done = true;
    }
    bool done = false;
};

// Frames of 0.1 s; the frame loop's tween stage drives the tweens.
class TransformTweenTest : public ::testing::Test {
protected:
    TransformTweenTest() : world(0.1), object(GameObject::Create("Mover")) {}

    Transform& transform() { return object->transform(); }

    brenloch::test::EngineWorld world;
    Ref<GameObject> object;
};

TEST_F(TransformTweenTest, MoveRunsInTheFrameLoopAndEndsAtTheTarget) {
    transform().SetPosition({1.0f, 0.0f, 0.0f});
    TransformTweens::Move(transform(), {3.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    world.Step(5);
    ExpectNear(transform().position(), {2.0f, 0.0f, 0.0f});
    // Five more frames would add up to 1 s; the sixth makes sure the end is passed, and the
    // position must stay on the target instead of overshooting.
    world.Step(6);
    ExpectNear(transform().position(), {3.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweenTest, AxisMovesLeaveTheOtherAxesFree) {
    TransformTweens::LocalMoveY(transform(), 100.0f, 0.5f).SetEase(Ease::Linear);
    world.Step(3);
    // The x written here must survive the remaining frames. A tween that wrote back the whole
    // vector would pull x to 0 again.
    transform().SetLocalPosition({7.0f, transform().localPosition().y, 0.0f});
    world.Step(3);
    ExpectNear(transform().localPosition(), {7.0f, 100.0f, 0.0f});
}

TEST_F(TransformTweenTest, ScaledTweenStandsStillAtTimeScaleZeroUnscaledRuns) {
    Ref<GameObject> other = GameObject::Create("Other");
    TransformTweens::Scale(transform(), 0.0f, 0.5f);
    TransformTweens::Scale(other->transform(), 0.0f, 0.5f).SetUpdate(true);
    Time::SetTimeScale(0.0f);
    world.Step(6);
    ExpectNear(transform().localScale(), Vector3::one());
    ExpectNear(other->transform().localScale(), Vector3::zero());
    // The time scale is set through a static call, not on the fixture's world, so the test puts it
    // back itself.
    Time::SetTimeScale(1.0f);
}

TEST_F(TransformTweenTest, RotateTakesTheShortWayAndLookAtFacesThePoint) {
    transform().SetEulerAngles({0.0f, 350.0f, 0.0f});
    TransformTweens::Rotate(transform(), {0.0f, 10.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    world.Step(5);
    // From 350 to 10 degrees the short way is 20 degrees through 360, so halfway is 0. The long
    // way round would be at 180 here.
    EXPECT_NEAR(Quaternion::Angle(transform().rotation(), Quaternion::Euler(0.0f, 0.0f, 0.0f)), 0.0f, 0.1f);
    world.Step(6);

    // Started after the one-second rotation has had 1.1 s, so the two tweens do not both write the
    // rotation.
    TransformTweens::LookAt(transform(), {5.0f, 0.0f, 0.0f}, 0.3f);
    world.Step(4);
    ExpectNear(transform().forward(), Vector3::right());
}

TEST_F(TransformTweenTest, JumpHopsAboveThePathAndLands) {
    // Two hops in 1 s take 0.5 s each, while x moves linearly at 4 units per second: x is 1 at
    // 0.25 s and 2 at 0.5 s.
    TransformTweens::Jump(transform(), {4.0f, 0.0f, 0.0f}, 3.0f, 2, 1.0f).SetEase(Ease::Linear);
    world.Step(1);
    world.StepFrameOf(0.15);  // 0.25 s: the top of the first hop
    ExpectNear(transform().position(), {1.0f, 3.0f, 0.0f});
    world.StepFrameOf(0.25);  // 0.5 s: between the hops, on the path
    ExpectNear(transform().position(), {2.0f, 0.0f, 0.0f});
    world.Step(6);
    ExpectNear(transform().position(), {4.0f, 0.0f, 0.0f});
}

TEST_F(TransformTweenTest, KillByTransformStopsItsTweensOnly) {
    Ref<GameObject> other = GameObject::Create("Other");
    TransformTweens::Move(transform(), {10.0f, 0.0f, 0.0f}, 1.0f);
    TransformTweens::Scale(transform(), 2.0f, 1.0f);
    TransformTweens::Move(other->transform(), {10.0f, 0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(TransformTweens::Kill(transform()), 2);
    world.Step(3);
    // The kill came before the first frame, so the move never wrote a position.
    ExpectNear(transform().position(), Vector3::zero());
    EXPECT_GT(other->transform().position().x, 0.0f);
}

TEST_F(TransformTweenTest, DestroyedTargetEndsTheTweenSilently) {
    bool completed = false;
    Tween tween = TransformTweens::Move(transform(), {10.0f, 0.0f, 0.0f}, 1.0f)
                      .OnComplete({brenloch::test::CallbackOwner(), [&] { completed = true; }});
    world.Step(2);
    Object::Destroy(object);
    // Together with the first two frames this makes 1.4 s, past the tween's end, so a tween that
    // outlived its target would have completed by now.
    world.Step(12);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_TRUE(world.log().entries().empty());
}

TEST_F(TransformTweenTest, LinkedTweenIsKilledWithItsGameObject) {
    float value = 0.0f;
    // This tween drives a local float and has no transform of its own; the link is what ties its
    // life to the object.
    Tween tween =
        Tweens::To([&] { return value; }, [&](const float& v) { value = v; }, 1.0f, 1.0f).SetLink(*object);
    world.Step(2);
    Object::DestroyImmediate(object);
    world.Step(1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TransformTweenTest, TaskWaitsForCompletion) {
    Ref<Waiter> waiter = object->AddComponent<Waiter>();
    Tween tween = Tweens::DelayedCall(0.35f, [] {});
    Task<> waiting = waiter->AwaitTween(tween);
    // After 0.3 s the 0.35 s call is still pending. The fourth frame passes it, and the fifth is
    // to spare for the task to resume.
    world.Step(3);
    EXPECT_FALSE(waiter->done);
    world.Step(2);
    EXPECT_TRUE(waiter->done);
}

TEST_F(TransformTweenTest, EngineResetDropsEveryTween) {
    TransformTweens::Move(transform(), {10.0f, 0.0f, 0.0f}, 1.0f);
    Engine::Get().Reset();
    EXPECT_EQ(TweenManager::Main().ActiveCount(), 0);
}

}  // namespace

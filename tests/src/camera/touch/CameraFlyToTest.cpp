/*
 * Tests the smaller parts around the touch camera: the flight to a point, the blocker that
 * suspends gestures begun on UI, and the scale pulse. The flight tests start a flight directly and
 * read the camera position, either at once or after stepping the game clock. The blocker tests
 * replay touches and look at the reader's suspended flag. Every flight moves the camera in the
 * plane only, so its z stays at -10 whatever the target's z.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "src/camera/touch/CameraFlyTo.h"
#include "src/camera/touch/TouchSampleRoutines.h"
#include "src/camera/touch/UiTouchBlocker.h"
#include "tests/src/camera/touch/TestButton.h"
#include "tests/src/camera/touch/TouchCameraScene.h"

using brenloch::CameraFlyTo;
using brenloch::test::TouchCameraScene;
using engine::Vector3;

namespace {

// The orthographic touch camera over an area of 40 x 40 with a fly-to beside it.
class FlyToScene : public TouchCameraScene {
public:
    // The area and the fly-to are set up before Start, so that they are in place when the scene
    // begins to run.
    FlyToScene() {
        controller->areaMin = {-20, -20};
        controller->areaMax = {20, 20};
        flyTo = controller->gameObject().AddComponent<CameraFlyTo>();
        Start();
    }

    engine::Ref<CameraFlyTo> flyTo;
};

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST(CameraFlyToTest, AFlightOfNoDurationArrivesInTheSameCall) {
    FlyToScene scene;
    scene.flyTo->duration = 0.0f;
    scene.flyTo->FlyToPosition({3, 2, 0});
    EXPECT_FALSE(scene.flyTo->isAnimating());
    ExpectNear(scene.cameraPosition(), {3, 2, -10});
}

// The checks at 0.25 s and 0.55 s bracket the default duration: the flight must be under way at
// the first and over at the second. The range 0.5 to 2.5 only asks for a point well between start
// and target, so the easing curve may change without failing the test.
TEST(CameraFlyToTest, AFlightEasesOnGameTimeAndEndsOnTheTarget) {
    FlyToScene scene;
    scene.flyTo->FlyToPosition({3, 2, 0});
    scene.world.StepSeconds(0.25);
    EXPECT_TRUE(scene.flyTo->isAnimating());
    EXPECT_GT(scene.cameraPosition().x, 0.5f);
    EXPECT_LT(scene.cameraPosition().x, 2.5f);
    scene.world.StepSeconds(0.3);
    EXPECT_FALSE(scene.flyTo->isAnimating());
    ExpectNear(scene.cameraPosition(), {3, 2, -10});
}

// The view is about 8.89 units wide on each side of its centre, so a centre beyond 20 - 8.89 =
// 11.11 would show ground outside the area. The overshoot is taken off as well, and the requested
// 15 lies past that edge.
TEST(CameraFlyToTest, TheTargetIsClampedIntoTheBoundsShrunkByTheOvershoot) {
    FlyToScene scene;
    scene.flyTo->duration = 0.0f;
    scene.flyTo->FlyToPosition({15, 0, 0});
    const float innerEdge = 20.0f - TouchCameraScene::kHalfWidth - scene.controller->panOvershoot;
    ExpectNear(scene.cameraPosition(), {innerEdge, 0, -10});
}

TEST(CameraFlyToTest, ADragDuringAFlightSnapsToItsTarget) {
    FlyToScene scene;
    scene.flyTo->FlyToPosition({3, 2, 0});
    scene.world.Step(5);
    ASSERT_TRUE(scene.flyTo->isAnimating());
    // Play stops on the frame of the first move. The drag has begun by then but has not yet
    // shifted the view, so the camera must stand exactly on the flight's target.
    scene.Play("frame 1 touch 1 began 900 500\nframe 3 touch 1 moved 1100 500\n", 3);
    EXPECT_TRUE(scene.controller->isDragging());
    EXPECT_FALSE(scene.flyTo->isAnimating());
    ExpectNear(scene.cameraPosition(), {3, 2, -10});
}

// Where the press begins decides. The first touch starts on the button at (300, 300) and stays
// suspended until it lifts, even after moving off it. The second starts on free ground and goes on
// dragging when it reaches the button.
TEST(UiTouchBlockerTest, APressBeginningOnAButtonSuspendsAndOneMovingOntoItDoesNot) {
    TouchCameraScene scene;
    scene.Start();
    brenloch::test::MakeButton();
    engine::GameObject::Create("Blocker")->AddComponent<brenloch::UiTouchBlocker>();
    scene.Play("frame 1 touch 1 began 300 300\n", 2);
    EXPECT_TRUE(scene.reader->suspended());
    EXPECT_TRUE(brenloch::UiTouchBlocker::IsPointerOverUi());
    scene.Play("frame 1 touch 1 moved 800 800\nframe 3 touch 1 ended 800 800\n", 5);
    EXPECT_FALSE(scene.reader->suspended());
    EXPECT_EQ(scene.cameraPosition(), Vector3(0, 0, -10)) << "the suspended press did not pan";

    scene.Play(
        "frame 1 touch 2 began 900 500\nframe 3 touch 2 moved 700 500\nframe 5 touch 2 moved 300 300\n", 6);
    EXPECT_FALSE(scene.reader->suspended());
    EXPECT_TRUE(scene.controller->isDragging());
}

// A blocker with no gesture reader to suspend reports that once and disables itself.
TEST(UiTouchBlockerTest, WithoutAReaderItLogsAndTurnsItselfOff) {
    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    auto blocker = engine::GameObject::Create("Blocker")->AddComponent<brenloch::UiTouchBlocker>();
    world.Step();
    EXPECT_FALSE(blocker->enabled());
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
}

TEST(TouchSampleRoutinesTest, APulseBumpsTheScaleOnceAndEndsAtOne) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Item");
    // The blocker serves only as a component to run the coroutine on. There is no reader in this
    // world, so it turns itself off, and the pulse must still reach its end.
    auto host = engine::GameObject::Create("Host")->AddComponent<brenloch::UiTouchBlocker>();
    host->StartCoroutine(brenloch::TouchSampleRoutines::ScalePulse(&object->transform()));
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        world.Step();
        // The largest scale is sampled once a frame, so it may fall slightly short of the true
        // peak, hence the tolerance of 0.01 around 1.2.
        largest = std::max(largest, object->transform().localScale().x);
    }
    EXPECT_NEAR(largest, 1.2f, 0.01f);
    EXPECT_EQ(object->transform().localScale(), Vector3::one());
}

}  // namespace

/*
 * Flies a free camera with simulated keys and mouse moves and measures the distance or rotation
 * that results. Input events are queued and take effect when the world steps, so the fixture's
 * helpers pair the queueing with the stepping. The movement tests compare distances over a fixed
 * number of frames, and the last test turns the camera against its pitch limits.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/input/InputSystem.h"
#include "src/camera/follow/FreeFlyCamera.h"
#include "tests/src/camera/follow/CameraWorld.h"

namespace {

using brenloch::FreeFlyCamera;
using brenloch::test::camera::CameraTest;
using brenloch::test::camera::MakeComponent;
using engine::InputEvent;
using engine::Key;
using engine::Vector3;

class FreeFlyCameraTest : public CameraTest {
protected:
    static engine::Ref<FreeFlyCamera> MakeFlyer() { return MakeComponent<FreeFlyCamera>("Flyer", {0, 0, 0}); }
    // Holds the keys over `frames` frames, then lets them go; returns how far the flyer moved.
    Vector3 FlyHolding(FreeFlyCamera& flyer, const std::vector<Key>& keys, int frames) {
        const Vector3 start = flyer.transform().position();
        for (Key key : keys) {
            engine::InputSystem::QueueEvent(InputEvent::KeyDown(key));
        }
        world.Step(frames);
        // The releases are queued with no step after them, so the distance returned covers just
        // the frames with the keys held.
        for (Key key : keys) {
            engine::InputSystem::QueueEvent(InputEvent::KeyUp(key));
        }
        return flyer.transform().position() - start;
    }
    // Mouse events carry absolute positions, so pointer_ adds up the deltas between calls. The
    // first call queues both the starting point and the moved point before its single step, so the
    // delta already counts in that step.
    void MoveMouseBy(engine::Vector2 delta) {
        // The mouse's first position only places the pointer.
        if (!std::exchange(pointerPlaced_, true))
            engine::InputSystem::QueueEvent(InputEvent::MouseMove(pointer_));
        pointer_ = pointer_ + delta;
        engine::InputSystem::QueueEvent(InputEvent::MouseMove(pointer_));
        world.Step();
    }

private:
    engine::Vector2 pointer_;
    bool pointerPlaced_ = false;
};

TEST_F(FreeFlyCameraTest, ShiftFliesFastCtrlSlowAndShiftWinsOverCtrl) {
    struct Case {
        std::vector<Key> modifiers;
        float factor;
    };
    // The case without modifiers has to stay first, because it fills plainDistance, which the
    // later cases scale. If plain flight covered 2 units, Ctrl would have to give 0.5 and Shift 6.
    const std::vector<Case> cases = {
        {{}, 1.0f},
        {{Key::LeftCtrl}, 0.25f},
        {{Key::RightCtrl}, 0.25f},
        {{Key::LeftShift}, 3.0f},
        {{Key::RightShift}, 3.0f},
        {{Key::LeftShift, Key::RightCtrl}, 3.0f},
        {{Key::RightShift, Key::LeftCtrl}, 3.0f},
    };
    float plainDistance = 0.0f;
    for (const auto& [modifiers, factor] : cases) {
        // Fresh input drops keys and axis values from the case before, so that all the flights
        // begin from the same state.
        ResetInputWithBundledAxes();
        auto flyer = MakeFlyer();
        std::vector<Key> keys = modifiers;
        keys.push_back(Key::W);
        const Vector3 moved = FlyHolding(*flyer, keys, 20);
        if (modifiers.empty()) {
            plainDistance = moved.z;
            EXPECT_GT(plainDistance, 0.0f);
        }
        EXPECT_NEAR(moved.z, plainDistance * factor, 1e-3f) << factor;
        EXPECT_NEAR(moved.x, 0.0f, 1e-4f);
        engine::Object::DestroyImmediate(flyer->gameObject());
    }
}

TEST_F(FreeFlyCameraTest, StrafesAlongItsRight) {
    auto flyer = MakeFlyer();
    const Vector3 right = FlyHolding(*flyer, {Key::D}, 10);
    EXPECT_GT(right.x, 0.0f);
    EXPECT_NEAR(right.z, 0.0f, 1e-4f);
}

TEST_F(FreeFlyCameraTest, QClimbsAndEDescendsWhileHeldAndTogetherTheyCancel) {
    struct Case {
        std::vector<Key> keys;
        float climbed;
    };
    // Ten frames at 60 per second and the default climb speed of 4 units per second.
    const std::vector<Case> cases = {
        {{Key::Q}, 4.0f * 10 / 60},
        {{Key::E}, -4.0f * 10 / 60},
        {{Key::Q, Key::E}, 0.0f},
    };
    for (const auto& [keys, climbed] : cases) {
        auto flyer = MakeFlyer();
        // The expected distance is ten full frames, 4 * 10 / 60 or about 0.667 units, so the climb
        // must run at full speed from its first frame.
        EXPECT_NEAR(FlyHolding(*flyer, keys, 10).y, climbed, 1e-4f);
        engine::Object::DestroyImmediate(flyer->gameObject());
    }
}

TEST_F(FreeFlyCameraTest, TheMouseTurnsItAndThePitchStopsAtExactlyNinetyDegrees) {
    auto flyer = MakeFlyer();
    MoveMouseBy({60, 0});
    // 60 pixels x 0.1 x 90 degrees per second over one frame of 1/60 s.
    EXPECT_NEAR(flyer->transform().eulerAngles().y, 9.0f, 1e-3f);

    for (const float direction : {1.0f, -1.0f}) {
        for (int frame = 0; frame < 3; ++frame) {
            // One such move is worth 1000 x 0.1 x 90 / 60 = 150 degrees. The first direction
            // passes 90 at once; the way back goes from 90 to -60 and then stops at -90, so three
            // moves are enough for both.
            MoveMouseBy({0, direction * 1000});
        }
        const engine::Quaternion limit = engine::Quaternion::AngleAxis(9.0f, Vector3::up()) *
                                         engine::Quaternion::AngleAxis(direction * 90.0f, Vector3::left());
        // A pitch short of the limit by a tenth of a degree moves these by about 1e-3.
        const engine::Quaternion turned = flyer->transform().localRotation();
        // Components are compared because Euler angles cannot tell yaw from roll at a pitch of 90
        // degrees. The yaw of 9 degrees from the first move must still be there.
        EXPECT_NEAR(turned.x, limit.x, 1e-5f) << direction;
        EXPECT_NEAR(turned.y, limit.y, 1e-5f) << direction;
        EXPECT_NEAR(turned.z, limit.z, 1e-5f) << direction;
        EXPECT_NEAR(turned.w, limit.w, 1e-5f) << direction;
        EXPECT_NEAR(flyer->transform().forward().y, direction, 1e-5f) << direction;
    }
}

}  // namespace

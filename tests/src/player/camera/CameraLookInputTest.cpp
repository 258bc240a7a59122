/*
 * Drives the look input with queued key events and reads back the three values it stores. Each
 * action is a pair of keys giving -1 or 1, and a stored value holds until its action reports a
 * change or is cancelled. The component is set up on an inactive object, so its actions are in
 * place when activation first enables it.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/events/InputEvent.h"
#include "src/player/camera/CameraLookInput.h"
#include "tests/src/camera/follow/CameraWorld.h"

namespace {

using brenloch::CameraLookInput;
using brenloch::test::camera::KeyAxisAction;
using engine::InputEvent;
using engine::Key;

class CameraLookInputTest : public brenloch::test::camera::CameraTest {
protected:
    // Events are queued before the step, so the input update of that same frame applies them and
    // the caller can check the result at once.
    void Frame(std::initializer_list<InputEvent> events = {}) {
        for (const auto& event : events)
            engine::InputSystem::QueueEvent(event);
        world.Step();
    }
};

TEST_F(CameraLookInputTest, EachActionFeedsItsOwnValueAndACancelStoresZero) {
    auto object = engine::GameObject::Create("Look");
    object->SetActive(false);
    auto look = object->AddComponent<CameraLookInput>();
    look->verticalLookAction = KeyAxisAction("LookY", "<Keyboard>/j", "<Keyboard>/u");
    look->horizontalLookAction = KeyAxisAction("LookX", "<Keyboard>/k", "<Keyboard>/l");
    look->turnAction = KeyAxisAction("Turn", "<Keyboard>/q", "<Keyboard>/e");
    object->SetActive(true);

    // J is the negative key of the vertical axis and L the positive key of the horizontal one,
    // hence -1 and 1.
    Frame({InputEvent::KeyDown(Key::J), InputEvent::KeyDown(Key::L)});
    EXPECT_EQ(look->verticalLookDelta(), -1.0f);
    EXPECT_EQ(look->horizontalLookDelta(), 1.0f);
    EXPECT_EQ(look->turnAxis(), 0.0f);

    Frame({InputEvent::KeyUp(Key::J), InputEvent::KeyDown(Key::Q)});
    EXPECT_EQ(look->verticalLookDelta(), 0.0f);
    EXPECT_EQ(look->horizontalLookDelta(), 1.0f) << "a value stays until its action reports again";
    EXPECT_EQ(look->turnAxis(), -1.0f);

    // L and Q are still held here, so the zeros come from switching off and not from a key
    // release.
    object->SetActive(false);
    EXPECT_EQ(look->horizontalLookDelta(), 0.0f) << "switching off cancels what is held";
    EXPECT_EQ(look->turnAxis(), 0.0f);
    Frame({InputEvent::KeyUp(Key::L), InputEvent::KeyDown(Key::U)});
    EXPECT_EQ(look->verticalLookDelta(), 0.0f) << "no callbacks while off";
}

// Two of the three action fields stay at their defaults, and the component must run with them as
// they are.
TEST_F(CameraLookInputTest, AnEmptyActionFieldFeedsNothing) {
    auto object = engine::GameObject::Create("Look");
    object->SetActive(false);
    auto look = object->AddComponent<CameraLookInput>();
    look->turnAction = KeyAxisAction("Turn", "<Keyboard>/q", "<Keyboard>/e");
    object->SetActive(true);

    Frame({InputEvent::KeyDown(Key::E)});
    // Going off and on again takes the empty fields through disabling and a second enabling; the
    // log check at the end shows that neither complained.
    object->SetActive(false);
    object->SetActive(true);

    EXPECT_EQ(look->verticalLookDelta(), 0.0f);
    EXPECT_EQ(look->horizontalLookDelta(), 0.0f);
    EXPECT_TRUE(world.log().entries().empty());
}

}  // namespace

/*
 * Checks a component that walks through a list of objects, showing one at a time, with a step for
 * every press of a bound action. Key events are queued and take effect in the next world step, and
 * the result is read from which objects are active. The fixture wires the action and the list
 * before the component becomes active.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/input/InputSystem.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "platform/input/events/InputEvent.h"
#include "src/gameplay/switches/ObjectStepper.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"

namespace brenloch {
namespace {

constexpr const char* kStepperActionsJson = R"({"maps": [{"name": "Level", "actions": [
    {"name": "Step", "type": "Button", "bindings": ["<Keyboard>/g"]}]}]})";

// Three objects, the first shown, stepped by the G key.
class ObjectStepperTest : public testing::Test {
protected:
    ObjectStepperTest() {
        auto object = engine::GameObject::Create("Stepper");
        // Kept inactive while it is set up, so the component is first enabled when its action and
        // list are complete.
        object->SetActive(false);
        stepper = object->AddComponent<ObjectStepper>();
        stepper->stepAction =
            engine::InputActionProperty(engine::InputActionReference::Create(actions, "Level/Step"));
        for (const char* name : {"A", "B", "C"}) {
            auto shown = engine::GameObject::Create(name);
            // The list is empty only on the first pass, so A starts shown while B and C start
            // hidden.
            shown->SetActive(stepper->objects.empty());
            stepper->objects.push_back(shown);
        }
        object->SetActive(true);
        world.Step();
    }
    void PressStep() {
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::G));
        world.Step();
        // The key has to come up again in a step of its own, or the next key down would not count
        // as a new press.
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::G));
        world.Step();
    }
    // One character per object in list order, so "-B-" means that only B is shown. It reads every
    // entry and so cannot be used once one has been destroyed.
    std::string Shown() const {
        std::string shown;
        for (const auto& object : stepper->objects)
            shown += object->activeSelf() ? object->name() : "-";
        return shown;
    }

    test::FreshInput input;
    test::EngineWorld world;
    std::shared_ptr<engine::InputActionAsset> actions =
        engine::InputActionAsset::Parse(kStepperActionsJson, "level");
    engine::Ref<ObjectStepper> stepper;
};

TEST_F(ObjectStepperTest, EachPressShowsTheNextObjectAndPastTheLastShowsNoneAndStaysInRange) {
    const std::vector<std::string> expected = {"A--", "-B-", "--C", "---", "---"};
    for (std::size_t press = 0; press < expected.size(); ++press) {
        EXPECT_EQ(Shown(), expected[press]) << "after " << press << " presses";
        // Pressed after the check, so the loop ends with five presses. The index still stops at 3,
        // the size of the list, rather than counting on.
        PressStep();
    }
    EXPECT_EQ(stepper->index(), 3u);
}

TEST_F(ObjectStepperTest, WhileDisabledPressesAreIgnoredAndTheActionStaysEnabled) {
    stepper->SetEnabled(false);
    PressStep();
    EXPECT_EQ(Shown(), "A--");
    // Disabling the component must not switch off the action along with it.
    EXPECT_TRUE(stepper->stepAction.action()->enabled());

    stepper->SetEnabled(true);
    // A single press leads to B, so the press made while disabled was dropped and not kept for
    // later.
    PressStep();
    EXPECT_EQ(Shown(), "-B-");
}

TEST_F(ObjectStepperTest, AnEmptyListOrAMissingObjectChangesNothingElse) {
    // The first press moves from A to the destroyed entry, so A hides and nothing appears. The
    // second moves on from there to C.
    engine::Object::DestroyImmediate(stepper->objects[1]);
    PressStep();
    EXPECT_TRUE(stepper->objects[0] != nullptr && !stepper->objects[0]->activeSelf());
    PressStep();
    EXPECT_TRUE(stepper->objects[2]->activeSelf());

    stepper->objects.clear();
    PressStep();
    // With an empty list the index keeps its value of 2.
    EXPECT_EQ(stepper->index(), 2u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch

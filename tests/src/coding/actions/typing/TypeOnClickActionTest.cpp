/*
 * Checks an action that listens to a button and types its text into an input field on each click.
 * The tests click by invoking the button's event just before a frame and record the field after
 * it. Each click starts a routine that holds its own copy of the text and writes it back whole,
 * which is why overlapping routines overwrite each other. The listener exists only once the state
 * has been entered, so the tests step the world once before they click. A second suite covers
 * targets and components that are absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "src/coding/actions/typing/TypeOnClickAction.h"
#include "tests/support/EngineWorld.h"

using brenloch::TypeOnClickAction;

namespace {

// A button, a legacy field and a machine whose "Listen" state types "ab" on each click, a character
// every 0.05 s in frames of 0.02 s; "leave" goes to "Left".
class TypeOnClickActionTest : public testing::Test {
protected:
    TypeOnClickActionTest() : world(0.02) {
        auto buttonObject = engine::GameObject::Create("Button");
        button = buttonObject->AddComponent<engine::Button>();
        auto inputObject = engine::GameObject::Create("Input");
        field = inputObject->AddComponent<engine::InputField>();
        machine = engine::GameObject::Create("Machine")->AddComponent<engine::FsmComponent>();
        engine::FsmState& listen = machine->fsm().AddState("Listen");
        action = &listen.AddAction<TypeOnClickAction>();
        action->buttonObject = engine::FsmOwnerDefault::Specify(buttonObject);
        action->inputObject = engine::FsmOwnerDefault::Specify(inputObject);
        action->text = std::string("ab");
        action->delay = 0.05f;
        listen.AddTransition("leave", "Left");
        machine->fsm().AddState("Left");
        machine->fsm().SetStartState("Listen");
    }

    // The field's text after each of `frames` frames; `clicks` lists the frames before which the
    // button is clicked.
    std::vector<std::string> TextsOverFrames(int frames, const std::vector<int>& clicks) {
        std::vector<std::string> seen;
        for (int frame = 0; frame < frames; ++frame) {
            // The click comes before the step, so the routine's first character is already in the
            // field when this frame is recorded.
            if (std::find(clicks.begin(), clicks.end(), frame) != clicks.end())
                button->onClick().Invoke();
            world.Step();
            seen.push_back(field->text());
        }
        return seen;
    }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::InputField> field;
    engine::Ref<engine::FsmComponent> machine;
    // Not owned: it points to the action held by the "Listen" state.
    TypeOnClickAction* action = nullptr;
};

// "a" is written at the click, on a new line because the field holds "x". The wait of 0.05 s is
// over in the third frame, at 0.06 s, which gives "ab" at index 2. The caret ends at 4, the length
// of "x", the line break and "ab". The later click adds one more line in the same rhythm.
TEST_F(TypeOnClickActionTest, EachClickTypesTheTextAtTheEndAndTheActionKeepsListening) {
    world.Step();
    field->SetText("x");

    EXPECT_THAT(TextsOverFrames(5, {0}), testing::ElementsAre("x\na", "x\na", "x\nab", "x\nab", "x\nab"));
    EXPECT_EQ(field->caretPosition(), 4);
    EXPECT_FALSE(action->finished());
    EXPECT_THAT(TextsOverFrames(3, {0}), testing::ElementsAre("x\nab\na", "x\nab\na", "x\nab\nab"));
}

// The routines run one frame apart. The first adds its "b" at index 2, from a copy that knows
// nothing of the second line; the second adds its own at index 3, from a copy that begins with the
// "a" it found.
TEST_F(TypeOnClickActionTest, ASecondClickDuringTypingStartsASecondRoutineAlongside) {
    world.Step();

    // The second routine starts from "a", the first then writes its "ab" over it, and the second
    // writes its own text back.
    EXPECT_THAT(TextsOverFrames(6, {0, 1}),
                testing::ElementsAre("a", "a\na", "ab", "a\nab", "a\nab", "a\nab"));
}

// The second character is still due when the state is left. It arrives two frames later, while the
// new click adds no second line.
TEST_F(TypeOnClickActionTest, AfterTheStateIsLeftClicksDoNothingButARunningRoutineGoesOn) {
    world.Step();
    TextsOverFrames(1, {0});
    machine->SendEvent("leave");

    EXPECT_THAT(TextsOverFrames(4, {0}), testing::ElementsAre("a", "ab", "ab", "ab"));
}

// `button` and `field` say whether the component is put on its object, and `objects` whether the
// action is given the button's object at all. A null `warning` means that no warning may be
// logged.
struct MissingPart {
    const char* name;
    bool button;
    bool field;
    bool objects;
    const char* warning;
};

void PrintTo(const MissingPart& row, std::ostream* out) {
    *out << row.name;
}

class TypeOnClickMissingTest : public testing::TestWithParam<MissingPart> {};

TEST_P(TypeOnClickMissingTest, FinishesAndWarnsOnlyOfAMissingPart) {
    const MissingPart& row = GetParam();
    // This suite has no fixture, so it makes its own world, ahead of the objects that are created
    // in it.
    brenloch::test::EngineWorld world(0.02);
    auto buttonObject = engine::GameObject::Create("Button");
    if (row.button)
        buttonObject->AddComponent<engine::Button>();
    auto inputObject = engine::GameObject::Create("Input");
    if (row.field)
        inputObject->AddComponent<engine::InputField>();
    auto machine = engine::GameObject::Create("Machine")->AddComponent<engine::FsmComponent>();
    auto& action = machine->fsm().AddState("Listen").AddAction<TypeOnClickAction>();
    action.buttonObject = row.objects ? engine::FsmOwnerDefault::Specify(buttonObject)
                                      : engine::FsmOwnerDefault::Specify(engine::FsmGameObject::None());
    action.inputObject = engine::FsmOwnerDefault::Specify(inputObject);
    action.text = std::string("ab");
    machine->fsm().SetStartState("Listen");

    world.Step();

    EXPECT_TRUE(action.finished());
    if (row.warning != nullptr) {
        EXPECT_TRUE(world.log().Contains(engine::LogLevel::Warning, row.warning));
    } else {
        EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u) << "a missing object does nothing";
    }
}

const MissingPart kMissingParts[] = {
    {"NoButton", false, true, true, "no Button"},
    {"NoInputField", true, false, true, "no InputField"},
    {"NoButtonObject", true, true, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(TypeOnClick, TypeOnClickMissingTest, testing::ValuesIn(kMissingParts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

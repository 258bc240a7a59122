/*
 * Checks TypeTextAction and TypeLineAction: the timing of characters, the line break between two
 * texts and the place of insertion. Whether a text starts a new line depends on the last text
 * typed by the same action class, not on what the field contains. That memory outlasts a single
 * action, so resetting the engine has to clear it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/typing/TypeLineAction.h"
#include "src/coding/actions/typing/TypeTextAction.h"
#include "tests/src/coding/actions/typing/TypingFixture.h"

using brenloch::TypeLineAction;
using brenloch::TypeTextAction;
using engine::Fsm;
using engine::FsmString;

namespace {

using TypingActionTest = brenloch::test::TypingFixture;

// In frames of 0.02 s a delay of 0.05 s is passed in the third, at 0.06 s. The time starts again
// from zero after a character: carrying over the extra 0.01 s would bring "b" in the fifth frame
// instead of the sixth. The finish takes the seventh.
TEST_F(TypingActionTest, OneCharacterWhenTheDelayIsReachedAndTheFinishOneUpdateAfterTheLast) {
    AddTyping<TypeTextAction>("ab");
    machine->fsm().AddState("Type1");
    std::vector<std::string> seen;

    for (int frame = 0; frame < 7; ++frame) {
        world.Step();
        seen.push_back(field->text() + (machine->fsm().activeStateName() == "Type1" ? " done" : ""));
    }

    EXPECT_THAT(seen, testing::ElementsAre("", "", "a", "a", "a", "ab", "ab done"));
    EXPECT_EQ(field->caretPosition(), 2);
}

TEST_F(TypingActionTest, ALongFrameStillTypesOneCharacter) {
    AddTyping<TypeTextAction>("abc");
    world.Step();

    world.StepFrameOf(1.0);

    EXPECT_EQ(field->text(), "a");
}

struct Breaks {
    const char* name;
    bool lineAction;
    std::vector<std::string> noBreakAfter;
    std::vector<std::string> breakAfter;
    const char* typed;
};

void PrintTo(const Breaks& row, std::ostream* out) {
    *out << row.name;
}

class TypingBreaksTest : public TypingActionTest, public testing::WithParamInterface<Breaks> {};

std::vector<FsmString> Settings(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

TEST_P(TypingBreaksTest, TheSecondOfTwoStartsANewLineUnlessTheFirstIsListed) {
    const Breaks& row = GetParam();
    if (row.lineAction) {
        AddTyping<TypeLineAction>("ab");
        auto& second = AddTyping<TypeLineAction>("cd");
        second.noBreakAfter = Settings(row.noBreakAfter);
        second.breakAfter = Settings(row.breakAfter);
    } else {
        AddTyping<TypeTextAction>("ab");
        AddTyping<TypeTextAction>("cd").noBreakAfter = Settings(row.noBreakAfter);
    }

    RunToEnd();

    EXPECT_EQ(field->text(), row.typed);
}

// The settings go on the second action and are compared with the first one's text, "ab". Listing
// it in noBreakAfter joins the two texts; for the line action, listing it in breakAfter as well
// brings the break back.
const Breaks kBreaks[] = {
    {"TheFirstOfARunStartsNoLine", false, {}, {}, "ab\ncd"},
    {"ListedInNoBreakAfter", false, {"ab"}, {}, "abcd"},
    {"OthersListed", false, {"xy"}, {}, "ab\ncd"},
    {"LineActionListedInNoBreakAfter", true, {"ab"}, {}, "abcd"},
    {"LineActionListedInBothBreaks", true, {"ab"}, {"ab"}, "ab\ncd"},
};

INSTANTIATE_TEST_SUITE_P(Typing, TypingBreaksTest, testing::ValuesIn(kBreaks),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypingActionTest, EachClassRemembersItsOwnLastTextAndAResetForgetsIt) {
    AddTyping<TypeTextAction>("ab");
    AddTyping<TypeLineAction>("cd");
    RunToEnd();
    EXPECT_EQ(field->text(), "abcd") << "the line action's class typed nothing before";

    // Without the reset, "ab" would still be the last text of TypeTextAction and "ef" would start
    // a new line. The editor is built anew before typing goes on.
    engine::Engine::Get().Reset();
    MakeEditor();
    AddTyping<TypeTextAction>("ef");
    RunToEnd();
    EXPECT_EQ(field->text(), "ef");
}

// After "0123a" the next insert point is 5. The field is then cut to one character, so the point
// drops to 1 and "b" goes there. The action inserts into the field's current text, so the edit is
// kept.
TEST_F(TypingActionTest, AnInsertPointBeyondAShortenedTextIsClamped) {
    field->SetText("0123");
    field->SetCaretPosition(4);
    AddTyping<TypeTextAction>("ab");
    world.Step(3);
    ASSERT_EQ(field->text(), "0123a");

    field->SetText("0");
    RunToEnd();

    EXPECT_EQ(field->text(), "0b");
    EXPECT_EQ(field->caretPosition(), 2);
}

TEST_F(TypingActionTest, WithoutAFieldTheActionFinishesWithoutItsEvent) {
    auto& action = AddTyping<TypeTextAction>("ab");
    action.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject::None());
    // Gives the finish event a state to lead to, so that staying in "Type0" shows it was not sent.
    machine->fsm().AddState("Type1");

    world.Step();

    EXPECT_EQ(machine->fsm().activeStateName(), "Type0");
    EXPECT_TRUE(action.finished());
}

}  // namespace

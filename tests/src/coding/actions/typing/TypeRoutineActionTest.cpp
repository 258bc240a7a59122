/*
 * Checks TypeRoutineAction, which types its text on a new line of the field and finishes after a
 * last wait. The routine writes from its own copy of the text instead of reading the field again,
 * so edits made meanwhile are lost. It belongs to its state: leaving the state ends the typing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/coding/actions/typing/TypeRoutineAction.h"
#include "tests/src/coding/actions/typing/TypingFixture.h"

using brenloch::TypeRoutineAction;

namespace {

struct RoutineTyping {
    const char* name;
    const char* before;
    const char* typed;
    std::vector<std::string> frames;
};

void PrintTo(const RoutineTyping& row, std::ostream* out) {
    *out << row.name;
}

using TypeRoutineActionTest = brenloch::test::TypingFixture;
class TypeRoutineFramesTest : public TypeRoutineActionTest,
                              public testing::WithParamInterface<RoutineTyping> {};

// Frames of 0.02 s, a character every 0.05 s: the first goes in on entry, the finish comes one wait
// after the last.
TEST_P(TypeRoutineFramesTest, AppendsOnANewLineACharacterPerDelayAndFinishesOneWaitAfterTheLast) {
    const RoutineTyping& row = GetParam();
    field->SetText(row.before);
    AddTyping<TypeRoutineAction>(row.typed);

    EXPECT_THAT(TextsOverFrames(static_cast<int>(row.frames.size())), testing::ElementsAreArray(row.frames));
}

// "a" appears in the first frame; 0.05 s is passed three frames later, at 0.06 s, so "b" comes in
// the fourth frame and the finish in the seventh. An empty text still adds the line break to a
// filled field, but finishes without a wait.
const RoutineTyping kRoutineTyping[] = {
    {"AnEmptyFieldGetsNoLineBreak", "", "ab", {"a", "a", "a", "ab", "ab", "ab", "ab done"}},
    {"TextInTheFieldGetsOneLineBreak",
     "x",
     "ab",
     {"x\na", "x\na", "x\na", "x\nab", "x\nab", "x\nab", "x\nab done"}},
    {"NoTextFinishesAtOnce", "x", "", {"x\n done"}},
};

INSTANTIATE_TEST_SUITE_P(Typing, TypeRoutineFramesTest, testing::ValuesIn(kRoutineTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// Four frames give "ab". The ten that follow last 0.2 s, enough for "c" and "d" if the routine
// were still running.
TEST_F(TypeRoutineActionTest, LeavingTheStateStopsTypingAndKeepsWhatIsTyped) {
    AddTyping<TypeRoutineAction>("abcd");
    machine->fsm().states().front()->AddTransition("leave", "Left");
    machine->fsm().AddState("Left");
    world.Step(4);
    ASSERT_EQ(field->text(), "ab");

    machine->SendEvent("leave");
    world.Step(10);

    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(machine->fsm().activeStateName(), "Left");
}

TEST_F(TypeRoutineActionTest, AnEditDuringTypingIsOverwrittenByTheNextCharacter) {
    AddTyping<TypeRoutineAction>("ab");
    world.Step();
    field->SetText("edited");

    RunToEnd();

    EXPECT_EQ(field->text(), "ab");
}

// The action counts as finished, yet the machine stays in its state: moving on depends on the
// event, which is not sent.
TEST_F(TypeRoutineActionTest, WithoutAFieldTheActionFinishesWithoutItsEvent) {
    auto& action = AddTyping<TypeRoutineAction>("ab");
    action.gameObject = engine::FsmOwnerDefault::Specify(engine::FsmGameObject::None());
    AddEnd();

    world.Step();

    EXPECT_EQ(machine->fsm().activeStateName(), StateName(0));
    EXPECT_TRUE(action.finished());
}

}  // namespace

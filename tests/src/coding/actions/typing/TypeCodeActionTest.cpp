/*
 * Checks how TypeCodeAction continues a line of code in an input field: what it puts between the
 * existing text and the typed text, and in which frame each character appears. The table-driven
 * test sets text, caret and keywords, then compares the field frame by frame. The single tests
 * cover the delay, the break after a block opener, entering the state again and an empty text.
 * Keywords reach the action through an array variable of the machine, so they can be changed
 * between two entries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmVariable.h"
#include "src/coding/actions/typing/TypeCodeAction.h"
#include "tests/src/coding/actions/typing/TypingFixture.h"

using brenloch::TypeCodeAction;

namespace {

struct CodeTyping {
    const char* name;
    const char* before;
    int caret;  // -1: at the end of `before`
    std::vector<std::string> keywords;
    const char* typed;
    // The field's text expected after each frame; " done" is appended in the frame where the
    // action has finished.
    std::vector<std::string> frames;
};

// GoogleTest finds this by the type's namespace and prints the row's name in failure messages
// instead of its raw bytes.
void PrintTo(const CodeTyping& row, std::ostream* out) {
    *out << row.name;
}

class TypeCodeActionTest : public brenloch::test::TypingFixture {
protected:
    // A typing action whose keywords are the array variable "keywords"; one character per frame.
    TypeCodeAction& AddCode(const std::string& typed, const std::vector<std::string>& words) {
        SetKeywords(words);
        auto& action = AddTyping<TypeCodeAction>(typed);
        action.keywords = machine->fsm().variables().GetFsmArray("keywords");
        action.delay = 0.01f;
        return action;
    }

    void SetKeywords(const std::vector<std::string>& words) {
        machine->fsm().variables().AddArray("keywords", engine::FsmKind::String).values = {words.begin(),
                                                                                           words.end()};
    }

    // The caret comes second because its position counts within the new text.
    void StartWith(const std::string& text, int caret) {
        field->SetText(text);
        field->SetCaretPosition(caret < 0 ? static_cast<int>(text.size()) : caret);
    }
};

class TypeCodeFramesTest : public TypeCodeActionTest, public testing::WithParamInterface<CodeTyping> {};

TEST_P(TypeCodeFramesTest, PreparesTheLineThenTypesACharacterOrTheSeparatorPerDueUpdate) {
    const CodeTyping& row = GetParam();
    StartWith(row.before, row.caret);
    AddCode(row.typed, row.keywords);

    EXPECT_THAT(TextsOverFrames(static_cast<int>(row.frames.size())), testing::ElementsAreArray(row.frames));
    EXPECT_EQ(field->caretPosition(), static_cast<int>(field->text().size()));
}

// The text before the caret decides the separator. A keyword gets "." in a frame of its own, so
// "robot" plus "jump" takes 1 + 4 = 5 frames. A line break or a space goes in together with the
// first character, so "step 1" plus "say" takes 3. A caret after white space or at the start adds
// nothing, yet the typed text still lands at the end of the field.
const CodeTyping kCodeTyping[] = {
    {"AfterAKeywordTheSeparatorTakesATickOfItsOwn",
     "robot",
     -1,
     {"robot"},
     "jump",
     {"robot.", "robot.j", "robot.ju", "robot.jum", "robot.jump done"}},
    {"KeywordsIgnoreCase",
     "Robot",
     -1,
     {" ROBOT ", "frog"},
     "set",
     {"Robot.", "Robot.s", "Robot.se", "Robot.set done"}},
    {"AnOtherWordEndsItsLine",
     "step 1",
     -1,
     {"robot"},
     "say",
     {"step 1\ns", "step 1\nsa", "step 1\nsay done"}},
    {"AfterABlockOpenerTheNewLineIsIndented",
     "repeat 2 times:\n    step 1",
     -1,
     {},
     "ab",
     {"repeat 2 times:\n    step 1\n    a", "repeat 2 times:\n    step 1\n    ab done"}},
    {"AfterWhiteSpaceNothingIsAddedButTheTextGoesAtTheEnd", "say hi", 4, {}, "x", {"say hix done"}},
    {"AtTheStartNothingIsAdded", "say hi", 0, {}, "x", {"say hix done"}},
    {"AnEmptyFieldGetsNothingFirst", "", -1, {}, "ab", {"a", "ab done"}},
    {"AConstantFollowsAWordSeparator",
     "set",
     -1,
     {},
     "TRUE",
     {"set T", "set TR", "set TRU", "set TRUE done"}},
    {"ACallMemberIsFollowedByAWordSeparator", "robot.jump", -1, {"robot"}, "x", {"robot.jump x done"}},
    {"OnlySpacesTabsAndLineFeedsEndAWord", "a\rrobot", -1, {"robot"}, "x", {"a\rrobot\nx done"}},
};

INSTANTIATE_TEST_SUITE_P(Typing, TypeCodeFramesTest, testing::ValuesIn(kCodeTyping),
                         [](const auto& info) { return std::string(info.param.name); });

// In frames of 0.02 s the delay of 0.05 s is passed in the third, at 0.06 s. The frame of 1 s
// covers many delays and still adds a single character.
TEST_F(TypeCodeActionTest, TheFirstCharacterWaitsForTheDelayAndALongFrameTypesOne) {
    auto& action = AddCode("abc", {});
    action.delay = 0.05f;
    AddEnd();

    world.Step(2);
    EXPECT_EQ(field->text(), "");
    world.Step();
    EXPECT_EQ(field->text(), "a");
    world.StepFrameOf(1.0);
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(TypeCodeActionTest, TypingTheBlockOpenerLeavesTheCaretOnAnIndentedLine) {
    AddCode("Repeat 3 Times:", {});

    RunToEnd();

    EXPECT_EQ(field->text(),
              std::string("Repeat 3 Times:") + std::string(TypeCodeAction::kIndentedBreakText));
    EXPECT_EQ(field->caretPosition(), static_cast<int>(field->text().size()));
}

// The second entry finds only blank keywords. The "." after "robot" shows that the word still
// counts as a keyword; as an ordinary word it would have been followed by a line break.
TEST_F(TypeCodeActionTest, BlankKeywordsKeepThePatternOfTheEarlierEntry) {
    StartWith("robot", -1);
    AddCode("x", {"robot"});
    AddEnd();
    machine->fsm().states().back()->AddTransition("again", StateName(0));
    world.Step(2);
    ASSERT_EQ(field->text(), "robot.x");

    SetKeywords({" ", ""});
    StartWith("robot", -1);
    machine->SendEvent("again");
    world.Step();

    EXPECT_EQ(field->text(), "robot.");
}

// With no text the action stays unfinished, so the state does not move on by itself.
TEST_F(TypeCodeActionTest, WithoutAnyTextNothingIsTypedAndTheActionWaits) {
    auto& action = AddCode("", {});

    EXPECT_THAT(TextsOverFrames(3), testing::ElementsAre("", "", ""));
    EXPECT_FALSE(action.finished());
}

}  // namespace

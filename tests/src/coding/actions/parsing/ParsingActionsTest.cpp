/*
 * Checks the actions that take program text apart into keywords, names, numbers, words and indent
 * levels. The text reaches an action in one of three ways: from the input field on the machine's
 * owner, from a field setting, or as a plain string. Output variables are often filled with an old
 * value before Start, so that a result that was replaced, emptied or left alone can be told apart.
 * Misses show either as an event, read through the name of the active state, or as a log message.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/parsing/FindNamedObjectsAction.h"
#include "src/coding/actions/parsing/IndentLevelSearchAction.h"
#include "src/coding/actions/parsing/LineIdentifiersAction.h"
#include "src/coding/actions/parsing/LineKeywordAction.h"
#include "src/coding/actions/parsing/LineMatchListsAction.h"
#include "src/coding/actions/parsing/NumberedLinesAction.h"
#include "src/coding/actions/parsing/NumbersAndWordsAction.h"
#include "src/coding/actions/parsing/ParseFloatAction.h"
#include "src/coding/actions/parsing/RemoveBaseNameAction.h"
#include "tests/src/coding/actions/ActionMachine.h"

using brenloch::test::ActionMachine;
using brenloch::test::IntsOf;
using brenloch::test::NamesOf;
using brenloch::test::TextsOf;
using engine::FsmKind;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The machine's owner carries the editor field with the program.
class ParsingTest : public testing::Test {
protected:
    // Adds the field on the first call and only changes its text on later ones, so the owner never
    // gets a second field. A test that does not call this has an owner without a field, which the
    // error tests depend on.
    void Program(const std::string& text) {
        if (field == nullptr)
            field = m.owner()->AddComponent<engine::TMP_InputField>();
        field->SetText(text);
    }

    // The owner's name turns up in the log text that the test without a field looks for.
    ActionMachine m{"Editor"};
    engine::Ref<engine::TMP_InputField> field;
};

// The stored word keeps the spelling used in the program, not that of the keyword list: "IF"
// matches the keyword "if" and is stored as "IF".
struct KeywordCase {
    const char* program;
    int line;
    const char* stored;  // nullptr: not found
};

TEST_F(ParsingTest, LineKeywordMatchesTheFirstWordAgainstTheKeywordsIgnoringCase) {
    const KeywordCase cases[] = {
        {"Repeat 3 times:\n    move()", 0, "Repeat"},
        {"repeat 3\n  IF x", 1, "IF"},
        {"robot.move()", 0, nullptr},
        {"repeat\n", 1, nullptr},      // an empty line
        {"repeat\n  \n", 1, nullptr},  // a blank line
        {"repeat", 3, nullptr},
        {"repeat", -1, nullptr},
    };
    for (const KeywordCase& row : cases) {
        ActionMachine machine("Editor");
        machine.owner()->AddComponent<engine::TMP_InputField>()->SetText(row.program);
        auto& action = machine.Add<brenloch::LineKeywordAction>();
        // The empty keyword is there on purpose: it must not match the empty and blank lines in
        // the cases above.
        action.keywords = machine.Texts("keywords", {"", "if", "REPEAT"});
        // Stays as it is when nothing is found, which the last check of the loop expects.
        action.store = machine.Var<std::string>("store", "before");
        action.lineIndex = engine::FsmInt(row.line);
        action.notFound = machine.Event("notFound");
        machine.Start();
        EXPECT_EQ(machine.state(), row.stored ? "Run" : "notFound") << row.program;
        EXPECT_EQ(action.store.Value(), row.stored ? row.stored : "before") << row.program;
    }
}

// A name counts when a dot and a call follow it, and spaces around the dot are allowed. "1.5" has
// a dot but no name. Repeated names are kept, so both arrays have one entry per call, in program
// order.
TEST_F(ParsingTest, FindNamedObjectsPairsEveryCalledNameWithItsObject) {
    Program("robot.move()\nlamp.on()\nrobot . turn()\n1.5");
    brenloch::test::MakeObject("robot");
    auto& action = m.Add<brenloch::FindNamedObjectsAction>();
    action.objects = m.Array("objects", FsmKind::GameObject);
    action.names = m.Array("names", FsmKind::String);
    action.allFound = m.Event("allFound");
    action.missing = m.Event("missing");
    m.Start();

    EXPECT_THAT(TextsOf(action.names), ElementsAre("robot", "lamp", "robot"));
    // The lamp was never created, yet it keeps its place as an empty entry, so index 1 means the
    // same call in both arrays. One such gap is enough to send missing instead of allFound.
    EXPECT_THAT(NamesOf(action.objects), ElementsAre("robot", "<none>", "robot"));
    EXPECT_EQ(m.state(), "missing");
}

// No names means nothing is missing, so the event is allFound. The arrays start with one old entry
// each and must come out empty.
TEST_F(ParsingTest, FindNamedObjectsWithoutAnyCallIsAllFoundWithEmptyArrays) {
    Program("repeat 3 times:\n    wait");
    auto& action = m.Add<brenloch::FindNamedObjectsAction>();
    action.objects = m.Array("objects", FsmKind::GameObject, {engine::Ref<engine::GameObject>()});
    action.names = m.Texts("names", {"old"});
    action.allFound = m.Event("allFound");
    action.missing = m.Event("missing");
    m.Start();

    EXPECT_THAT(TextsOf(action.names), IsEmpty());
    EXPECT_THAT(NamesOf(action.objects), IsEmpty());
    EXPECT_EQ(m.state(), "allFound");
}

// Only the word directly before the dot is taken, so "Board/Secret.open()" asks for "Secret". That
// object is still found although it is a child of Board, because the search goes by its bare name.
TEST_F(ParsingTest, FindNamedObjectsNeverReachesAnObjectByAHierarchyPath) {
    auto board = brenloch::test::MakeObject("Board");
    brenloch::test::MakeObject("Secret", board.get());
    Program("Board/Secret.open()\n/Board.x()");
    auto& action = m.Add<brenloch::FindNamedObjectsAction>();
    action.objects = m.Array("objects", FsmKind::GameObject);
    action.names = m.Array("names", FsmKind::String);
    m.Start();

    EXPECT_THAT(TextsOf(action.names), ElementsAre("Secret", "Board"));
    EXPECT_THAT(NamesOf(action.objects), ElementsAre("Secret", "Board")) << "bare names only";
}

// The action gives up before it touches its outputs, so the old entry in names survives.
TEST_F(ParsingTest, FindNamedObjectsWithoutAFieldLogsAnErrorAndFinishes) {
    auto& action = m.Add<brenloch::FindNamedObjectsAction>();
    action.names = m.Texts("names", {"kept"});
    m.Start();

    EXPECT_THAT(TextsOf(action.names), ElementsAre("kept"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Error, "no TMP_InputField on Editor"));
}

TEST(RemoveBaseName, BaseNames) {
    struct Row {
        const char* text;
        const char* base;
    };
    // Number endings are removed repeatedly, with or without brackets: "Door(1)[2]" loses "[2]",
    // then "(1)", and leaves "Door". Outer spaces go as well, and a text that is nothing but a
    // number leaves an empty name.
    for (const Row& row : {Row{"Lamp (2)", "Lamp"}, Row{"Gate12", "Gate"}, Row{"Box[3]", "Box"},
                           Row{"  Key (3) ", "Key"}, Row{"Door(1)[2]", "Door"}, Row{"42", ""}, Row{"", ""}})
        EXPECT_EQ(brenloch::RemoveBaseNameAction::BaseName(row.text), row.base) << row.text;
}

// "Key (3)" is reduced to "Key" before comparing, but the list entries are only trimmed. So "Key"
// and " Key " go, while "Key2" and the lower-case "key" stay, which leaves 3 of 5.
TEST_F(ParsingTest, RemoveBaseNameDropsTheTrimmedMatchesAndKeepsTheRest) {
    auto& action = m.Add<brenloch::RemoveBaseNameAction>();
    action.name = engine::FsmString(std::string("Key (3)"));
    action.list = m.Texts("list", {"Key", " Key ", "Key2", "key", "Lamp"});
    m.Start();

    EXPECT_THAT(TextsOf(action.list), ElementsAre("Key2", "key", "Lamp"));
    EXPECT_TRUE(m.world().log().Contains(engine::LogLevel::Info, "remaining 3"));
}

struct LineCase {
    const char* line;
    std::vector<std::string> words;
    std::vector<int> numbers;
};

TEST_F(ParsingTest, LineMatchListsReadsWordsAndNumbersOfOneLine) {
    // Digits inside a word belong to the word, so "x2" gives no number 2. The limits of a 32-bit
    // integer are still read, but 2147483648 is one too many and is dropped rather than cut down.
    // A decimal such as 1.5 gives neither 1 nor 5.
    const LineCase cases[] = {
        {"move(3) and turn -90", {"move", "and", "turn"}, {3, -90}},
        {"x2 = 12345678901 + 7", {"x2"}, {7}},  // a digit run past 32 bits is no number
        {"step 2147483647 -2147483648 2147483648", {"step"}, {2147483647, -2147483648}},
        {"1.5 and 4", {"and"}, {4}},
    };
    for (const LineCase& row : cases) {
        ActionMachine machine("Editor");
        // The line under test is put second, so an action that ignored lineIndex would read
        // "first" and fail.
        machine.owner()->AddComponent<engine::TMP_InputField>()->SetText(std::string("first\n") + row.line);
        auto& action = machine.Add<brenloch::LineMatchListsAction>();
        action.lineIndex = engine::FsmInt(1);
        action.words = machine.Array("words", FsmKind::String);
        action.numbers = machine.Array("numbers", FsmKind::Int);
        machine.Start();
        EXPECT_EQ(TextsOf(action.words), row.words) << row.line;
        EXPECT_EQ(IntsOf(action.numbers), row.numbers) << row.line;
    }
}

// The program has a single line, so index 1 is already outside. The old word stays and the machine
// remains in "Run".
TEST_F(ParsingTest, LineMatchListsOutsideTheLinesWritesNothing) {
    Program("a 1");
    auto& action = m.Add<brenloch::LineMatchListsAction>();
    action.lineIndex = engine::FsmInt(1);
    action.words = m.Texts("words", {"old"});
    m.Start();

    EXPECT_THAT(TextsOf(action.words), ElementsAre("old"));
    EXPECT_EQ(m.state(), "Run");
}

struct IdentifierCase {
    const char* name;
    bool ignoreCase;
    const char* text;
    int line;
    std::vector<std::string> identifiers;
    std::vector<int> numbers;
};

// Gives each case its own test, so a failure is reported under the name of the case.
class LineIdentifiersTest : public testing::TestWithParam<IdentifierCase> {};

TEST_P(LineIdentifiersTest, ReadsOneLine) {
    ActionMachine machine;
    auto& action = machine.Add<brenloch::LineIdentifiersAction>();
    action.text = engine::FsmString(std::string(GetParam().text));
    action.lineIndex = engine::FsmInt(GetParam().line);
    action.ignoreCase = GetParam().ignoreCase;
    // Both arrays start with an old entry. A line that exists replaces them even if it yields
    // nothing, as the first case shows with its empty numbers; a line that does not exist leaves
    // "old" and 99 in place.
    action.identifiers = machine.Texts("identifiers", {"old"});
    action.numbers = machine.Array("numbers", FsmKind::Int, {99});
    machine.Start();

    EXPECT_EQ(TextsOf(action.identifiers), GetParam().identifiers);
    EXPECT_EQ(IntsOf(action.numbers), GetParam().numbers);
}

// Identifiers are listed once each, numbers as often as they occur. Duplicates are judged after
// lower-casing, so "Abc ABC abc" gives one entry when case is ignored and three when it is not.
// Lower-casing also covers letters outside ASCII: in the UTF-8 case only the second byte changes,
// from 84 to A4.
const IdentifierCase kIdentifierCases[] = {
    {"IgnoringCaseKeepsOneLowerCaseForm", true, "Abc ABC abc", 0, {"abc"}, {}},
    {"MatchingCaseKeepsEveryForm", false, "Abc ABC abc Abc", 0, {"Abc", "ABC", "abc"}, {}},
    {"QuotesAndCallBracketsAreTrimmed", true, "say(\"Hi\") move() 'x'", 0, {"say", "hi", "move", "x"}, {}},
    {"NumbersKeepDuplicatesAndSkipTooLongOnes", true, "go 3 3 99999999999 -4", 0, {"go"}, {3, 3, -4}},
    {"CarriageReturnsAreStripped", false, "a\r\nB 2\r\n", 1, {"B"}, {2}},
    {"TheLineCaseIsInvariant", true, "\xC3\x84RGER", 0, {"\xC3\xA4rger"}, {}},
    {"AnIndexPastTheLinesWritesNothing", true, "a", 1, {"old"}, {99}},
    {"ANegativeIndexWritesNothing", true, "a", -1, {"old"}, {99}},
};

// The case name becomes part of the test name, and GoogleTest requires such names to be unique and
// made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(Lines, LineIdentifiersTest, testing::ValuesIn(kIdentifierCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The outputs are optional one by one: without an identifiers array the numbers are still written.
TEST(LineIdentifiers, AnUnassignedArrayIsLeftAlone) {
    ActionMachine machine;
    auto& action = machine.Add<brenloch::LineIdentifiersAction>();
    action.text = engine::FsmString(std::string("a 1"));
    action.numbers = machine.Array("numbers", FsmKind::Int);
    machine.Start();

    EXPECT_THAT(IntsOf(action.numbers), ElementsAre(1));
    EXPECT_TRUE(action.identifiers.IsNone());
}

// Empty and blank lines produce no entry. A leading number is split off only if a dot or bracket
// follows it, so "20) turn left" gives 20 and the trimmed text, while "3" alone stays text with
// number 0. The two arrays therefore run in parallel.
TEST_F(ParsingTest, NumberedLinesFollowTheSignificantLines) {
    Program("1. move\n\n   \n  20) turn left \nwait\n3");
    auto& action = m.Add<brenloch::NumberedLinesAction>();
    action.field = engine::FsmObject(engine::Ref<engine::Object>(field.get()));
    action.numbers = m.Array("numbers", FsmKind::Int);
    action.texts = m.Array("texts", FsmKind::String);
    m.Start();

    EXPECT_THAT(IntsOf(action.numbers), ElementsAre(1, 20, 0, 0));
    EXPECT_THAT(TextsOf(action.texts), ElementsAre("move", "turn left", "wait", "3"));
}

// Unlike the numbered lines, these arrays do not run in parallel: "4 5" adds two numbers and no
// text, and "jump" adds a text and no number. A digit run too long for an integer stays in the
// text of its line.
TEST_F(ParsingTest, NumbersAndWordsSplitEveryLine) {
    Program("move 3\n  \n4 5\nturn 12345678901 left\njump");
    auto& action = m.Add<brenloch::NumbersAndWordsAction>();
    action.field = engine::FsmObject(engine::Ref<engine::Object>(field.get()));
    action.numbers = m.Array("numbers", FsmKind::Int);
    action.words = m.Array("words", FsmKind::String);
    m.Start();

    EXPECT_THAT(IntsOf(action.numbers), ElementsAre(3, 4, 5));
    EXPECT_THAT(TextsOf(action.words), ElementsAre("move", "turn 12345678901 left", "jump"));
}

TEST_F(ParsingTest, TheFieldActionsWarnWithoutAField) {
    auto& numbered = m.Add<brenloch::NumberedLinesAction>();
    auto& split = m.Add<brenloch::NumbersAndWordsAction>();
    numbered.numbers = m.Array("numbers", FsmKind::Int, {7});
    // This setting is filled, but with a game object instead of an input field. It must lead to
    // the same warning as the setting left empty above, hence the count of 2.
    split.field = engine::FsmObject(engine::Ref<engine::Object>(m.owner().get()));
    m.Start();

    EXPECT_THAT(IntsOf(numbered.numbers), ElementsAre(7));
    EXPECT_EQ(brenloch::test::CountLogged(m.world().log(), engine::LogLevel::Warning,
                                          "no TMP_InputField in the field setting"),
              2);
}

TEST(ParseFloat, ReadsTheFirstNumberInvariantly) {
    struct Row {
        const char* text;
        float value;
        bool parsed;
    };
    // Reading stops at the first character that does not fit, so "1,5" gives 1 whatever the
    // locale, and "1e999" gives 1 because exponents are not read. The long run of nines exceeds
    // what a float can hold and counts as not parsed.
    const Row rows[] = {
        {"speed 2.5", 2.5f, true},
        {"-3", -3.0f, true},
        {"-.5", -0.5f, true},
        {"turn +.25 left", 0.25f, true},
        {"1,5", 1.0f, true},
        {"none", 0.0f, false},
        {"", 0.0f, false},
        {"1e999", 1.0f, true},
        {"99999999999999999999999999999999999999999999999999", 0.0f, false},
    };
    for (const Row& row : rows) {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::ParseFloatAction>();
        action.text = engine::FsmString(std::string(row.text));
        // The start value differs from all the expected ones, so the 0 in the failing rows shows
        // that the action writes its result even then.
        action.result = machine.Var<float>("result", 8.0f);
        action.log = true;
        machine.Start();
        EXPECT_FLOAT_EQ(action.result.Value(), row.value) << row.text;
        EXPECT_EQ(action.parsed, row.parsed) << row.text;
        EXPECT_TRUE(machine.world().log().Contains(engine::LogLevel::Info, "ParseFloatAction: '"))
            << row.text;
    }
}

// The leading spaces give the indent, the next level is always 4 more, and its first position in
// levels is the result. For "    move" the indent is 4, so 8 is looked for in {0, 4, 8, 8} and
// found at index 2, not 3.
TEST(IndentLevelSearch, LooksForTheNextLevel) {
    struct Row {
        const char* line;
        std::vector<engine::FsmValue> levels;
        const char* event;
        int indent;
        int index;
    };
    const Row rows[] = {
        {"    move", {0, 4, 8, 8}, "found", 4, 2},
        {"move", {4}, "found", 0, 0},
        {"  \tmove", {10, 2}, "notFound", 2, -1},  // a tab ends the count
        {"", {}, "notFound", 0, -1},
        {"    x", {std::string("8")}, "notFound", 4, -1},  // a text is no level
    };
    for (const Row& row : rows) {
        ActionMachine machine;
        auto& action = machine.Add<brenloch::IndentLevelSearchAction>();
        action.line = engine::FsmString(std::string(row.line));
        // The array kind has to match the values put into it, so the first value decides between
        // Int and String. The check for an empty list must come first, because there is no element
        // 0 to look at then.
        action.levels = machine.Array(
            "levels", row.levels.empty() || row.levels[0].index() == 1 ? FsmKind::Int : FsmKind::String,
            row.levels);
        action.found = machine.Event("found");
        action.notFound = machine.Event("notFound");
        action.indent = machine.Var<int>("indent");
        action.nextIndent = machine.Var<int>("next");
        // Starts at -1, which is also what the notFound rows expect to read afterwards.
        action.index = machine.Var<int>("index", -1);
        machine.Start();
        EXPECT_EQ(machine.state(), row.event) << row.line;
        EXPECT_EQ(action.indent.Value(), row.indent) << row.line;
        EXPECT_EQ(action.nextIndent.Value(), row.indent + 4) << row.line;
        EXPECT_EQ(action.index.Value(), row.index) << row.line;
    }
}

}  // namespace

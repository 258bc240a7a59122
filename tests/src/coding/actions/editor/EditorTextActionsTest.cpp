/*
 * Drives the editor's text actions through a small scene written as JSON. A test passes its action
 * list to Load, which puts it into the machine's "Run" state, then calls Go, which fills the field
 * and the index variable and sends "go". Results are read back from the machine's variables, the
 * field and its label. The active state tells the rest: "Done" means the actions finished, "Run"
 * that at least one is still going. The digit filter at the end needs no machine and is wired to a
 * field and a text by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/text/TMP_Text.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/CodingTypes.h"
#include "src/coding/editor/DigitInputFilter.h"
#include "src/coding/editor/EditorMarkup.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ShownText.h"

namespace {

// An editor object (a multi-line field with its label, a code editor and its access), a gutter text
// and a machine that waits for "go", then runs the actions under test in "Run" and moves to "Done"
// when they all finish.
class EditorTextActionsTest : public testing::Test {
protected:
    EditorTextActionsTest() { brenloch::RegisterCodingTypes(); }

    // Joins the given text unchanged into the scene, so it must be a complete JSON array of
    // actions and may use just the variables declared here. "line" starts as "unset" so that a
    // test can tell a store that was left alone from one that was emptied. "stop" gives a way out
    // of "Run" for actions that do not finish.
    void Load(const std::string& actions) {
        engine::SceneFileReader::LoadText(R"({"objects": [
            {"id": 1, "name": "Editor", "components": [
                {"type": "TMP_InputField", "fields": {"textComponent": {"object": 2, "component": "TextMeshProUGUI"}}},
                {"type": "CodeEditor", "fields": {"inputField": {"object": 1, "component": "TMP_InputField"}}},
                {"type": "CodeEditorAccess"}]},
            {"id": 2, "name": "Label", "parent": 1, "components": [{"type": "TextMeshProUGUI"}]},
            {"id": 3, "name": "Gutter", "components": [{"type": "TextMeshProUGUI"}]},
            {"id": 4, "name": "Puzzle", "components": [{"type": "FsmComponent", "fields": {"fsm": {
                "name": "Puzzle", "startState": "Idle",
                "variables": [{"name": "editor", "kind": "GameObject", "value": {"object": 1}},
                              {"name": "gutter", "kind": "GameObject", "value": {"object": 3}},
                              {"name": "nobody", "kind": "GameObject"},
                              {"name": "line", "kind": "String", "value": "unset"},
                              {"name": "index", "kind": "Int"},
                              {"name": "command", "kind": "String"},
                              {"name": "bar", "kind": "GameObject"},
                              {"name": "lines", "kind": "Array", "element": "String"}],
                "states": [
                    {"name": "Idle", "transitions": [{"event": "go", "to": "Run"}]},
                    {"name": "Run", "actions": )" +
                                              actions + R"(,
                     "transitions": [{"event": "FINISHED", "to": "Done"}, {"event": "stop", "to": "Done"}]},
                    {"name": "Done"}]}}}]}]})",
                                          "editor.scene.json");
        // A frame passes before a test sends "go", which has a transition in "Idle" and nowhere
        // else.
        world.Step();
        // The test texts contain line breaks, so the field has to accept more than one line.
        field().SetLineType(engine::InputFieldLineType::MultiLineNewline);
    }

    // Text and index are set before the event because the actions already run while Event is being
    // handled: several tests check results right after Go, without a Step in between.
    void Go(const std::string& text, int index = 0) {
        field().SetText(text);
        puzzle().variables().GetFsmInt("index").SetValue(index);
        puzzle().Event("go");
    }

    // Looks the machine up by name on each call, so it can be used once Load has built the scene.
    engine::Fsm& puzzle() {
        return engine::GameObject::Find("Puzzle")->GetComponent<engine::FsmComponent>()->fsm();
    }
    engine::TMP_InputField& field() {
        return *engine::GameObject::Find("Editor")->GetComponent<engine::TMP_InputField>();
    }
    std::string line() { return puzzle().variables().GetFsmString("line").Value(); }

    // As a member it exists before the constructor body registers the types. GoogleTest builds a
    // new fixture for each test, so no scene or log entry carries over.
    brenloch::test::EngineWorld world;
};

struct LineRead {
    const char* text;
    int index;
    // What "line" must hold afterwards. An empty string here is still a write, since the variable
    // starts as "unset".
    const char* stored;
};

// "say hi\n" has two lines, the second one empty, so index 1 is a real line that stores "". In
// "say hi\nstep 2" the indices 2 and -1 lie outside the lines and store "" as well. The empty text
// at index 0 gives "" too.
const LineRead kLineReads[] = {
    {"say hi\nstep 2", 0, "say hi"}, {"say hi\nstep 2", 1, "step 2"}, {"say hi\n", 1, ""},
    {"say hi\nstep 2", 2, ""},       {"say hi\nstep 2", -1, ""},      {"", 0, ""},
};

// The two line readers: through the field on a target, and through the editor's access component.
const char* const kLineReaders[] = {
    R"([{"type": "GetInputLineAction", "settings": {"target": {"variable": "editor"},
        "store": {"variable": "line"}, "lineIndex": {"variable": "index"}}}])",
    R"([{"type": "ReadCodeLineAction", "settings": {"editorAccess": {"object": 1},
        "store": {"variable": "line"}, "lineIndex": {"variable": "index"}}}])",
};

class ReadLineTest : public EditorTextActionsTest,
                     public testing::WithParamInterface<std::tuple<const char*, LineRead>> {};

TEST_P(ReadLineTest, StoresTheLineOrEmptyOutsideTheLines) {
    const auto& [action, row] = GetParam();
    Load(action);
    Go(row.text, row.index);
    EXPECT_EQ(line(), row.stored) << row.text << " @" << row.index;
    EXPECT_EQ(puzzle().activeStateName(), "Done");
}

// Two readers times six rows give twelve cases, which holds both actions to the same results.
INSTANTIATE_TEST_SUITE_P(Readers, ReadLineTest,
                         testing::Combine(testing::ValuesIn(kLineReaders), testing::ValuesIn(kLineReads)));

// Both actions repeat each frame, so the machine stays in "Run" and the stores must follow a later
// change of the text. The line index is the constant 1 here, not the index variable.
TEST_F(EditorTextActionsTest, EveryFrameLineReadsFollowTheText) {
    Load(R"([{"type": "GetInputLineAction", "settings": {"target": {"variable": "editor"},
        "store": {"variable": "line"}, "lineIndex": 1, "everyFrame": true}},
        {"type": "SplitInputLinesAction", "settings": {"target": {"variable": "editor"},
        "lines": {"variable": "lines"}, "everyFrame": true}}])");
    Go("a\n\nb");
    // The line between the two breaks is empty. As the variable began as "unset", this shows that
    // the action wrote on entry and did not wait for a frame.
    EXPECT_EQ(line(), "");
    EXPECT_EQ(puzzle().variables().GetArray("lines").Values(),
              (std::vector<engine::FsmValue>{std::string("a"), std::string(""), std::string("b")}));

    field().SetText("a\nc");
    world.Step();
    EXPECT_EQ(line(), "c");
    // The array goes from three entries to two, so it is rebuilt and not merely overwritten from
    // the front.
    EXPECT_EQ(puzzle().variables().GetArray("lines").Length(), 2);
    EXPECT_EQ(puzzle().activeStateName(), "Run");
}

// The rows miss their target in different ways: "nobody" is a variable without an object, while
// object 3, the gutter, exists but has neither an input field nor an editor access.
const char* const kWithoutTargets[] = {
    R"([{"type": "GetInputLineAction", "settings": {"target": {"variable": "nobody"}, "store": {"variable": "line"}}}])",
    R"([{"type": "ReadCodeLineAction", "settings": {"editorAccess": {"object": 3}, "store": {"variable": "line"}}}])",
    R"([{"type": "GetInputTextAction", "settings": {"editorObject": {"variable": "nobody"}, "store": {"variable": "line"}}}])",
    R"([{"type": "SplitInputLinesAction", "settings": {"target": {"variable": "gutter"}, "lines": {"variable": "lines"}}}])",
    R"([{"type": "InsertBlockSnippetAction", "settings": {"target": {"variable": "nobody"}, "command": "repeat 2 times: {"}}])",
};

class WithoutTargetTest : public EditorTextActionsTest, public testing::WithParamInterface<const char*> {};

// The same checks serve all rows, whichever store the action has: "line" keeps "unset", the array
// stays empty and the field keeps its text. Reaching "Done" matters because an action that did not
// finish would hold the machine in "Run".
TEST_P(WithoutTargetTest, ChangesNothingWritesNothingAndStillFinishes) {
    Load(GetParam());
    Go("say hi");
    EXPECT_EQ(line(), "unset");
    EXPECT_EQ(puzzle().variables().GetArray("lines").Length(), 0);
    EXPECT_EQ(field().text(), "say hi");
    EXPECT_EQ(puzzle().activeStateName(), "Done");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
}

INSTANTIATE_TEST_SUITE_P(Actions, WithoutTargetTest, testing::ValuesIn(kWithoutTargets));

TEST_F(EditorTextActionsTest, GetInputTextStoresTheWholeText) {
    Load(
        R"([{"type": "GetInputTextAction", "settings": {"editorObject": {"variable": "editor"}, "store": {"variable": "line"}}}])");
    // The tab and the closing line break must come through as they are; the text is neither
    // trimmed nor split.
    Go("say hi\n\tstep 2\n");
    EXPECT_EQ(line(), "say hi\n\tstep 2\n");
}

TEST_F(EditorTextActionsTest, LineNumbersFollowTheFieldAndNeverFinish) {
    Load(R"([{"type": "LineNumbersAction", "settings": {"inputTarget": {"variable": "editor"},
        "numbersTarget": {"variable": "gutter"}}}])");
    // Asks for the base type TMP_Text, which finds the gutter's TextMeshProUGUI.
    const engine::Ref<engine::TMP_Text> gutter =
        engine::GameObject::Find("Gutter")->GetComponent<engine::TMP_Text>();
    struct Row {
        const char* text;
        const char* numbers;
    };
    Go("");
    // The count is the number of line breaks plus one, and each number is followed by a break. So
    // "" still shows "1\n", and "a\n\n" with its two breaks shows 1 to 3. The last row goes back
    // from three lines to one, so old numbers must disappear.
    for (const Row& row : {Row{"", "1\n"}, Row{"a\n\n", "1\n2\n3\n"}, Row{"say hi", "1\n"}}) {
        field().SetText(row.text);
        world.Step();
        EXPECT_EQ(gutter->text(), row.numbers) << row.text;
    }
    EXPECT_EQ(puzzle().activeStateName(), "Run");
}

// One insertion: the field's text before, the command and the text after. Equal texts before and
// after mark a row in which nothing may be inserted.
struct Snippet {
    const char* name;
    const char* text;
    const char* command;
    const char* after;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Snippet. Failures then show the row's name.
void PrintTo(const Snippet& row, std::ostream* out) {
    *out << row.name;
}

class InsertBlockSnippetTest : public EditorTextActionsTest, public testing::WithParamInterface<Snippet> {};

TEST_P(InsertBlockSnippetTest, AppendsTheBlockWithTheCaretBehindIt) {
    Load(R"([{"type": "InsertBlockSnippetAction", "settings": {"target": {"variable": "editor"},
        "command": {"variable": "command"}}}])");
    // The command is set before Go, since the action reads it on entering "Run".
    puzzle().variables().GetFsmString("command").SetValue(GetParam().command);
    Go(GetParam().text);

    EXPECT_EQ(field().text(), GetParam().after);
    EXPECT_EQ(puzzle().activeStateName(), "Done");
    // Wrapped in std::string because comparing two const char pointers would compare addresses,
    // not texts. Rows that leave the text alone make no demand on caret or focus.
    if (std::string(GetParam().after) != GetParam().text) {
        EXPECT_EQ(field().caretPosition(), static_cast<int>(field().text().size())) << "behind the anchor";
        EXPECT_TRUE(field().isFocused());
    }
}

// "  repeat 3 times: { " loses its outer spaces and the brace, leaving the header "repeat 3
// times:" with the body indented by four. Below "    step 1" the body gets that line's four spaces
// plus four, so eight, while the header starts at column 0. In the tab row the two spaces behind
// the tab do not count, so the body has four spaces, not six. Without a closing "{" the command
// inserts nothing.
const Snippet kSnippets[] = {
    {"IntoAnEmptyField", "", "  repeat 3 times: { ", "repeat 3 times:\n    say begin\n    step 1\n    say "},
    {"BelowAnIndentedLine", "say hi\n    step 1", "repeat 2 times:{",
     "say hi\n    step 1\nrepeat 2 times:\n        say begin\n        step 1\n        say "},
    {"TabsEndTheIndentCount", "\t  a\n", "{", "\t  a\n\n    say begin\n    step 1\n    say "},
    {"ACommandWithoutTheTriggerChangesNothing", "say hi", "repeat 2 times:", "say hi"},
};

// The row names become part of the test names, so they must be unique and may hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Commands, InsertBlockSnippetTest, testing::ValuesIn(kSnippets),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorTextActionsTest, TheHighlightBarMarksTheClampedLine) {
    Load(R"([{"type": "LineHighlightBarAction", "settings": {"target": {"variable": "editor"},
        "lineIndex": {"variable": "index"}, "offset": {"x": 3, "y": -1}, "bar": {"variable": "bar"}}}])");
    Go("a\nb\nc", 7);
    world.Step();
    // "bar" has no object in the scene data; the action puts the bar's object there, and this is
    // how the test gets hold of it.
    const engine::Ref<engine::GameObject> barObject = puzzle().variables().GetFsmGameObject("bar").Value();
    ASSERT_NE(barObject, nullptr);
    EXPECT_EQ(barObject->name(), brenloch::editor::HighlightBarName);
    const engine::RectTransform& bar = engine::RectTransform::Require(*barObject);
    const engine::TMP_TextInfo& info = field().textComponent()->textInfo();
    ASSERT_EQ(info.lineCount, 3);
    const engine::TMP_LineInfo& last = info.lineInfo[2];
    EXPECT_FLOAT_EQ(bar.sizeDelta().y, last.ascender - last.descender)
        << "an index past the end marks the last line";
    // The offset (3, -1) is added to the line's place: x becomes 3, and y is the line's ascender
    // minus 1.
    EXPECT_FLOAT_EQ(bar.anchoredPosition().x, 3.0f);
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, last.ascender - 1.0f);

    puzzle().variables().GetFsmInt("index").SetValue(-2);
    world.Step();
    EXPECT_FLOAT_EQ(bar.anchoredPosition().y, info.lineInfo[0].ascender - 1.0f)
        << "a negative index marks line 0";

    // A copy of the value, as the check below needs the position from before the text was emptied.
    const engine::Vector2 before = bar.anchoredPosition();
    field().SetText("");
    world.Step();
    EXPECT_EQ(bar.anchoredPosition(), before) << "no lines: the bar stays";
    EXPECT_EQ(puzzle().activeStateName(), "Run");
}

// The markup goes into the label alone, while the field's own text stays plain. No Step is needed:
// the label is right straight after Go and straight after SetText.
TEST_F(EditorTextActionsTest, MatchesAreShownWrappedUntilTheStateIsLeft) {
    Load(R"([{"type": "HighlightMatchesAction", "settings": {"target": {"variable": "editor"}}}])");
    const std::string open(brenloch::editor::MatchOpen);
    const std::string close(brenloch::editor::MatchClose);
    Go("step 12");
    EXPECT_EQ(field().textComponent()->text(), "step " + open + "12" + close);
    EXPECT_EQ(brenloch::test::ShownText(*field().textComponent()), "step 12")
        << "the number coloured, no tags";

    field().SetText("compute 1.5+x2");
    // "1.5" is wrapped as one number, point included. The 2 in "x2" stays unwrapped because it
    // follows a letter.
    EXPECT_EQ(field().textComponent()->text(), "compute " + open + "1.5" + close + "+x2");
    EXPECT_EQ(brenloch::test::ShownText(*field().textComponent()), "compute 1.5+x2");
    EXPECT_EQ(field().text(), "compute 1.5+x2");
    EXPECT_EQ(puzzle().activeStateName(), "Run");

    // Leaving "Run" must end the wrapping, so the 3 in the next text appears without tags.
    puzzle().Event("stop");
    field().SetText("step 3");
    EXPECT_EQ(field().textComponent()->text(), "step 3") << "the field's own label again";
}

TEST(DigitInputFilterTest, KeepsDigitsOfEveryScriptLineBreaksAndSpaces) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Answer");
    auto field = object->AddComponent<engine::TMP_InputField>();
    auto filter = object->AddComponent<brenloch::DigitInputFilter>();
    filter->source = field;
    filter->target = engine::GameObject::Create("Shown")->AddComponent<engine::TextMeshProUGUI>();
    // Source and target are both set before the first frame runs, and the rows rely on that link.
    world.Step();
    struct Row {
        const char* text;
        const char* shown;
    };
    // Characters that are not kept turn into one underscore per character, not per byte: the
    // two-byte "\xC3\xA9" and the tab together give "__". "1a-2" keeps its length as "1__2".
    const Row rows[] = {
        {"12 34", "12 34"},
        {"1a-2", "1__2"},
        {"\xD9\xA3\xE0\xA5\xAA", "\xD9\xA3\xE0\xA5\xAA"},  // Arabic-Indic three, Devanagari four
        {"\xC3\xA9\t", "__"},
        {"", ""},
    };
    for (const Row& row : rows) {
        // Puts in a text that no row uses, without notifying, so that the SetText below is a real
        // change in each round.
        field->SetTextWithoutNotify("-");
        field->SetText(row.text);
        EXPECT_EQ(filter->target->text(), row.shown) << row.text;
    }
    // Calls the filter function directly, so the field has no part in how the carriage return is
    // treated.
    EXPECT_EQ(brenloch::DigitInputFilter::Filter("1\r\n2"), "1\r\n2");
}

}  // namespace

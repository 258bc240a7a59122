/*
 * Covers the code editor's line operations, gutter, keyword overlay, auto-indent and default font
 * on a live input field. Most tests write to the field and read the result straight from the
 * field, the overlay or the gutter, without a frame in between. The auto-indent tests send key
 * events through frames instead, because only typed line feeds are to be indented. Two tests build
 * their own objects, to see the editor without a field and with fonts not yet chosen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "src/coding/editor/EditorMarkup.h"
#include "src/coding/editor/SyntaxHighlighter.h"
#include "tests/src/coding/editor/EditorScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/KeyboardTyping.h"

using brenloch::CodeEditor;
using engine::InputEvent;
using engine::Key;

namespace {

// An editor on a multi-line field, with overlay, gutter and auto-indent, started and focused.
class CodeEditorTest : public testing::Test {
protected:
    CodeEditorTest() {
        const auto scene = brenloch::test::EditorScene::Make(world);
        field = scene.field;
        editor = scene.editor;
    }

    brenloch::test::FreshInput input;
    brenloch::test::EngineWorld world;
    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<CodeEditor> editor;
};

// A text has one line more than it has line feeds, so the empty text has one line and "a" with a
// line feed has two. The gutter ends each number with a line feed.
TEST_F(CodeEditorTest, LinesAndTheGutter) {
    EXPECT_EQ(editor->LineCount(), 1);
    EXPECT_EQ(editor->GetLine(0), "");
    EXPECT_EQ(editor->lineNumbersText->text(), "1\n");

    field->SetText("a\n");
    EXPECT_EQ(editor->LineCount(), 2);
    EXPECT_EQ(editor->lineNumbersText->text(), "1\n2\n");

    field->SetText("a\nb");
    editor->SetLine(5, "x");
    EXPECT_EQ(field->text(), "a\nb\n\n\n\nx");
    EXPECT_EQ(editor->GetLine(-1), "");
    EXPECT_EQ(editor->GetLine(6), "");
    editor->SetLine(-1, "ignored");
    EXPECT_EQ(editor->LineCount(), 6);
}

TEST_F(CodeEditorTest, InsertAtCaretAndTheCurrentLine) {
    field->SetText("say hi\nstep 2");
    field->SetCaretPosition(0);
    // These two bytes are one code point in UTF-8, so the caret moves by 1 and not by 2.
    editor->InsertAtCaret("\xC3\xA9");

    EXPECT_EQ(field->text(), "\xC3\xA9say hi\nstep 2");
    EXPECT_EQ(field->caretPosition(), 1) << "in code points";
    // The inserted character, the six of "say hi" and the line feed take indexes 0 to 7, so
    // position 9 is behind the "s" of "step".
    field->SetCaretPosition(9);
    EXPECT_EQ(editor->CurrentLineIndex(), 1);
}

TEST_F(CodeEditorTest, TheOverlayColoursWholeKeywordsAndShowsMarkupAsTyped) {
    const std::string open(brenloch::editor::KeywordOpenMarkup);
    const std::string close(brenloch::editor::KeywordCloseMarkup);
    struct Row {
        const char* text;
        std::string shown;
    };
    // A keyword counts only as a whole word in its exact case: letters, digits and underscores
    // beside it join the word, while a dot or a bracket ends it. A typed "<" is wrapped so that
    // the text component shows it and does not read it as a tag.
    const Row rows[] = {
        {"say hi", open + "say" + close + " hi"},
        {"computer Say", "computer Say"},
        {"3set say_2 set", "3set say_2 " + open + "set" + close},
        {"robot.jump()", "robot." + open + "jump" + close + "()"},
        {"say <b>", open + "say" + close + " <noparse><</noparse>b>"},
        {"", ""},
    };
    for (const Row& row : rows) {
        field->SetText(row.text);
        EXPECT_EQ(editor->overlayText->text(), row.shown) << row.text;
    }
    field->SetText("say <b>");
    EXPECT_EQ(editor->overlayText->GetParsedText(), "say <b>");
}

// One auto-indent case: the text to start from, the events typed at its end, and the text and
// caret expected afterwards.
struct Indenting {
    const char* name;
    const char* before;
    std::vector<InputEvent> typed;
    const char* after;
    int caret;
};

// GoogleTest finds this overload through the type's namespace and prints the case name in place of
// the raw bytes.
void PrintTo(const Indenting& row, std::ostream* out) {
    *out << row.name;
}

class AutoIndentTest : public CodeEditorTest, public testing::WithParamInterface<Indenting> {};

TEST_P(AutoIndentTest, RepeatsTheIndentationOfThePlayersNewLine) {
    field->SetText(GetParam().before);
    field->MoveTextEnd(false);
    // Each event gets a frame of its own, so an indent added for Enter is already in the text when
    // the next event arrives.
    for (const InputEvent& event : GetParam().typed)
        brenloch::test::TypeInFrame(world, {event});

    EXPECT_EQ(field->text(), GetParam().after);
    EXPECT_EQ(field->caretPosition(), GetParam().caret);
}

// The caret includes the repeated indent. In the first case 9 characters, the line feed and 3
// characters of indent give 13; in the last, 19 characters, the line feed, 4 spaces and the "a"
// give 25.
const Indenting kIndenting[] = {
    {"TabAndTwoSpaces", "\t  say hi", {InputEvent::KeyDown(Key::Enter)}, "\t  say hi\n\t  ", 13},
    {"UnindentedLine", "say hi", {InputEvent::KeyDown(Key::Enter)}, "say hi\n", 7},
    {"DeletingNeverIndents", "    a\nb", {InputEvent::KeyDown(Key::Backspace)}, "    a\n", 6},
    {"TypedAfterTheIndent",
     "    repeat 2 times:",
     {InputEvent::KeyDown(Key::Enter), InputEvent::Text("a")},
     "    repeat 2 times:\n    a",
     25},
};

INSTANTIATE_TEST_SUITE_P(Keys, AutoIndentTest, testing::ValuesIn(kIndenting),
                         [](const auto& info) { return std::string(info.param.name); });

// The field's text is read back before each insertion, so an indent added by the editor after the
// line feed would remain and make the final comparison fail. One index serves as byte offset and
// caret position because the program is plain ASCII.
TEST_F(CodeEditorTest, TextWrittenByCodeIsNotIndented) {
    const std::string program = "    a\n    b";
    // As a typing action writes: each character into the text first, then the caret behind it.
    for (std::size_t at = 0; at < program.size(); ++at) {
        std::string text = field->text();
        text.insert(at, 1, program[at]);
        field->SetText(text);
        field->SetCaretPosition(static_cast<int>(at) + 1);
    }

    EXPECT_EQ(field->text(), program) << "a typing action's two indented lines stay as written";
}

TEST(CodeEditorAlone, WithoutAFieldItLogsAndStaysIdle) {
    brenloch::test::EngineWorld world;
    auto editor = engine::GameObject::Create("Editor")->AddComponent<CodeEditor>();

    // The missing field is reported during this first frame, and the editor must still answer as
    // if it held one empty line.
    world.Step();

    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, brenloch::editor::EditorFieldMissingMessage));
    EXPECT_EQ(editor->LineCount(), 1);
}

TEST(CodeEditorFontTest, TheEditorsTextsTakeTheFixedWidthFontUnlessTheyNameOne) {
    brenloch::test::EngineWorld world;
    auto object = engine::GameObject::Create("Editor");
    auto field = object->AddComponent<engine::TMP_InputField>();
    field->SetTextComponent(engine::GameObject::Create("Code")->AddComponent<engine::TextMeshProUGUI>());
    auto editor = object->AddComponent<CodeEditor>();
    editor->inputField = field;
    editor->overlayText = engine::GameObject::Create("Overlay")->AddComponent<engine::TextMeshProUGUI>();
    editor->lineNumbersText = engine::GameObject::Create("Gutter")->AddComponent<engine::TextMeshProUGUI>();
    // Only the gutter is given a font before the first frame, so it must keep it while the other
    // two texts receive the fixed-width one.
    editor->lineNumbersText->SetFont(engine::FontAsset::Metrics());

    world.Step();

    EXPECT_EQ(field->textComponent()->font(), engine::FontAsset::Mono());
    EXPECT_EQ(editor->overlayText->font(), engine::FontAsset::Mono());
    EXPECT_EQ(editor->lineNumbersText->font(), engine::FontAsset::Metrics()) << "the font it names stays";
}

}  // namespace

/*
 * Drives a text field through simulated keys, typed text, the mouse and the clipboard, and checks
 * its text, caret, selection, label and events. The fixture wires one field to a label and writes
 * the field's events to a journal, so that a test can compare both what was raised and in which
 * order. Input goes in frame by frame through the test world and reaches whichever field has
 * focus, so tests focus a field before they type. Tables cover the editing keys and the limits on
 * typed and pasted text, while scene loading, passwords and the legacy field have tests of their
 * own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/app/Application.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/input/Clipboard.h"
#include "platform/input/InputSystem.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/text/Utf8.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/controls/TouchScreenKeyboard.h"
#include "tests/platform/ui/UiScene.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/KeyboardTyping.h"
#include "tests/support/ShownText.h"

using engine::InputEvent;
using engine::InputFieldLineType;
using engine::Key;
using testing::ElementsAre;

namespace {

// A code field on a canvas (centred at 500, 500, 400 x 200) with its label, an event system, and a
// journal of the field's events: "changed <text> @<caret>", "submit <text>", "end <text>".
class InputFieldTest : public UiScene {
protected:
    // The base scene comes first because the elements are made in it. The listeners are added
    // before any test adds its own, and the test that sets text inside a handler relies on that
    // order.
    void SetUp() override {
        UiScene::SetUp();
        MakeEventSystem();
        auto canvas = MakeCanvas("Canvas");
        auto fieldObject = MakeImage("Field", *canvas, {500, 500}, {400, 200});
        field = fieldObject->AddComponent<engine::TMP_InputField>();
        auto labelObject = MakeElement("Label", *fieldObject, {200, 100}, {400, 200});
        label = labelObject->AddComponent<engine::TextMeshProUGUI>();
        field->SetTextComponent(label);
        // The caret is read while the event is being raised, so the journal also shows whether it
        // had moved before the listeners ran.
        field->onValueChanged().AddListener(brenloch::test::CallbackOwner(), [this](const std::string& text) {
            journal.push_back("changed " + text + " @" + std::to_string(field->caretPosition()));
        });
        field->onSubmit().AddListener(brenloch::test::CallbackOwner(), [this](const std::string& text) {
            journal.push_back("submit " + text);
        });
        field->onEndEdit().AddListener(brenloch::test::CallbackOwner(),
                                       [this](const std::string& text) { journal.push_back("end " + text); });
    }

    // One frame in which these keys are pressed (and released), or this text is typed.
    void Type(std::initializer_list<InputEvent> events) { brenloch::test::TypeInFrame(world, events); }
    void Press(Key key) { Type({InputEvent::KeyDown(key)}); }

    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<engine::TextMeshProUGUI> label;
    std::vector<std::string> journal;
};

TEST_F(InputFieldTest, TheSetterRaisesOnceWhenTheTextDiffersAndTheSilentSetterNever) {
    field->SetText("say hi");
    field->SetText("say hi");
    field->SetTextWithoutNotify("quiet");

    // The second call sets an equal text and the third is silent, so one entry remains. Text set
    // from code leaves the caret at 0.
    EXPECT_THAT(journal, ElementsAre("changed say hi @0"));
    EXPECT_EQ(field->text(), "quiet");
    EXPECT_EQ(label->text(), "quiet");
}

TEST_F(InputFieldTest, TheLabelIsUpdatedBeforeOnValueChangedAndThenLeftAlone) {
    std::string labelSeen;
    // The handler copies the label's text while the event is being raised. If the label were
    // updated afterwards, it would still see the old text.
    const auto subscription =
        field->onValueChanged().SubscribeListener([&](const std::string&) { labelSeen = label->text(); });

    field->SetText("a<b>");
    EXPECT_EQ(labelSeen, "a<b>");

    // Writes to the label behind the field's back, as a handler that colours the text would. The
    // field must not undo this until its own text changes or an update is forced.
    label->SetText("<color=#FF0000>a</color>");
    field->SetCaretPosition(1);
    EXPECT_EQ(label->text(), "<color=#FF0000>a</color>") << "a caret move leaves the label alone";
    field->ForceLabelUpdate();
    EXPECT_EQ(label->text(), "a<b>");
}

TEST_F(InputFieldTest, RichTextIsOnByDefaultAndTheSettingGoesToTheLabel) {
    EXPECT_TRUE(field->richText());
    field->SetText("say <b>hi</b>");
    // The label holds the tags but does not show them, so the check reads the shown characters
    // instead of the label's text.
    EXPECT_EQ(brenloch::test::ShownText(*label), "say hi") << "tags are markup, not text";

    field->SetRichText(false);
    EXPECT_EQ(brenloch::test::ShownText(*label), "say <b>hi</b>");

    auto other = MakeElement("Other", field->gameObject(), {200, 100}, {400, 200})
                     ->AddComponent<engine::TextMeshProUGUI>();
    // Rich text was switched off before this label was attached, so the setting must be handed
    // over on attaching, along with the field's text.
    field->SetTextComponent(other);
    EXPECT_FALSE(other->richText()) << "a new label takes the field's setting";
    EXPECT_EQ(brenloch::test::ShownText(*other), "say <b>hi</b>");
}

TEST_F(InputFieldTest, PositionsAreClampedToTheTextInCodePoints) {
    // Three characters in five bytes: each accented letter takes two. A position counted in bytes
    // would be clamped to 5 instead of 3.
    field->SetText("\xC3\xA9t\xC3\xA9");
    struct Row {
        int set;
        int caret;
    };
    for (const Row row : {Row{-4, 0}, Row{2, 2}, Row{3, 3}, Row{99, 3}}) {
        field->SetCaretPosition(row.set);
        EXPECT_EQ(field->caretPosition(), row.caret) << row.set;
        // Setting the caret moves the anchor with it, so it also drops any selection.
        EXPECT_EQ(field->selectionAnchorPosition(), row.caret) << row.set;
    }
    // Unlike the caret, anchor and focus are set one by one, and each is clamped by itself: -1
    // becomes 0 and 10 becomes 3.
    field->SetSelectionAnchorPosition(-1);
    field->SetSelectionFocusPosition(10);
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    field->SetText("x");
    EXPECT_EQ(field->selectionFocusPosition(), 1) << "a shorter text pulls the positions in";
}

TEST_F(InputFieldTest, TheOnScreenKeyboardShowsWhileAFieldHasFocusOnlyOnATouchPlatform) {
    for (const auto platform : {engine::RuntimePlatform::Android, engine::RuntimePlatform::WindowsPlayer}) {
        engine::Application::SetPlatform(platform);
        field->ActivateInputField();
        // Read before the field is deactivated, since the keyboard is expected to be gone after
        // that on both platforms.
        const bool shownWhileFocused = engine::TouchScreenKeyboard::visible();
        field->DeactivateInputField();
        EXPECT_EQ(shownWhileFocused, platform == engine::RuntimePlatform::Android);
        EXPECT_FALSE(engine::TouchScreenKeyboard::visible());
    }
}

TEST_F(InputFieldTest, ActivatingFocusesWithoutSelectingAndSelectingAnotherObjectEndsTheEdit) {
    field->SetText("abc");
    field->SetCaretPosition(1);

    field->Select();
    // Selecting and then activating must count as one edit: the journal below holds a single end
    // and no second change.
    field->ActivateInputField();

    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(engine::EventSystem::current()->currentSelectedGameObject(), &field->gameObject());
    EXPECT_EQ(field->selectionAnchorPosition(), field->selectionFocusPosition()) << "nothing selected";
    // Clearing the event system's selection is enough to end the edit, without a call to the field
    // itself.
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(journal, ElementsAre("changed abc @0", "end abc"));
}

TEST_F(InputFieldTest, AClickFocusesTheFieldAndAClickElsewhereUnfocusesIt) {
    // The field covers 300 to 700 across and 400 to 600 up, so this hits its middle and (1500,
    // 900) lies well outside.
    ClickAt({500, 500});
    EXPECT_TRUE(field->isFocused());

    ClickAt({1500, 900});

    EXPECT_FALSE(field->isFocused());
}

TEST_F(InputFieldTest, TextInputGoesOnlyToTheFocusedField) {
    // Text typed without focus is dropped, not kept for later: once the field is focused it holds
    // just what came after.
    Type({InputEvent::Text("lost")});
    EXPECT_EQ(field->text(), "");

    field->ActivateInputField();
    Type({InputEvent::Text("ab")});

    EXPECT_EQ(field->text(), "ab");
    EXPECT_THAT(journal, ElementsAre("changed ab @2")) << "one edit; the caret moves first";
}

TEST_F(InputFieldTest, ALongTypedEventGoesInWholeAtTheCaretThroughTheValidator) {
    field->SetLineType(InputFieldLineType::MultiLineNewline);
    field->SetText("[\xC3\xA9]");
    // Puts the caret between the accented letter and the closing bracket, so the typed text goes
    // into the middle.
    field->SetCaretPosition(2);
    bool positionsRight = true;
    field->SetOnValidateInput([&](const std::string& text, int position, char32_t c) {
        // The text so far ends with the closing bracket right after the position.
        positionsRight = positionsRight && static_cast<int>(engine::Utf8::Length(text)) == position + 1;
        return c == U'x' ? U'y' : c;
    });
    std::string typed;
    std::string expected = "[\xC3\xA9";
    for (int i = 0; i < 10000; ++i) {
        // Each hundredth step adds a line feed and the others an x with a two-byte letter, so an
        // insertion that counted bytes would soon go astray.
        typed += i % 100 == 99 ? "\n" : "x\xC3\xA9";
        expected += i % 100 == 99 ? "\n" : "y\xC3\xA9";
    }
    field->ActivateInputField();
    journal.clear();

    Type({InputEvent::Text(typed)});

    EXPECT_EQ(field->text(), expected + "]");
    // Each hundred steps add 99 pairs and one line feed, which is 199 code points. A hundred of
    // these and the 2 before the caret give 19902.
    EXPECT_EQ(field->caretPosition(), 2 + 100 * (99 * 2 + 1));
    // The event is one edit however long it is. Raising a change for each character would make
    // some twenty thousand entries, each with the whole text.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(positionsRight);
}

// One row of the key table. The outer list holds frames and the inner ones the events within a
// frame, while text and caret are what is expected after the last frame.
struct Editing {
    const char* name;
    InputFieldLineType lineType;
    std::vector<std::vector<InputEvent>> frames;
    const char* text;
    int caret;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Editing. It prints a row by its name in place of its bytes.
void PrintTo(const Editing& row, std::ostream* out) {
    *out << row.name;
}

class InputFieldEditingTest : public InputFieldTest, public testing::WithParamInterface<Editing> {};

TEST_P(InputFieldEditingTest, KeysEditTheTextFrameByFrame) {
    // The line type is set before any key arrives, because it decides whether Enter and Tab type a
    // character.
    field->SetLineType(GetParam().lineType);
    field->ActivateInputField();
    for (const auto& frame : GetParam().frames)
        brenloch::test::TypeInFrame(world, frame);
    EXPECT_EQ(field->text(), GetParam().text);
    EXPECT_EQ(field->caretPosition(), GetParam().caret);
}

InputEvent Down(Key key) {
    return InputEvent::KeyDown(key);
}
InputEvent Typed(const char* text) {
    return InputEvent::Text(text);
}
// Carries Ctrl as a modifier on the event itself. The table also has a row where Ctrl is a key
// pressed in the same frame, and both ways must work.
InputEvent WithCtrl(Key key) {
    return InputEvent::KeyDown(key, engine::KeyModifiers::Ctrl);
}
// The last argument marks the event as a repeat of a held key, not a new press.
InputEvent Repeat(Key key) {
    return InputEvent::KeyDown(key, engine::KeyModifiers::None, true);
}

// Carets count code points in the final text. In "robot.step  (12)" the caret starts at 16, and
// Ctrl+Left goes to 13, before "12", then to 6, before "step"; the typed bar makes it 7. For Up in
// "abc\nd" the caret is in column 1 of the second line, so the mark goes in after the "a". The
// held Backspace removes one character for the press and one for each of three repeats: 6 - 4 = 2.
const Editing kEditing[] = {
    {"BackspaceRemovesTheCharacterBefore",
     InputFieldLineType::SingleLine,
     {{Typed("abc")}, {Down(Key::LeftArrow)}, {Down(Key::Backspace)}},
     "ac",
     1},
    {"DeleteRemovesTheCharacterAfter",
     InputFieldLineType::SingleLine,
     {{Typed("abc")}, {Down(Key::Home)}, {Down(Key::Delete)}},
     "bc",
     0},
    {"BackspaceAtTheStartDoesNothing",
     InputFieldLineType::SingleLine,
     {{Typed("a")}, {Down(Key::Home)}, {Down(Key::Backspace)}},
     "a",
     0},
    {"TypingReplacesTheSelection",
     InputFieldLineType::SingleLine,
     {{Typed("abcd")}, {Down(Key::LeftShift), Down(Key::LeftArrow), Down(Key::LeftArrow)}, {Typed("X")}},
     "abX",
     3},
    {"ArrowsStopAtTheEnds",
     InputFieldLineType::SingleLine,
     {{Typed("ab")}, {Down(Key::RightArrow)}, {Down(Key::RightArrow)}},
     "ab",
     2},
    {"EnterInsertsALineFeedInAMultiLineField",
     InputFieldLineType::MultiLineNewline,
     {{Typed("a")}, {Down(Key::Enter)}, {Typed("b")}},
     "a\nb",
     3},
    {"HomeAndEndKeepToTheLine",
     InputFieldLineType::MultiLineNewline,
     {{Typed("ab\ncd")}, {Down(Key::Home)}, {Typed(">")}, {Down(Key::End)}},
     "ab\n>cd",
     6},
    {"UpKeepsTheColumn",
     InputFieldLineType::MultiLineNewline,
     {{Typed("abc\nd")}, {Down(Key::UpArrow)}, {Typed("!")}},
     "a!bc\nd",
     2},
    {"DownGoesToTheShorterLinesEnd",
     InputFieldLineType::MultiLineNewline,
     {{Typed("abc\nd")}, {Down(Key::UpArrow)}, {Down(Key::End)}, {Down(Key::DownArrow)}, {Typed("!")}},
     "abc\nd!",
     6},
    {"TextInputKeepsLineFeedsAndTabs",
     InputFieldLineType::MultiLineNewline,
     {{Typed("a\n\tb")}},
     "a\n\tb",
     4},
    {"ControlCharactersAreNotTyped", InputFieldLineType::SingleLine, {{Typed("a\x01\rb")}}, "ab", 2},
    {"CtrlASelectsAllAndTypingReplacesIt",
     InputFieldLineType::MultiLineNewline,
     {{Typed("ab\ncd")}, {Down(Key::Home)}, {WithCtrl(Key::A)}, {Typed("x")}},
     "x",
     1},
    {"CtrlHeldAsAKeySelectsAll",
     InputFieldLineType::SingleLine,
     {{Typed("abc")}, {Down(Key::LeftCtrl), Down(Key::A)}, {Typed("z")}},
     "z",
     1},
    {"CtrlLeftGoesToTheStartOfTheWordBefore",
     InputFieldLineType::SingleLine,
     {{Typed("robot.step  (12)")}, {WithCtrl(Key::LeftArrow)}, {WithCtrl(Key::LeftArrow)}, {Typed("|")}},
     "robot.|step  (12)",
     7},
    {"CtrlRightGoesPastTheWordAndTheGapAfter",
     InputFieldLineType::SingleLine,
     {{Typed("say hello")}, {Down(Key::Home)}, {WithCtrl(Key::RightArrow)}, {Typed("|")}},
     "say |hello",
     5},
    {"CtrlHomeAndCtrlEndGoToTheTextsEnds",
     InputFieldLineType::MultiLineNewline,
     {{Typed("ab\ncd")}, {WithCtrl(Key::Home)}, {Typed("<")}, {WithCtrl(Key::End)}, {Typed(">")}},
     "<ab\ncd>",
     7},
    {"ShiftPressedAndReleasedWithinTheFrameSelects",
     InputFieldLineType::SingleLine,
     {{Typed("abc")},
      {Down(Key::LeftShift), Down(Key::LeftArrow), InputEvent::KeyUp(Key::LeftShift)},
      {Typed("X")}},
     "abX",
     3},
    {"AHeldKeyActsWithEachRepeat",
     InputFieldLineType::SingleLine,
     {{Typed("abcdef")},
      {Down(Key::Backspace), Repeat(Key::Backspace)},
      {Repeat(Key::Backspace), Repeat(Key::Backspace)}},
     "ab",
     2},
    {"TabTypesATabInAFieldThatTakesLineFeeds",
     InputFieldLineType::MultiLineNewline,
     {{Typed("a")}, {Down(Key::Enter)}, {Down(Key::Tab)}, {Typed("b")}},
     "a\n\tb",
     4},
    {"TabTypesNothingInASingleLine",
     InputFieldLineType::SingleLine,
     {{Typed("a")}, {Down(Key::Tab)}},
     "a",
     1},
    {"PageDownStopsAtTheTextsEnd",
     InputFieldLineType::MultiLineNewline,
     {{Typed("ab\ncd")}, {WithCtrl(Key::Home)}, {Down(Key::PageDown)}, {Typed("!")}},
     "ab\ncd!",
     6},
    {"PageUpStopsAtTheFirstLine",
     InputFieldLineType::MultiLineNewline,
     {{Typed("ab\ncd")}, {Down(Key::PageUp)}, {Typed("!")}},
     "!ab\ncd",
     1},
};

// The row's name becomes part of the test's name, so names must be unique and made of letters and
// digits, without spaces.
INSTANTIATE_TEST_SUITE_P(Keys, InputFieldEditingTest, testing::ValuesIn(kEditing),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, EnterSubmitsASingleLineAndCtrlEnterAMultiLineField) {
    field->ActivateInputField();
    Type({InputEvent::Text("go")});
    Press(Key::Enter);
    // The edit ends before the submit is raised, so a submit handler runs when the field has
    // already reported its end.
    EXPECT_THAT(journal, ElementsAre("changed go @2", "end go", "submit go"));
    EXPECT_FALSE(field->isFocused());

    journal.clear();
    field->SetLineType(InputFieldLineType::MultiLineNewline);
    field->ActivateInputField();
    // Both keys arrive in one frame, so Ctrl has to be seen as held by the time Enter is handled.
    // No change is expected: this Enter adds no line feed.
    Type({InputEvent::KeyDown(Key::LeftCtrl), InputEvent::KeyDown(Key::Enter)});
    EXPECT_THAT(journal, ElementsAre("end go", "submit go"));
}

TEST_F(InputFieldTest, ALineFeedTypedIntoASingleLineSubmitsAndTheFieldTakesNoMore) {
    field->ActivateInputField();
    // The line feed comes in the middle of one text event. What stands before it is typed and
    // reported, the submit follows, and "more" is dropped even though it came in the same event.
    Type({InputEvent::Text("go\nmore")});
    EXPECT_EQ(field->text(), "go");
    EXPECT_THAT(journal, ElementsAre("changed go @2", "end go", "submit go"));
}

TEST_F(InputFieldTest, HandlersTellThePlayersEditsFromCode) {
    std::vector<bool> byInput;
    const auto subscription = field->onValueChanged().SubscribeListener(
        [&](const std::string&) { byInput.push_back(field->isEditedByInput()); });
    field->ActivateInputField();

    Type({InputEvent::Text("a")});
    field->SetText("code");

    EXPECT_THAT(byInput, ElementsAre(true, false));
}

TEST_F(InputFieldTest, ATextSetInsideOnValueChangedRaisesItsChangeAtOnce) {
    const auto subscription = field->onValueChanged().SubscribeListener([this](const std::string& text) {
        // The condition also ends the recursion: the inner call raises "a!", which does not match,
        // so the handler does not set the text again.
        if (text == "a")
            field->SetText("a!");
    });

    field->SetText("a");

    // The fixture's listener was added first, so it records "a" before this handler sets "a!". The
    // inner change is raised before the outer call returns, not put off to a later frame.
    EXPECT_THAT(journal, ElementsAre("changed a @0", "changed a! @0"));
}

// Keeps digits, turns 'o' into '0' and rejects everything else.
char32_t DigitsAndO(const std::string&, int, char32_t c) {
    if (c == U'o')
        return U'0';
    // A result of 0 tells the field to leave the character out.
    return c >= U'0' && c <= U'9' ? c : 0;
}

// One row of the limit table: the text the field starts with, what is typed or pasted, and the
// text and events expected. A limit of 0 sets no limit, as the rows that grow under it show.
struct Limited {
    const char* name;
    int limit;
    bool validated;
    bool paste;
    std::string start;
    std::string input;
    std::string text;
    std::vector<std::string> journal;
};

TEST_F(InputFieldTest, TypedAndPastedTextIsValidatedAndLimited) {
    // Typing raises a change for each accepted character, a paste one for the whole. With limit 4
    // and "x" in the field, a paste of "123456" has room for three, giving "x123". From "1a o" the
    // validator keeps the 1, rejects the a and the space and turns the o into 0, giving "10".
    const std::vector<Limited> cases{
        {"typing stops at the limit",
         3,
         false,
         false,
         "",
         "abcd",
         "abc",
         {"changed a @1", "changed ab @2", "changed abc @3"}},
        {"a paste is one edit cut at the limit", 4, false, true, "x", "123456", "x123", {"changed x123 @4"}},
        {"the validator replaces and rejects typed characters",
         0,
         true,
         false,
         "",
         "1a o",
         "10",
         {"changed 1 @1", "changed 10 @2"}},
        {"the validator runs on every pasted character",
         6,
         true,
         true,
         "",
         "4-o-2x",
         "402",
         {"changed 402 @3"}},
        {"a paste with nothing accepted changes nothing", 0, true, true, "7", "abc", "7", {}},
        {"a full field takes nothing", 2, false, true, "ab", "c", "ab", {}},
    };
    for (const Limited& row : cases) {
        SCOPED_TRACE(row.name);
        field->SetTextWithoutNotify(row.start);
        field->SetCharacterLimit(row.limit);
        // The rows share one field, so a row without a validator passes an empty one to take away
        // what an earlier row set.
        field->SetOnValidateInput(row.validated ? DigitsAndO : engine::InputFieldBase::CharacterValidator{});
        field->Select();
        field->ActivateInputField();
        // Moves the caret behind the starting text without selecting it. Otherwise the input could
        // go in before that text or replace it.
        field->MoveTextEnd(false);
        // Cleared last, so that events from the setup or from the row before do not count.
        journal.clear();
        if (row.paste)
            brenloch::test::PasteIntoFocused(world, row.input);
        else
            brenloch::test::TypeText(world, row.input);
        EXPECT_EQ(field->text(), row.text);
        EXPECT_EQ(journal, row.journal);
    }
}

TEST_F(InputFieldTest, PageDownAndUpMoveByTheLinesTheFieldShowsAndKeepTheColumn) {
    field->SetLineType(InputFieldLineType::MultiLineNewline);
    std::string text;
    // The number is taken modulo 10 so that each line has two characters and a line feed. The
    // caret divided by 3 is then the line, and the remainder is the column.
    for (int line = 0; line < 40; ++line)
        text += "l" + std::to_string(line % 10) + "\n";
    field->SetText(text);
    field->ActivateInputField();
    field->SetCaretPosition(1);

    Press(Key::PageDown);
    const int line = field->caretPosition() / 3;
    // The page is checked as a range because the exact number of lines depends on the font and the
    // field's height.
    EXPECT_GE(line, 2) << "a page is more than a line";
    EXPECT_LT(line, 10) << "a page is what the field shows, not the text";
    EXPECT_EQ(field->caretPosition() % 3, 1);

    Press(Key::PageUp);
    // The way back must be as long as the way down, or the caret would not return to where it
    // began.
    EXPECT_EQ(field->caretPosition(), 1);
}

// The screen point on the label's line `line`, `x` pixels right of the label's centre: the label is
// centred on the field at (500, 500) on a canvas of scale 1.
engine::Vector2 OnLine(engine::TextMeshProUGUI& label, int line, float x) {
    // Uses the layout that the label itself computed, so the point follows the font. An index that
    // is not laid out makes at() throw instead of giving a random point.
    const engine::TMP_LineInfo& info = label.textInfo().lineInfo.at(static_cast<std::size_t>(line));
    // Half way between ascender and descender is inside the line whatever its height. Both are
    // measured from the label's centre, hence the 500 added.
    return {500.0f + x, 500.0f + (info.ascender + info.descender) / 2.0f};
}

// Between the characters `index` - 1 and `index` of the label, on their line.
engine::Vector2 BeforeCharacter(engine::TextMeshProUGUI& label, int index) {
    const engine::TMP_CharacterInfo& character =
        label.textInfo().characterInfo.at(static_cast<std::size_t>(index));
    // One pixel right of the character's left edge is still in its left part, so the nearest gap
    // is the one before it.
    return OnLine(label, character.lineNumber, character.origin.x + 1.0f);
}

TEST_F(InputFieldTest, AClickBetweenTwoLettersPutsTheCaretThere) {
    field->SetLineType(InputFieldLineType::MultiLineNewline);
    field->SetText("robot\nstep 1");
    // The caret starts at the end of the 12 characters, so an X inside "robot" can come only from
    // the click.
    field->SetCaretPosition(12);

    ClickAt(BeforeCharacter(*label, 2));
    Type({InputEvent::Text("X")});

    EXPECT_EQ(field->text(), "roXbot\nstep 1");
}

TEST_F(InputFieldTest, AClickPastALinesEndOrBelowTheTextPutsTheCaretAtTheEnd) {
    field->SetLineType(InputFieldLineType::MultiLineNewline);
    field->SetText("ab\ncdef\ng");
    ClickAt(OnLine(*label, 0, 150.0f));
    // Position 3 would be the start of the next line, on the far side of the line feed, though the
    // click was on the first.
    EXPECT_EQ(field->caretPosition(), 2) << "before the line feed";

    ClickAt({500.0f + label->textInfo().characterInfo[1].origin.x, 420.0f});
    // The text is 2 + 1 + 4 + 1 + 1 = 9 characters long. The click is below the last line at the
    // height of no line, so it takes the nearest one, and its x lies past the single "g".
    EXPECT_EQ(field->caretPosition(), 9) << "the last line";
}

TEST_F(InputFieldTest, ADragSelectsFromThePressToThePointer) {
    field->SetText("say hello");
    MoveMouse(BeforeCharacter(*label, 4));
    PressMouse();
    MoveMouse(BeforeCharacter(*label, 6));
    // The extra stop on the way makes sure that the anchor stays at the press and does not follow
    // the pointer from move to move.
    MoveMouse(BeforeCharacter(*label, 8));
    ReleaseMouse();

    EXPECT_EQ(field->selectionAnchorPosition(), 4);
    EXPECT_EQ(field->selectionFocusPosition(), 8);
    Type({InputEvent::Text("w")});
    // The selection from 4 to 8 is "hell". The typed w replaces it and leaves the final "o".
    EXPECT_EQ(field->text(), "say wo");
}

TEST_F(InputFieldTest, AShiftClickExtendsTheSelectionFromTheCaret) {
    field->SetText("say hello");
    ClickAt(BeforeCharacter(*label, 1));
    // Lets the time for a double click run out. Two clicks close together select a word, which
    // would hide what Shift does.
    world.StepSeconds(1.0);
    // Shift goes down in a frame of its own and comes up after the click, so it is held during the
    // whole press.
    Frame({InputEvent::KeyDown(Key::LeftShift)});
    ClickAt(BeforeCharacter(*label, 5));
    Frame({InputEvent::KeyUp(Key::LeftShift)});

    EXPECT_EQ(field->selectionAnchorPosition(), 1);
    EXPECT_EQ(field->selectionFocusPosition(), 5);
}

TEST_F(InputFieldTest, ADoubleClickSelectsTheWord) {
    field->SetText("robot.step(12)");
    // Index 8 is inside "step", which runs from 6 to 10. The dot and the bracket end the word on
    // either side.
    ClickAt(BeforeCharacter(*label, 8));
    ClickAt(BeforeCharacter(*label, 8));

    EXPECT_EQ(field->selectionAnchorPosition(), 6);
    EXPECT_EQ(field->selectionFocusPosition(), 10);
}

TEST_F(InputFieldTest, CopyInOneFieldAndPasteInAnotherGoThroughTheClipboard) {
    // The second field has its own canvas and label, so text that reached the wrong field would
    // show in one of the two.
    auto otherObject = MakeImage("Other", *MakeCanvas("Other Canvas"), {500, 200}, {400, 100});
    auto other = otherObject->AddComponent<engine::TMP_InputField>();
    other->SetTextComponent(MakeElement("Other Label", *otherObject, {200, 50}, {400, 100})
                                ->AddComponent<engine::TextMeshProUGUI>());
    field->SetText("say hello");
    field->ActivateInputField();
    // Anchor 4 and focus 9 select "hello". They are set after activation, so that gaining focus
    // cannot change them.
    field->SetSelectionAnchorPosition(4);
    field->SetSelectionFocusPosition(9);
    Type({WithCtrl(Key::C)});
    EXPECT_EQ(engine::Clipboard::text(), "hello");

    other->ActivateInputField();
    Type({WithCtrl(Key::V)});
    // The second paste goes in at the caret that the first one left behind its text, giving
    // "hellohello" instead of replacing anything.
    Type({WithCtrl(Key::V)});
    EXPECT_EQ(other->text(), "hellohello");
    EXPECT_EQ(field->text(), "say hello");

    other->SetSelectionAnchorPosition(0);
    other->SetSelectionFocusPosition(5);
    Type({WithCtrl(Key::X)});
    // The cut removes the first five of ten characters, and the five behind them stay.
    EXPECT_EQ(other->text(), "hello");
    EXPECT_EQ(engine::Clipboard::text(), "hello");
}

TEST_F(InputFieldTest, APasteKeepsWhatTypingWouldTypeAndAPasswordIsNeverCopied) {
    engine::Clipboard::SetText("one\r\ntwo\x01");
    field->ActivateInputField();
    // Unlike a typed line feed, a pasted one does not submit a single-line field: it is left out
    // and the text after it still goes in.
    Type({WithCtrl(Key::V)});
    EXPECT_EQ(field->text(), "onetwo") << "a single line takes no line feed";

    field->SetLineType(InputFieldLineType::MultiLineNewline);
    field->SetText("");
    Type({WithCtrl(Key::V)});
    // The carriage return and line feed become one line feed, and the control character at the end
    // is dropped.
    EXPECT_EQ(field->text(), "one\ntwo");

    field->SetContentType(engine::InputFieldContentType::Password);
    // Selects the whole text first, so that the copy and the cut have something to take and their
    // refusal is what is tested.
    Type({WithCtrl(Key::A)});
    Type({WithCtrl(Key::C)});
    Type({WithCtrl(Key::X)});
    EXPECT_EQ(engine::Clipboard::text(), "one\r\ntwo\x01");
    // A refused cut must not delete the text either, or it would be lost without reaching the
    // clipboard.
    EXPECT_EQ(field->text(), "one\ntwo");
}

TEST_F(InputFieldTest, EscapeEndsTheEditingAndTheKeysNoLongerType) {
    field->ActivateInputField();
    Type({InputEvent::Text("go")});
    Press(Key::Escape);
    EXPECT_FALSE(field->isFocused());
    // Escape keeps what was typed and raises an end without a submit.
    EXPECT_THAT(journal, ElementsAre("changed go @2", "end go"));

    Type({InputEvent::Text("more")});
    EXPECT_EQ(field->text(), "go");
}

// A field with a text of its own and a label that carries its own empty text, the label written before
// or after the field.
std::string FieldAndLabelScene(bool labelFirst) {
    // The label's empty text is written out on purpose: applied after the field has filled the
    // label, it would blank it again.
    const std::string label =
        R"({"id": 2, "name": "Label", "components": [{"type": "TextMeshProUGUI", "fields": {"text": ""}}]})";
    // The field refers to the label by object id, so the reference has to work even when the label
    // comes later in the scene. In the raw string \n stays two characters, which the JSON reader
    // turns into a line feed.
    const std::string field =
        R"({"id": 1, "name": "Field", "components": [{"type": "TMP_InputField", "fields":
        {"lineType": "MultiLineNewline", "text": "one\ntwo",
         "textComponent": {"object": 2, "component": "TextMeshProUGUI"}}}]})";
    return R"({"objects": [)" + (labelFirst ? label + ", " + field : field + ", " + label) + "]}";
}

TEST_F(InputFieldTest, ALoadedFieldShowsItsTextInALabelThatCarriesItsOwnEmptyText) {
    // Both orders are loaded, since either component may receive its values first and the result
    // must not depend on it.
    for (const bool labelFirst : {false, true}) {
        SCOPED_TRACE(labelFirst ? "label first" : "field first");
        const auto objects = engine::SceneFileReader::LoadText(FieldAndLabelScene(labelFirst), "test");
        const auto& labelObject = objects[labelFirst ? 0 : 1];
        auto shown = labelObject->GetComponent<engine::TextMeshProUGUI>();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->text(), "one\ntwo");
        // Two laid out lines show that the text has also reached the layout and that the escape
        // was read as a line feed.
        EXPECT_EQ(shown->textInfo().lineCount, 2);
    }
}

TEST_F(InputFieldTest, ANumberPadMakesTheContentCustomAndAPasswordIsMasked) {
    field->SetKeyboardType(engine::TouchScreenKeyboardType::NumberPad);
    EXPECT_EQ(field->contentType(), engine::InputFieldContentType::Custom);

    field->SetContentType(engine::InputFieldContentType::Password);
    field->SetText("s3cr\xC3\xA9t");
    // One star for each code point: the text has six characters but seven bytes, so a mask made by
    // bytes would show one too many.
    EXPECT_EQ(label->text(), "******");
    EXPECT_EQ(field->text(), "s3cr\xC3\xA9t");
    field->ActivateInputField();
    // Puts the caret at the end, so that the typed mark is added behind the password.
    field->MoveTextEnd(false);
    brenloch::test::TypeText(world, "!");
    EXPECT_EQ(label->text(), "*******");
    field->SetContentType(engine::InputFieldContentType::Standard);
    // Changing the content type redraws the label at once, without a new text being set.
    EXPECT_EQ(label->text(), "s3cr\xC3\xA9t!");
}

TEST_F(InputFieldTest, SelectAndDeselectAreRaisedWithTheText) {
    const auto subscription = field->onSelect().SubscribeListener(
        [this](const std::string& text) { journal.push_back("select " + text); });
    const auto subscription2 = field->onDeselect().SubscribeListener(
        [this](const std::string& text) { journal.push_back("deselect " + text); });
    // The silent setter keeps a change out of the journal, which should hold just the events of
    // selecting and deselecting.
    field->SetTextWithoutNotify("hi");

    field->Select();
    engine::EventSystem::current()->SetSelectedGameObject(nullptr);

    // The end appears though ActivateInputField was not called, so selecting alone starts an edit.
    // It is raised before the deselect.
    EXPECT_THAT(journal, ElementsAre("select hi", "end hi", "deselect hi"));
}

TEST_F(InputFieldTest, TheLegacyFieldEditsOnTheSameCore) {
    // Uses the canvas made in SetUp, found by its name, and places the field to the right of the
    // first one so that they do not overlap.
    auto legacyObject = MakeImage("Legacy", *engine::GameObject::Find("Canvas"), {1200, 500}, {200, 50});
    auto legacy = legacyObject->AddComponent<engine::InputField>();
    auto legacyLabel =
        MakeElement("LegacyLabel", *legacyObject, {100, 25}, {200, 50})->AddComponent<engine::Text>();
    legacy->SetTextComponent(legacyLabel);

    legacy->ActivateInputField();
    Type({InputEvent::Text("xy")});
    legacy->MoveTextEnd(false);

    EXPECT_EQ(legacy->text(), "xy");
    EXPECT_EQ(legacyLabel->text(), "xy");
    EXPECT_EQ(legacy->caretPosition(), 2);
    // The fixture's field is in the same scene, so this makes sure that the keys went to the
    // legacy field by focus and did not focus the other.
    EXPECT_FALSE(field->isFocused());
}

}  // namespace

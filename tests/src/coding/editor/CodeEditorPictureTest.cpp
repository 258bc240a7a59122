/*
 * Checks the code editor by its pixels: the bundled level is loaded, a program is put into the
 * field, and one frame is drawn offscreen into a bitmap. The tests take character boxes from the
 * text layout and look at the bitmap inside those boxes, so layout and drawing must agree.
 * OpenEditorWith has to run first in a test, because it fills the references and the picture that
 * the rest reads. The renderer is shared by the whole suite, while the world and the content are
 * new for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/content/Addressables.h"
#include "platform/content/AsyncOperationStatus.h"
#include "platform/core/app/Screen.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CodeEditor.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/FreshInput.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/TextPicture.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::Pixel;
using test::ScreenBox;
using test::TextPicture;

// The screen the bundled scenes are laid out for.
constexpr int kContentWidth = 1920;
constexpr int kContentHeight = 1080;
// Keyword, space, plain word; a second and a third line for the gutter.
constexpr const char* kProgram = "say open the door\nstep 2\nrepeat 3";
// The caret at the program's end, away from the characters looked at.
constexpr int kAtTheEnd = 33;

// Channels go from the range 0 to 1 to whole steps of 0 to 255, rounded to the nearest: 0.5 gives
// 127.5 and so 128. Alpha is dropped.
Pixel PixelOf(const engine::Color& color) {
    return {static_cast<int>(std::lround(color.r * 255.0f)), static_cast<int>(std::lround(color.g * 255.0f)),
            static_cast<int>(std::lround(color.b * 255.0f))};
}

// Within a smoothed glyph's rounding of a colour.
testing::AssertionResult Near(const Pixel& shown, const engine::Color& expected) {
    const Pixel wanted = PixelOf(expected);
    if (TextPicture::Distance(shown, wanted) <= 45)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "shown " << shown.r << "," << shown.g << "," << shown.b
                                       << ", wanted " << wanted.r << "," << wanted.g << "," << wanted.b;
}

// Level 1 of the bundled content with its code editor open and a program typed in, drawn as a player
// sees it by a hidden window of the content's screen size.
class CodeEditorPictureTest : public testing::Test {
protected:
    // Created once for the suite, before its first test, and released after the last one, so the
    // tests draw with the same renderer.
    static void SetUpTestSuite() {
        display_ = std::make_unique<test::OffscreenRenderer>(kContentWidth, kContentHeight);
    }
    static void TearDownTestSuite() { display_.reset(); }

    // The members are built before this body runs, so the world already exists when the resolution
    // is set. The destructor body likewise resets the screen while the members are still alive.
    CodeEditorPictureTest() { engine::Screen::SetResolution(kContentWidth, kContentHeight, false); }
    ~CodeEditorPictureTest() override { engine::Screen::ResetState(); }

    // Returns void because the ASSERT macros leave the function with a plain return. The order
    // matters: the scene must be loaded before its objects can be found, and the picture is taken
    // last, once text, caret and layout are final.
    void OpenEditorWith(const std::string& program, int caret) {
        auto handle = engine::Addressables::LoadSceneAsync("Scenes/Level1");
        ASSERT_TRUE(world_.StepUntil([&] { return handle.isDone(); }));
        ASSERT_EQ(handle.Status(), engine::AsyncOperationStatus::Succeeded);
        engine::Transform* editor = engine::GameObject::Find("Canvas")->transform().Find("Code Editor");
        ASSERT_NE(editor, nullptr);
        editor->gameObject().SetActive(true);
        // One frame passes between switching the editor on and using its components.
        world_.Step();
        engine::Transform* area = editor->Find("Program");
        ASSERT_NE(area, nullptr);
        code_ = area->gameObject().GetComponent<CodeEditor>();
        field_ = code_->inputField;
        panel_ = area->gameObject().GetComponent<engine::Image>();
        field_->ActivateInputField();
        field_->SetText(program);
        field_->SetCaretPosition(caret);
        // This frame lets the editor react to the new text and caret, and the forced canvas update
        // then settles the layout before the drawing.
        world_.Step();
        engine::Canvas::ForceUpdateCanvases();
        picture_ = display_->Draw();
    }

    // Pairs the last picture with the panel's own colour, so that glyph pixels can be told from
    // the panel behind them. Only meaningful after OpenEditorWith.
    TextPicture OnPanel() const { return {picture_, PixelOf(panel_->color())}; }

    static std::unique_ptr<test::OffscreenRenderer> display_;
    test::FreshInput input_;
    test::EngineWorld world_;
    test::SaveStoreSandbox sandbox_;
    test::BundledContent content_;
    engine::Ref<CodeEditor> code_;
    engine::Ref<engine::TMP_InputField> field_;
    engine::Ref<engine::Image> panel_;
    engine::Bitmap picture_;
};

// A static data member that is not inline needs this one definition outside the class. It stays
// null until SetUpTestSuite runs.
std::unique_ptr<test::OffscreenRenderer> CodeEditorPictureTest::display_;

TEST_F(CodeEditorPictureTest, KeywordsShowInTheKeywordColourPlainWordsInTheTextColour) {
    // The caret position 33 is the length of the program: 18 characters for the first line with
    // its line feed, 7 for the second and 8 for the third.
    OpenEditorWith(kProgram, kAtTheEnd);
    engine::TMP_Text& coloured = *code_->overlayText;
    const auto& characters = coloured.textInfo().characterInfo;
    // The checks below read indexes up to 7, so a shorter layout has to stop the test here.
    ASSERT_GT(characters.size(), 8u);
    // The expected colour comes from the laid out "s" of "say", not from a constant, so the test
    // holds for whatever keyword colour is set. The next check makes sure it differs clearly from
    // the text colour, or the comparisons would prove little.
    const engine::Color keyword = characters[0].color;
    EXPECT_GT(TextPicture::Distance(PixelOf(keyword), PixelOf(coloured.color())), 60)
        << "the keyword has a colour of its own";
    // Indexes 0 to 2 are "say" and 4 to 7 are "open". Index 3 is the space, which has no ink to
    // compare.
    for (int i : {0, 1, 2})
        EXPECT_TRUE(Near(OnPanel().Ink(TextPicture::CharacterBox(coloured, i)), keyword))
            << "character " << i;
    for (int i : {4, 5, 6, 7})
        EXPECT_TRUE(Near(OnPanel().Ink(TextPicture::CharacterBox(coloured, i)), coloured.color()))
            << "character " << i;
}

TEST_F(CodeEditorPictureTest, EachLineNumberStandsBesideItsLine) {
    OpenEditorWith(kProgram, kAtTheEnd);
    engine::TMP_Text& coloured = *code_->overlayText;
    engine::TMP_Text& gutter = *code_->lineNumbersText;
    const auto& lines = coloured.textInfo().lineInfo;
    const auto& numbers = gutter.textInfo().characterInfo;
    ASSERT_EQ(lines.size(), 3u);
    for (int line = 0; line < 3; ++line) {
        SCOPED_TRACE(line);
        // The marker of line n is the digit n on the gutter's line n.
        const auto marker = std::find_if(numbers.begin(), numbers.end(),
                                         [&](const auto& character) { return character.lineNumber == line; });
        ASSERT_NE(marker, numbers.end());
        EXPECT_EQ(marker->character, static_cast<char32_t>(U'1' + line));
        // The distance from the start of the list turns the iterator into the character index that
        // CharacterBox takes.
        const ScreenBox digit = TextPicture::CharacterBox(gutter, static_cast<int>(marker - numbers.begin()));
        const ScreenBox start =
            TextPicture::CharacterBox(coloured, lines[static_cast<std::size_t>(line)].firstCharacterIndex);
        // Comparing the digit's middle with the height of the line's first character allows the
        // two texts to differ a little in size or baseline, yet still catches a number that stands
        // a line off.
        const int middle = (digit.bottom + digit.top) / 2;
        EXPECT_GE(middle, start.bottom);
        EXPECT_LE(middle, start.top);
        EXPECT_LE(digit.right, start.left) << "left of the line";
        // The boxes come from the layout alone, so this is the check that the digit really reached
        // the bitmap.
        EXPECT_GT(OnPanel().InkCount(digit), 0) << "drawn";
    }
}

TEST_F(CodeEditorPictureTest, TheCaretStandsAfterTheCharacterTheFieldSays) {
    OpenEditorWith(kProgram, 5);
    engine::TMP_Text& typed = *field_->textComponent();
    // The colour search below tells nothing unless the caret is showing in this frame.
    ASSERT_TRUE(field_->caretVisible());
    // After "say o": at the left edge of "p".
    const ScreenBox next = TextPicture::CharacterBox(typed, 5);
    const ScreenBox before = TextPicture::CharacterBox(typed, 4);
    // Under the glyphs: seen above the x-height.
    const int middle = next.top - 3;
    // Counts the pixels of one row that are near the caret colour, from the first column up to but
    // not including the last.
    const auto caretIn = [&](int from, int to) {
        int found = 0;
        for (int x = from; x < to; ++x)
            found += Near(OnPanel().At(x, middle), field_->caretColor()) ? 1 : 0;
        return found;
    };
    // The window covers four columns, from one left of the edge to two right of it, so the caret
    // may be off by a pixel through rounding but must still show its full width.
    EXPECT_GE(caretIn(next.left - 1, next.left + 3), field_->caretWidth()) << "the caret at the edge of p";
    // The window is trimmed at both sides of the "o", so a caret that touches the glyph's edge
    // does not count as being inside it.
    EXPECT_EQ(caretIn(before.left + 1, before.right - 2), 0) << "not within o";
}

TEST_F(CodeEditorPictureTest, EveryButtonsLabelIsInsideItsButton) {
    OpenEditorWith(kProgram, kAtTheEnd);
    int labels = 0;
    // Goes over the buttons found in the loaded scene, not just those of the editor.
    for (const auto& button : engine::Object::FindObjectsOfType<engine::Button>()) {
        const auto corners = static_cast<engine::RectTransform&>(button->transform()).GetWorldCorners();
        // Corners 0 and 2 are opposite ones, lower left and upper right. Rounding down at the
        // first and up at the second widens the area to whole pixels, so 10.6 to 50.2 becomes 10
        // to 51 and a fraction of a pixel does not fail a label.
        const ScreenBox area{
            static_cast<int>(std::floor(corners[0].x)), static_cast<int>(std::floor(corners[0].y)),
            static_cast<int>(std::ceil(corners[2].x)), static_cast<int>(std::ceil(corners[2].y))};
        const auto image = button->gameObject().GetComponent<engine::Image>();
        for (const auto& label : button->gameObject().GetComponentsInChildren<engine::TMP_Text>()) {
            SCOPED_TRACE(label->gameObject().name());
            const int count = static_cast<int>(label->textInfo().characterInfo.size());
            for (int i = 0; i < count; ++i) {
                const ScreenBox character = TextPicture::CharacterBox(*label, i);
                EXPECT_GE(character.left, area.left) << "character " << i;
                EXPECT_LE(character.right, area.right) << "character " << i;
                EXPECT_GE(character.bottom, area.bottom) << "character " << i;
                EXPECT_LE(character.top, area.top) << "character " << i;
            }
            // An empty label has no span to look at, and without an image there is no button
            // colour to tell the ink from.
            if (count > 0 && image != nullptr) {
                const TextPicture onButton{picture_, PixelOf(image->color())};
                EXPECT_GT(onButton.InkCount(TextPicture::SpanBox(*label, 0, count - 1)), 0) << "drawn";
            }
            labels += count > 0 ? 1 : 0;
        }
    }
    // Without this the test would pass when no button or no label with text was found.
    EXPECT_GT(labels, 0);
}

}  // namespace
}  // namespace brenloch

/*
 * Draws texts and input fields on a canvas into a small hidden window, then checks the resulting
 * pixels against where the layout says the characters stand. Tests build objects through the
 * fixture's placing helpers, call Draw to lay out the canvas and store the rendered bitmap, and
 * read that bitmap through Shown or PixelAt. Character boxes come from the text's layout data, so
 * they are taken after a Draw, and a change to an object reaches the picture only with the next
 * Draw. Some tests also compare the whole picture with a stored reference, which covers the
 * overall look, while the pixel checks name what went wrong.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/app/Screen.h"
#include "platform/core/math/Rect.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/text/FontAsset.h"
#include "platform/text/FontStyles.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/text/TextOverflowModes.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RawImage.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/OffscreenRenderer.h"
#include "tests/support/ReferencePicture.h"
#include "tests/support/TextPicture.h"

using brenloch::test::MatchesReferencePicture;
using brenloch::test::Pixel;
using brenloch::test::PixelAt;
using brenloch::test::ScreenBox;
using brenloch::test::TextPicture;
using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::TextMeshProUGUI;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr int kSheetWidth = 240;
constexpr int kSheetHeight = 160;
// The same colour as kPaperPixel, as fractions of 255. The two must stay equal, because the sheet
// is painted with this one and ink is told from paper by the other.
const Color kPaper{245.0f / 255.0f, 245.0f / 255.0f, 240.0f / 255.0f, 1.0f};
const Pixel kPaperPixel{245, 245, 240};
constexpr const char* kSerifFile = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// A canvas over a sheet of paper on a screen of the window's size, with texts and fields placed by their
// bottom-left corner in screen pixels, drawn by a small hidden window shared by the tests.
class CanvasTextDrawerTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        // One renderer serves the whole suite, so its size has to match the resolution each test
        // sets on the screen.
        display_ = std::make_unique<brenloch::test::OffscreenRenderer>(kSheetWidth, kSheetHeight);
    }
    // Released here rather than at static destruction, so the window goes while the test program
    // is still running normally.
    static void TearDownTestSuite() { display_.reset(); }

    // The paper is created first and so lies behind whatever a test adds to the canvas later. Its
    // rectangle covers the full sheet, leaving no pixel that is neither paper nor drawn content.
    CanvasTextDrawerTest() {
        engine::Screen::SetResolution(kSheetWidth, kSheetHeight, false);
        canvas_ = GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        Place("Paper", {0.0f, 0.0f, kSheetWidth, kSheetHeight})
            ->AddComponent<engine::RawImage>()
            ->SetColor(kPaper);
    }
    // The resolution is global state, so it is put back for tests that run after this one.
    ~CanvasTextDrawerTest() override { engine::Screen::ResetState(); }

    Ref<GameObject> Place(const std::string& name, const engine::Rect& area, GameObject* parent = nullptr) {
        auto object = GameObject::Create(name);
        auto& rect = engine::RectTransform::Require(*object);
        // A nested area counts from its parent's bottom-left corner: a text at (4, 4) in a field
        // at (10, 100) starts at (14, 104) on the sheet. Without a parent the canvas itself is
        // used.
        rect.SetParent(&(parent != nullptr ? *parent : *canvas_).transform(), false);
        // With both anchors and the pivot at zero, the size delta is the plain size and the
        // anchored position is the offset between the two bottom-left corners. Other anchors would
        // make both depend on the parent's size.
        rect.SetAnchorMin(Vector2::zero());
        rect.SetAnchorMax(Vector2::zero());
        rect.SetPivot(Vector2::zero());
        rect.SetSizeDelta({area.width, area.height});
        rect.SetAnchoredPosition({area.x, area.y});
        return object;
    }

    // A null font leaves the component with the font it has by default. The text is black, so ink
    // contrasts strongly with the paper.
    Ref<TextMeshProUGUI> AddText(const engine::Rect& area, const std::string& text, float size,
                                 std::shared_ptr<engine::FontAsset> font = nullptr,
                                 GameObject* parent = nullptr) {
        Ref<TextMeshProUGUI> label = Place("Text", area, parent)->AddComponent<TextMeshProUGUI>();
        label->SetColor(Color::black());
        label->SetFontSize(size);
        if (font != nullptr)
            label->SetFont(std::move(font));
        label->SetText(text);
        return label;
    }

    engine::Bitmap Draw() {
        // Layout is brought up to date before rendering, so changes made since the last Draw are
        // in the picture and the character boxes agree with it.
        engine::Canvas::ForceUpdateCanvases();
        picture_ = display_->Draw();
        return picture_;
    }

    brenloch::test::TextPicture Shown() const { return {picture_, kPaperPixel}; }

    // Whether the pixel is the field's selection colour laid over the paper.
    static void ExpectSelectionOverPaper(const Pixel& shown, const Color& selection) {
        // Ordinary alpha blending of one channel, scaled to 0 to 255. A selection channel of 0 at
        // alpha 0.4 over red paper of 245 gives 245 * 0.6 = 147.
        const auto over = [&](float colour, float paper) {
            return static_cast<int>(
                std::lround((colour * selection.a + paper * (1.0f - selection.a)) * 255.0f));
        };
        EXPECT_NEAR(shown.r, over(selection.r, kPaper.r), 3);
        EXPECT_NEAR(shown.b, over(selection.b, kPaper.b), 3);
    }

    static std::unique_ptr<brenloch::test::OffscreenRenderer> display_;
    // Declared before the canvas reference, so the world exists before the constructor body
    // creates objects and outlives that reference on teardown.
    brenloch::test::EngineWorld world_;
    Ref<GameObject> canvas_;
    engine::Bitmap picture_;
};

std::unique_ptr<brenloch::test::OffscreenRenderer> CanvasTextDrawerTest::display_;

TEST_F(CanvasTextDrawerTest, TextsInThreeFontsShowTheirRichTextColoursSizesAndStyles) {
    // Tags take no character index. The shown text is "Red bold bold slant", so the bold word is
    // characters 4 to 7 and the plain one 9 to 12.
    auto sans = AddText({8.0f, 118.0f, 230.0f, 36.0f},
                        "<color=#D01010>Red</color> <b>bold</b> bold <i>slant</i>", 22.0f);
    // Shown as "under struck small": the words are characters 0 to 4, 6 to 11 and 13 to 17.
    auto serif = AddText({8.0f, 66.0f, 230.0f, 44.0f}, "<u>under</u> <s>struck</s> <size=16>small</size>",
                         26.0f, engine::FontAsset::Load(kSerifFile));
    auto mono = AddText({8.0f, 14.0f, 230.0f, 40.0f}, "<color=#1050E0>mono</color> <alpha=#50>faint", 20.0f,
                        engine::FontAsset::Mono());

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "text-fonts-and-styles"));
    const TextPicture shown = Shown();
    const Pixel red = shown.Ink(TextPicture::CharacterBox(*sans, 0));
    EXPECT_GT(red.r, 170);
    EXPECT_LT(red.g, 100);
    EXPECT_LT(red.b, 100);
    const Pixel blue = shown.Ink(TextPicture::CharacterBox(*mono, 0));
    EXPECT_GT(blue.b, 170);
    EXPECT_LT(blue.r, 100);
    // Character 6 is the "a" of "faint". Alpha 0x50 is 80 of 255, so black over red paper of 245
    // leaves about 168.
    const Pixel faint = shown.Ink(TextPicture::CharacterBox(*mono, 6));
    EXPECT_NEAR(faint.r, 245.0 * (1.0 - 0x50 / 255.0), 12) << "black at a third of its alpha";
    EXPECT_LT(shown.InkCount(TextPicture::CharacterBox(*serif, 13)),
              shown.InkCount(TextPicture::CharacterBox(*serif, 0)))
        << "the smaller size is smaller";
    // The checks above hold with or without reported styles. Those below need bold, underline and
    // strikethrough, and the skip ends the test before them.
    if (!engine::HasStyle(serif->textInfo().characterInfo[0].style, engine::FontStyles::Underline))
        GTEST_SKIP() << "the layout does not report the characters' styles";
    // Both spans hold the same letters at the same size, so only weight can differ. Bold must have
    // over a tenth more ink: 100 plain pixels ask for at least 111.
    EXPECT_GT(shown.InkCount(TextPicture::SpanBox(*sans, 4, 7)),
              shown.InkCount(TextPicture::SpanBox(*sans, 9, 12)) * 11 / 10)
        << "bold is heavier than plain";
    // The band reaches from 5 below the baseline up to it, where an underline would lie.
    const ScreenBox under = TextPicture::SpanBox(*serif, 0, 4);
    EXPECT_TRUE(shown.HasLineAcross(TextPicture::BaselineBand(*serif, under, 0, -5.0f, 0.0f)))
        << "a line runs under the word";
    const ScreenBox struck = TextPicture::SpanBox(*serif, 6, 11);
    EXPECT_TRUE(shown.HasLineAcross(TextPicture::BaselineBand(*serif, struck, 6, 3.0f, 12.0f)))
        << "a line runs through the word";
    // The same band as for the struck word, to show that the check does not take ordinary letters
    // for a line.
    const ScreenBox small = TextPicture::SpanBox(*serif, 13, 17);
    EXPECT_FALSE(shown.HasLineAcross(TextPicture::BaselineBand(*serif, small, 13, 3.0f, 12.0f)))
        << "no line through plain text";
}

TEST_F(CanvasTextDrawerTest, ParagraphsAlignedLeftCentredAndRightWrapWithinTheirRectangles) {
    const std::string words = "The quick brown fox jumps over the lazy dog";
    // Columns are 72 wide with gaps of 6, covering 6 to 78, 84 to 156 and 162 to 234. Looking 4
    // pixels beyond a column therefore never reaches its neighbour's rectangle.
    const std::pair<const char*, float> columns[] = {{"left", 6.0f}, {"center", 84.0f}, {"right", 162.0f}};
    Ref<TextMeshProUGUI> paragraphs[3];
    for (int i = 0; i < 3; ++i)
        paragraphs[i] = AddText({columns[i].second, 10.0f, 72.0f, 140.0f},
                                std::string("<align=") + columns[i].first + ">" + words, 13.0f);

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "paragraph-alignment"));
    const TextPicture shown = Shown();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(columns[i].first);
        const engine::TMP_TextInfo& info = paragraphs[i]->textInfo();
        // Stops here if the text did not wrap, since the loop below would then check too few lines
        // to mean much.
        ASSERT_GE(info.lineCount, 3) << "the paragraph wraps";
        const int left = static_cast<int>(columns[i].second);
        const int right = left + 72;
        for (int line = 0; line < info.lineCount; ++line) {
            const auto& laidOut = info.lineInfo[static_cast<std::size_t>(line)];
            // Line metrics are in the text's own space, so they are carried to screen pixels
            // before the picture is searched.
            const Vector3 low = paragraphs[i]->transform().TransformPoint({0.0f, laidOut.descender, 0.0f});
            const Vector3 high = paragraphs[i]->transform().TransformPoint({0.0f, laidOut.ascender, 0.0f});
            // The search is 4 pixels wider than the column on both sides, so ink that strays
            // outside is found instead of being cropped away.
            const auto [first, last] =
                shown.InkColumns({left - 4, static_cast<int>(low.y), right + 4, static_cast<int>(high.y)});
            ASSERT_LE(first, last) << "line " << line << " is drawn";
            EXPECT_GE(first, left - 1) << "line " << line;
            EXPECT_LE(last, right) << "line " << line;
            // Free columns on each side; right - 1 is the last column inside. With left 6, right
            // 78 and ink from 7 to 76, both rooms are 1.
            const int leftRoom = first - left;
            const int rightRoom = right - 1 - last;
            if (i == 0)
                EXPECT_LE(leftRoom, 2) << "line " << line;
            else if (i == 1)
                EXPECT_LE(std::abs(leftRoom - rightRoom), 3) << "line " << line;
            else
                EXPECT_LE(rightRoom, 2) << "line " << line;
        }
    }
}

TEST_F(CanvasTextDrawerTest, AFocusedFieldShowsItsSelectionBehindItsTextOrItsBlinkingCaret) {
    // The text component is attached before the text is set, and the field is then activated. The
    // label is a child of the field, so its area counts from the field's corner.
    const auto field = [&](const std::string& name, float y, const std::string& text) {
        auto object = Place(name, {10.0f, y, 220.0f, 40.0f});
        auto input = object->AddComponent<engine::TMP_InputField>();
        input->SetTextComponent(AddText({4.0f, 4.0f, 212.0f, 32.0f}, "", 22.0f, nullptr, object.get()));
        input->SetText(text);
        input->ActivateInputField();
        return input;
    };
    // Positions lie between characters: 0 to 6 selects "select", leaving the space at index 6 and
    // the "m" at 7 on bare paper.
    auto selecting = field("Selecting", 100.0f, "select me");
    selecting->SetSelectionAnchorPosition(0);
    selecting->SetSelectionFocusPosition(6);
    auto typing = field("Typing", 40.0f, "caret");
    typing->SetCaretPosition(3);
    // Two pixels wide, so a sample 1.5 pixels from its left edge falls on it. Pure red has no
    // green while the paper has 245, which makes the green channel tell caret from paper.
    typing->SetCaretWidth(2);
    typing->SetCustomCaretColor(true);
    typing->SetCaretColor(Color::red());
    auto empty = Place("Empty", {10.0f, 4.0f, 220.0f, 30.0f});
    auto placeholder = AddText({4.0f, 0.0f, 212.0f, 30.0f}, "Your name", 18.0f, nullptr, empty.get());
    placeholder->SetColor(Color::gray());
    auto unnamed = empty->AddComponent<engine::TMP_InputField>();
    unnamed->SetPlaceholder(placeholder);

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "input-field"));
    // Over the x-height of "e", under the ascender: the selection alone there, or the paper after it.
    auto& selected = static_cast<TextMeshProUGUI&>(*selecting->textComponent());
    const ScreenBox e = TextPicture::CharacterBox(selected, 1);
    ExpectSelectionOverPaper(PixelAt(picture_, (e.left + e.right) / 2.0f, e.top - 2.0f),
                             selecting->selectionColor());
    const ScreenBox m = TextPicture::CharacterBox(selected, 7);
    EXPECT_LE(TextPicture::Distance(PixelAt(picture_, (m.left + m.right) / 2.0f, m.top - 2.0f), kPaperPixel),
              3);
    // Starts one column in, leaving out the column that borders the selection.
    const ScreenBox space = TextPicture::CharacterBox(selected, 6);
    EXPECT_EQ(Shown().InkCount({space.left + 1, space.bottom, space.right, space.top}), 0)
        << "no caret beside a selection";

    // The caret stands after "car": at the left edge of "e", under the glyphs, seen above the x-height.
    auto& typed = static_cast<TextMeshProUGUI&>(*typing->textComponent());
    const ScreenBox caretAt = TextPicture::CharacterBox(typed, 3);
    // Reads the current picture at each call, so it follows later draws. The box can be kept
    // because the typed text does not change.
    const auto caretPixel = [&] {
        return PixelAt(picture_, static_cast<float>(caretAt.left) + 1.5f,
                       static_cast<float>(caretAt.top) - 3.0f);
    };
    EXPECT_EQ(caretPixel().r, 255);
    EXPECT_EQ(caretPixel().g, 0);
    EXPECT_GT(Shown().InkCount(TextPicture::CharacterBox(*placeholder, 0)), 0)
        << "the empty field shows its placeholder";

    // A full blink lasts 1 / 0.85, about 1.18 seconds, and its second half begins near 0.59. A
    // step of 0.7 lands in that hidden half.
    world_.StepFrameOf(0.7);
    Draw();
    EXPECT_GT(caretPixel().g, 200) << "the caret blinks off half of every 1/0.85 seconds";
    // The position is the one it already had; setting it is still expected to bring the caret back
    // without waiting for the blink.
    typing->SetCaretPosition(3);
    Draw();
    EXPECT_EQ(caretPixel().g, 0) << "a moved caret shows at once";

    // Checked without another Draw or frame: setting the text alone must switch the placeholder
    // off.
    unnamed->SetText("Ada");
    EXPECT_FALSE(placeholder->enabled()) << "a field with text hides its placeholder";
}

TEST_F(CanvasTextDrawerTest, AFocusedLegacyFieldShowsItsSelectionAndItsCaretOnItsLegacyText) {
    auto object = Place("Legacy", {10.0f, 60.0f, 220.0f, 40.0f});
    // The legacy component is not a TextMeshProUGUI, so the boxes below are computed from its text
    // info and transform instead.
    auto label = Place("Text", {4.0f, 4.0f, 212.0f, 32.0f}, object.get())->AddComponent<engine::Text>();
    label->SetColor(Color::black());
    label->SetFontSize(22);
    auto input = object->AddComponent<engine::InputField>();
    input->SetTextComponent(label);
    input->SetText("legacy");
    input->ActivateInputField();
    // Selects "leg", characters 0 to 2, so the "e" at 1 lies inside and the "a" at 3 is the first
    // character outside.
    input->SetSelectionAnchorPosition(0);
    input->SetSelectionFocusPosition(3);

    Draw();
    // Over the x-height of "e", under the ascender; "a" after the selection stands on the paper.
    const ScreenBox e = TextPicture::CharacterBox(label->textInfo(), label->transform(), 1);
    ExpectSelectionOverPaper(PixelAt(picture_, (e.left + e.right) / 2.0f, e.top - 2.0f),
                             input->selectionColor());
    const ScreenBox a = TextPicture::CharacterBox(label->textInfo(), label->transform(), 3);
    EXPECT_LE(TextPicture::Distance(PixelAt(picture_, (a.left + a.right) / 2.0f, a.top - 2.0f), kPaperPixel),
              3);

    // Placing the caret also collapses the selection. The boxes measured above stay valid because
    // the text is unchanged.
    input->SetCaretPosition(3);
    input->SetCaretWidth(2);
    input->SetCustomCaretColor(true);
    input->SetCaretColor(Color::red());
    Draw();
    const Pixel caret =
        PixelAt(picture_, static_cast<float>(a.left) + 1.5f, static_cast<float>(a.top) - 3.0f);
    EXPECT_EQ(caret.r, 255) << "the caret stands after \"leg\"";
    EXPECT_EQ(caret.g, 0);
    EXPECT_LE(TextPicture::Distance(PixelAt(picture_, (e.left + e.right) / 2.0f, e.top - 2.0f), kPaperPixel),
              3)
        << "the selection went with the moved caret";
}

TEST_F(CanvasTextDrawerTest, ATextThatMasksItsOverflowIsCutAtItsRectangleAndOneThatOverflowsIsNot) {
    // Both rectangles span x from 10 to 90, in rows 100 to 130 and 40 to 70. The searches past the
    // edge add 4 pixels above and below, and the two bands still stay apart.
    const std::pair<engine::TextOverflowModes, float> rows[] = {{engine::TextOverflowModes::Masking, 100.0f},
                                                                {engine::TextOverflowModes::Overflow, 40.0f}};
    for (const auto& [mode, y] : rows) {
        auto line = AddText({10.0f, y, 80.0f, 30.0f}, "Running past the edge", 20.0f);
        // Wrapped text would break before the right edge, and neither mode would have anything to
        // cut or let through.
        line->SetEnableWordWrapping(false);
        line->SetOverflowMode(mode);
    }

    Draw();
    const TextPicture shown = Shown();
    EXPECT_GT(shown.InkCount({10, 100, 90, 130}), 0) << "the masked text shows inside its rectangle";
    EXPECT_EQ(shown.InkCount({90, 96, kSheetWidth, 134}), 0) << "and nothing past it";
    EXPECT_GT(shown.InkCount({90, 36, kSheetWidth, 74}), 0) << "the overflowing text runs on";
}

TEST_F(CanvasTextDrawerTest, ARightToLeftLineStandsAtTheRightOfItsRectangle) {
    // "Shalom, world" in Hebrew, in the order it is shown.
    auto line = AddText({10.0f, 60.0f, 220.0f, 40.0f},
                        "<align=right>\u05DD\u05DC\u05D5\u05E2 \u05DD\u05D5\u05DC\u05E9", 24.0f);

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "right-to-left-line"));
    const TextPicture shown = Shown();
    // The rectangle ends at 10 + 220 = 230, so the last ink should be close to column 229; a
    // little side bearing is allowed.
    const auto [first, last] = shown.InkColumns({0, 60, kSheetWidth, 100});
    EXPECT_GE(last, 226);
    EXPECT_LE(last, 230);
    // Index 4 is the space between the words, which has no ink.
    for (int i : {0, 1, 2, 3, 5, 6, 7, 8})
        EXPECT_GT(shown.InkCount(TextPicture::CharacterBox(*line, i)), 10)
            << "character " << i << " is drawn";
}

TEST_F(CanvasTextDrawerTest, TextsInOneFontAndSizeShareOneDraw) {
    // Lines start 28 pixels apart and are 26 high, so their rectangles do not overlap.
    for (int i = 0; i < 5; ++i)
        AddText({10.0f, 10.0f + 28.0f * static_cast<float>(i), 200.0f, 26.0f}, "line " + std::to_string(i),
                18.0f);

    // The first draw may still be preparing glyphs, so the count is read after a second one with
    // nothing changed.
    Draw();
    Draw();
    EXPECT_EQ(display_->renderer().drawCalls(), 2) << "the paper, then the five texts, in a steady frame";
}

// Every character from `first` to `last`, as UTF-8.
std::string CharactersFrom(char32_t first, char32_t last) {
    std::string text;
    for (char32_t c = first; c <= last; ++c) {
        // Takes characters from U+0080 to U+FFFF. Below U+0800 two bytes suffice: U+0416 has 0x10
        // above its low six bits, giving D0, and 0x16 in them, giving 96.
        if (c < 0x800) {
            text += static_cast<char>(0xC0 | (c >> 6));
        } else {
            // Three bytes carry 4, 6 and 6 bits: U+20AC becomes E2 82 AC.
            text += static_cast<char>(0xE0 | (c >> 12));
            text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
    return text;
}

TEST_F(CanvasTextDrawerTest, AGlyphPastWhatOneTextureHoldsIsDrawnFromAnotherPage) {
    // Over six hundred letters at the largest atlas size, drawn off the sheet first: more rows of glyphs
    // than the tallest texture the device holds.
    auto many = AddText({-100000.0f, 0.0f, 1000.0f, 400.0f},
                        CharactersFrom(U'\u0100', U'\u024F') + CharactersFrom(U'\u0400', U'\u04FF'), 256.0f);
    // Keeps the letters in one row starting far left of the sheet, rather than broken into rows
    // within the 1000-pixel rectangle.
    many->SetEnableWordWrapping(false);
    // Created after the letters, so its glyph is asked for once they have filled the earlier
    // space. Its rectangle begins below the sheet.
    auto ring = AddText({40.0f, -40.0f, 200.0f, 300.0f}, "o", 256.0f);

    Draw();
    EXPECT_TRUE(MatchesReferencePicture(picture_, "glyph-on-a-later-page"));
    const TextPicture shown = Shown();
    const ScreenBox box = TextPicture::CharacterBox(*ring, 0);
    EXPECT_GT(shown.InkCount(box), 1000) << "the ring is drawn";
    const auto [left, right] = shown.InkColumns(box);
    // The middle column means nothing unless ink was found across some width.
    ASSERT_LT(left, right);
    // Down the ring's middle column: ink above and below its hole.
    const int middle = (left + right) / 2;
    // The bounds start crossed, so the first ink pixel sets both. If the column has no ink they
    // stay crossed and the assertion after the loop fails. Ink in rows 20 to 40 and 100 to 120
    // gives 20 and 120, and row 70 is then tested as the hole.
    int lowest = box.top;
    int highest = box.bottom;
    // Clamped to the sheet's rows, since the character's box may reach beyond the picture.
    for (int y = std::max(box.bottom, 0); y < std::min(box.top, kSheetHeight); ++y) {
        if (shown.IsInk(shown.At(middle, y))) {
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
    }
    ASSERT_LT(lowest, highest);
    EXPECT_FALSE(shown.IsInk(shown.At(middle, (lowest + highest) / 2)))
        << "the ring's hole shows the paper, not a box of ink";
    // Opening another page is normal work and must not be reported as an error.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace

/*
 * Checks how the rich text tags of a label are parsed and what they do to its layout. Each test
 * sets a text, then reads the parsed text or the records in textInfo: a character's colour, style,
 * size, advance and origin, and the baselines and ascenders of the lines. Two tables of rows drive
 * the tests of parsing and of styles, while the other tests trace one kind of tag each. The layout
 * tests use the built-in metrics, where a character at size 10 is 5 wide, so positions can be
 * worked out by hand. The last test runs the same checks on both text components.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "tests/support/EngineWorld.h"

using engine::Color;
using engine::FontStyles;

namespace brenloch::test::text_test {
namespace {

// A row of the parsing table: shown is what must be left of text once the tags that are understood
// have been taken out.
struct Markup {
    const char* name;
    const char* text;
    bool richText;
    const char* shown;
};

// GoogleTest calls this to describe a row by its name in messages.
void PrintTo(const Markup& row, std::ostream* out) {
    *out << row.name;
}

class RichTextLabel : public testing::Test {
protected:
    // In the built-in metrics, for positions in whole numbers.
    RichTextLabel() {
        label_ = engine::GameObject::Create("Label")->AddComponent<engine::TextMeshProUGUI>();
        label_->SetFont(engine::FontAsset::Metrics());
    }

    EngineWorld world_;
    engine::Ref<engine::TextMeshProUGUI> label_;
};

// The TEST_F tests on this fixture have no row, so they must not call GetParam, which works only
// inside a TEST_P.
class RichTextTest : public RichTextLabel, public testing::WithParamInterface<Markup> {};

TEST_P(RichTextTest, TagsAreNoCharacters) {
    label_->SetRichText(GetParam().richText);
    label_->SetText(GetParam().text);

    EXPECT_EQ(label_->GetParsedText(), GetParam().shown);
    // size() counts bytes, which equals the number of characters only because the rows are plain
    // ASCII; a row with other letters would need a different count.
    EXPECT_EQ(label_->textInfo().characterCount, static_cast<int>(std::string(GetParam().shown).size()));
}

// A tag that is understood vanishes even if it closes nothing, as in "a</b></i>", while an unknown
// tag or a bad value leaves the whole tag as typed. In "a<<b>c" the first bracket starts no tag
// and stays, but the <b> after it is still read. Each name becomes part of a test name, so it must
// be unique and made of letters and digits.
const Markup kMarkup[] = {
    {"Colour", "<color=#FF0000>say</color> hi", true, "say hi"},
    {"ColourWithAlphaAndQuotes", "<color=\"#00FF0080\">x</color>", true, "x"},
    {"Styles", "<b>a</b><i>b</i><u>c</u><s>d</s>", true, "abcd"},
    {"AlphaAndSize", "<alpha=#80><size=150%>a</size><size=+2>b<size=12px>c</size></size>", true, "abc"},
    {"SpacingAndAlignment", "<cspace=0.1em><align=\"center\">a</align></cspace>", true, "a"},
    {"JustifiedAndFlush", "<align=justified>a</align><align=flush>b", true, "ab"},
    {"LineHeights", "<line-height=50%>a<line-height=1.5em>b<line-height=20px>c</line-height>", true, "abc"},
    {"RelativeLineHeightIsLiteral", "<line-height=+5>a", true, "<line-height=+5>a"},
    {"AStyleClosedBeforeItOpensIsMarkup", "a</b></i>", true, "a"},
    {"BadAlignIsLiteral", "<align=middle>a", true, "<align=middle>a"},
    {"BadAlphaIsLiteral", "<alpha=#8>a", true, "<alpha=#8>a"},
    {"BadSizeIsLiteral", "<size=big>a<size=-99>", true, "<size=big>a<size=-99>"},
    {"EscapeShowsTagsAsTyped", "<noparse><b></noparse>x", true, "<b>x"},
    {"UnknownTagIsLiteral", "<blink>a", true, "<blink>a"},
    {"BadColourIsLiteral", "<color=#GG0000>a", true, "<color=#GG0000>a"},
    {"UnclosedBracketIsLiteral", "a < b", true, "a < b"},
    {"BracketBeforeATagIsLiteral", "a<<b>c", true, "a<c"},
    {"RichTextOffShowsEverything", "<b>a</b>", false, "<b>a</b>"},
};

INSTANTIATE_TEST_SUITE_P(Texts, RichTextTest, testing::ValuesIn(kMarkup),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RichTextTest, ColoursNestAndCharacterIndexesCountTheSourceText) {
    label_->SetColor(Color::white());
    label_->SetText("<color=#FF0000>a<color=#0000FF>b</color>c</color>d");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 4);
    // Each closing tag returns to the colour around it: c is red again after the blue b, and d has
    // the label's white.
    const std::vector<Color> colors{Color::red(), Color::blue(), Color::red(), Color::white()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(info.characterInfo[static_cast<std::size_t>(i)].color, colors[static_cast<std::size_t>(i)])
            << i;
    // Each opening colour tag is 15 characters long: a is at 15, the second tag takes 16 to 30,
    // and b is at 31.
    EXPECT_EQ(info.characterInfo[1].index, 31) << "b stands after two colour tags";
}

TEST_F(RichTextTest, AlphaTagsSetTheOpacityOverTheColour) {
    label_->SetColor(Color::white());
    label_->SetText("a<alpha=#80>b<color=#FF0000FF>c</color><alpha=#FF>d");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 4);
    // Hexadecimal 80 is 128, so b has 128 / 255. The colour tag around c gives an alpha of FF, but
    // the alpha tag wins; only <alpha=#FF> makes d opaque again.
    const float alphas[] = {1.0f, 128.0f / 255.0f, 128.0f / 255.0f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_FLOAT_EQ(info.characterInfo[i].color.a, alphas[i]) << i;
    EXPECT_FLOAT_EQ(info.characterInfo[2].color.r, 1.0f) << "the colour stays";
}

// A row of the style table: own is the style set on the label itself, and styles holds the
// expected style of each character shown, in order.
struct Styled {
    const char* name;
    FontStyles own;
    const char* text;
    std::vector<FontStyles> styles;
};

void PrintTo(const Styled& row, std::ostream* out) {
    *out << row.name;
}

class StyleTagsTest : public RichTextLabel, public testing::WithParamInterface<Styled> {};

TEST_P(StyleTagsTest, EachCharacterRecordsTheStylesAroundIt) {
    const Styled& row = GetParam();
    label_->SetFontStyle(row.own);
    label_->SetText(row.text);

    std::vector<FontStyles> styles;
    // Comparing the whole list also checks how many characters there are, so a tag shown by
    // mistake would fail the row.
    for (const auto& character : label_->textInfo().characterInfo)
        styles.push_back(character.style);

    EXPECT_EQ(styles, row.styles);
}

constexpr FontStyles kBold = FontStyles::Bold;
constexpr FontStyles kItalic = FontStyles::Italic;
constexpr FontStyles kNormal = FontStyles::Normal;

// The styles are tracked apart from each other, so </b> ends bold while the italic opened inside
// it goes on to c. Nested bold tags are counted: the first </b> leaves b bold. A closing tag
// cannot take away the label's own style, so with bold set on the label, b stays bold after </b>.
const Styled kStyled[] = {
    {"Plain", kNormal, "ab", {kNormal, kNormal}},
    {"BoldThenItalicOverlapping", kNormal, "<b>a<i>b</b>c</i>d", {kBold, kBold | kItalic, kItalic, kNormal}},
    {"UnderlineAndStrikethrough",
     kNormal,
     "<u>a</u><s>b</s>",
     {FontStyles::Underline, FontStyles::Strikethrough}},
    {"NestedBoldEndsWithTheOuterTag", kNormal, "<b><b>a</b>b</b>c", {kBold, kBold, kNormal}},
    {"TheTextsOwnStyleStaysPastAClosingTag", kBold, "a</b>b<i>c", {kBold, kBold, kBold | kItalic}},
    {"NoParseShowsStyleTagsAsTyped", kNormal, "<noparse><b></noparse>", {kNormal, kNormal, kNormal}},
};

INSTANTIATE_TEST_SUITE_P(Texts, StyleTagsTest, testing::ValuesIn(kStyled),
                         [](const auto& info) { return std::string(info.param.name); });

// At size 10 of the built-in metrics a character is 5 wide and a line 12 high; a size tag scales both, and
// a line is as high as its largest character.
TEST_F(RichTextTest, SizeTagsScaleTheCharactersAndTheirLine) {
    label_->SetFontSize(10.0f);
    label_->SetText("a<size=200%>b</size>c\nd<size=+10>e</size>\n<size=5>f</size>");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.lineCount, 3);
    // In order: a, b at size 20, c, the line break, d, e at 10 + 10 = 20, the line break, and f at
    // size 5. A line break has a record of its own with no width.
    const float advances[] = {5.0f, 10.0f, 5.0f, 0.0f, 5.0f, 10.0f, 0.0f, 2.5f};
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(info.characterInfo[i].advance, advances[i]) << i;
    // c starts after the 5 of a and the 10 of b.
    EXPECT_FLOAT_EQ(info.characterInfo[2].origin.x - info.characterInfo[0].origin.x, 15.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].ascender - info.lineInfo[0].baseline, 16.0f) << "the 20 high b";
    // Both distances come from the 20 high character in the upper line: 12 * 2 = 24. The small f
    // then gives its own line an ascender of only 8 / 2 = 4.
    EXPECT_FLOAT_EQ(info.lineInfo[0].ascender - info.lineInfo[1].ascender, 24.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender - info.lineInfo[2].ascender, 24.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[2].ascender - info.lineInfo[2].baseline, 4.0f) << "a line of a small f";
}

TEST_F(RichTextTest, CharacterSpacingTagsAddRoomAfterEachCharacter) {
    label_->SetFontSize(10.0f);
    label_->SetText("a<cspace=2>b</cspace>c<cspace=0.5em>d\n");

    const auto& info = label_->textInfo();

    // A plain number is in pixels, 5 + 2 = 7, and 0.5em is half of size 10, 5 + 5 = 10. The line
    // break gets no room although the last tag is still open.
    const float advances[] = {5.0f, 7.0f, 5.0f, 10.0f, 0.0f};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(info.characterInfo[i].advance, advances[i]) << i;
}

// In a 100 wide rectangle (x from -50 to 50) at size 10 of the built-in metrics, 5 to a character.
TEST_F(RichTextTest, AlignTagsPlaceTheLinesThatStartInside) {
    auto object = engine::GameObject::Create("Paragraph");
    object->AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 50.0f});
    auto paragraph = object->AddComponent<engine::TextMeshProUGUI>();
    paragraph->SetFont(engine::FontAsset::Metrics());
    paragraph->SetFontSize(10.0f);
    paragraph->SetText("<align=center>ab</align>\n<align=right>abc  </align>\ncd");

    const auto& info = paragraph->textInfo();

    ASSERT_EQ(info.lineCount, 3);
    // ab is 10 wide, so centred on 0 it starts at -5. Record 2 is the line break, which makes
    // record 3 the a of the second line.
    EXPECT_FLOAT_EQ(info.characterInfo[0].origin.x, -5.0f) << "ab centred";
    // abc is 15 wide and ends at 50, so it starts at 35; with its two spaces counted it would
    // start at 25. The spaces and the break still have records, 6 to 8, so c of the last line is
    // record 9.
    EXPECT_FLOAT_EQ(info.characterInfo[3].origin.x, 35.0f)
        << "abc at the right, its trailing spaces left out";
    EXPECT_FLOAT_EQ(info.characterInfo[9].origin.x, -50.0f) << "cd at the left";
}

// The built-in metrics give a bold character 7 hundredths of an em more room: 0.7 at size 10.
TEST_F(RichTextTest, BoldCharactersTakeTheFontsBoldSpacing) {
    label_->SetFontSize(10.0f);
    label_->SetText("a<b>b</b>c");

    const auto& info = label_->textInfo();

    const float advances[] = {5.0f, 5.7f, 5.0f};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(info.characterInfo[i].advance, advances[i]) << i;
    // The extra room moves the next character too: 5 + 5.7 = 10.7 from a to c.
    EXPECT_FLOAT_EQ(info.characterInfo[2].origin.x - info.characterInfo[0].origin.x, 10.7f);
}

// A line-height tag sets how far below its line the next one starts: in percent of the font's line
// height (12 at size 10), in ems of the size or in pixels; the closing tag goes back to the font's.
TEST_F(RichTextTest, LineHeightTagsSetTheDistanceToTheNextLine) {
    label_->SetFontSize(10.0f);
    label_->SetText("a\n<line-height=50%>b\nc<line-height=2em>\nd<line-height=30>\ne</line-height>\nf\ng");

    const auto& lines = label_->textInfo().lineInfo;

    ASSERT_EQ(lines.size(), 7u);
    // The value in force at a line's break counts. The 50% tag comes after the first break, so the
    // step below a is still 12 and the one below b is 6. The 2em tag stands behind c but before
    // its break, so it already sets c's step to 20. The closing tag behind e brings back 12 in the
    // same way.
    const float steps[] = {12.0f, 6.0f, 20.0f, 30.0f, 12.0f, 12.0f};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(lines[i].baseline - lines[i + 1].baseline, steps[i]) << "below line " << i;
}

// A new colour colours the characters where they stand: those of no colour tag take it, a tagged one keeps
// its tag's and an alpha tag still sets its character's alpha; a new text is laid out again. For both text
// components.
template <class Label>
void ExpectRecolouredWhereTheyStand(Label& label) {
    label.SetFontSize(10);
    label.SetText("<color=#FF0000>a</color>b<alpha=#80>c");
    label.SetColor(Color::white());
    // A copy, not a reference, because the new colour changes the label's own records and the old
    // ones are needed for comparison.
    const std::vector<engine::TMP_CharacterInfo> before = label.textInfo().characterInfo;
    ASSERT_EQ(before.size(), 3u);

    label.SetColor(Color::blue());
    const auto& after = label.textInfo().characterInfo;

    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[0].color, Color::red()) << "the tagged character keeps its colour";
    EXPECT_EQ(after[1].color, Color::blue());
    // The label's new colour gives the blue, while the tag's 128 / 255 replaces its alpha.
    EXPECT_EQ(after[2].color, Color(0.0f, 0.0f, 1.0f, 128.0f / 255.0f)) << "with its alpha tag's alpha";
    for (std::size_t i = 0; i < 3; ++i) {
        // The same origins and sizes show that a new colour does not move or resize a character.
        EXPECT_EQ(after[i].origin, before[i].origin) << i;
        EXPECT_EQ(after[i].pointSize, before[i].pointSize) << i;
    }

    label.SetText("ab");
    // The info is asked for again here, since after described the text before this one. The blue
    // set earlier applies to the new text as well.
    EXPECT_EQ(label.textInfo().characterInfo.size(), 2u) << "a new text is laid out again";
    EXPECT_EQ(label.textInfo().characterInfo[1].color, Color::blue());
}

TEST_F(RichTextLabel, ANewColourColoursTheCharactersWhereTheyStand) {
    ExpectRecolouredWhereTheyStand(*label_);
    auto legacy = engine::GameObject::Create("Legacy")->AddComponent<engine::Text>();
    // The second component gets the same built-in font as the fixture's label, so both go through
    // the checks with the same metrics.
    legacy->SetFont(engine::FontAsset::Metrics());
    ExpectRecolouredWhereTheyStand(*legacy);
}

}  // namespace
}  // namespace brenloch::test::text_test

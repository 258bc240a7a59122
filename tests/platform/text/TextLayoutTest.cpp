/*
 * Checks where laid-out text puts its lines and characters: line breaks and wrapping, alignment,
 * spacing options, font metrics, and the refusal of bad metrics. Apart from the last test, each
 * sets up the fixture's label and then reads textInfo(), whose lineInfo and characterInfo hold the
 * result. The expected numbers rest on size 10 and a rectangle centred on the origin, 100 by 50
 * unless a test resizes it, so the left edge is x -50 and the top y 25. Tables of rows drive the
 * parameterized suites, while single cases stand as tests of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/platform/text/MetricsLabel.h"
#include "tests/support/EngineWorld.h"

using engine::TextAlignmentOptions;
using engine::TextMeshProUGUI;

namespace brenloch::test::text_test {
namespace {

using TextLayoutTest = MetricsLabel;

// The top edge 25 is the first ascender. The baseline lies 8 below it at 17 and the descender 2
// lower at 15. A line height of 12 then puts the second ascender at 13, its baseline at 5 and its
// descender at 3.
TEST_F(TextLayoutTest, LinesSitOneLineHeightApartFromTheTopAscender) {
    label_->SetText("ab\ncd");

    const auto& info = label_->textInfo();

    // An assertion rather than an expectation, since the lines below index the second line and
    // would read past the end if it were absent.
    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].ascender, 25.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, 17.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].descender, 15.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender, 13.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].descender, 3.0f);
    // The line feed takes an index of its own: a 0, b 1, line feed 2, c 3, d 4. So d stands one
    // advance of 5 right of the edge at -50.
    EXPECT_FLOAT_EQ(info.characterInfo[4].origin.x, -45.0f) << "d follows c on the second line";
    EXPECT_FLOAT_EQ(info.characterInfo[4].origin.y, 5.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].width, 10.0f) << "the line feed has no width";
}

struct Lines {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    // First and last character index of each line, both inclusive. A line feed belongs to the line
    // it ends, and an empty last line gives the index one past the text for both.
    std::vector<std::pair<int, int>> lines;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the struct's
// namespace. Without it a failure would print the row's raw bytes.
void PrintTo(const Lines& row, std::ostream* out) {
    *out << row.name;
}

// WithParamInterface is mixed in rather than TestWithParam, because the fixture already derives
// from testing::Test and a second copy of that base would be ambiguous.
class TextLinesTest : public TextLayoutTest, public testing::WithParamInterface<Lines> {};

TEST_P(TextLinesTest, BreakAtLineFeedsAndWrapAtSpaces) {
    const Lines& row = GetParam();
    label_->rectTransform()->SetSizeDelta({row.width, 50.0f});
    label_->SetEnableWordWrapping(row.wrap);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    // Copied into plain pairs so that a mismatch prints both whole lists of ranges.
    std::vector<std::pair<int, int>> lines;
    for (const auto& line : info.lineInfo)
        lines.emplace_back(line.firstCharacterIndex, line.lastCharacterIndex);
    EXPECT_THAT(lines, testing::ElementsAreArray(row.lines));
    // lineCount is reported separately from lineInfo, so both are checked against the row.
    EXPECT_EQ(info.lineCount, static_cast<int>(row.lines.size()));
}

// At 5 per character, a width of 40 holds exactly the 8 characters of "aaa bbb ", hence 0 to 7 and
// then 8 to 10. Twelve letters are 60 wide and overrun a width of 20, yet break only after the
// space at index 12. The accented row is 7 bytes but 5 code points, so its second line starts at
// 4.
const Lines kLines[] = {
    {"EmptyTextHasNoLine", "", 100.0f, true, {}},
    {"OneLine", "abc", 100.0f, true, {{0, 2}}},
    {"TheLineFeedEndsItsLine", "ab\ncd", 100.0f, true, {{0, 2}, {3, 4}}},
    {"AFinalLineFeedOpensAnEmptyLine", "ab\n", 100.0f, true, {{0, 2}, {3, 3}}},
    {"TwoLineFeeds", "\n\n", 100.0f, true, {{0, 0}, {1, 1}, {2, 2}}},
    {"WrapsAtTheLastSpaceThatFits", "aaa bbb ccc", 40.0f, true, {{0, 7}, {8, 10}}},
    {"AWordLongerThanTheWidthStaysWhole", "aaaaaaaaaaaa b", 20.0f, true, {{0, 12}, {13, 13}}},
    {"WithoutWrappingOnlyLineFeedsBreak", "aaa bbb ccc", 40.0f, false, {{0, 10}}},
    {"CodePointsCountOnce", "\xC3\xA9t\xC3\xA9\ny", 100.0f, true, {{0, 3}, {4, 4}}},
};

// GoogleTest accepts only unique names of letters, digits and underscores here, which is why the
// rows' names are written without spaces.
INSTANTIATE_TEST_SUITE_P(Texts, TextLinesTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

// At size 20 with 100 units per em, one unit is 0.2. The ascender of 70 becomes 14, the line
// height of 150 becomes 30 and the advance of i becomes 4.
TEST_F(TextLayoutTest, AFontAssetsMetricsScaleWithTheSize) {
    auto font = engine::FontAsset::FromJson(
        nlohmann::json::parse(
            R"({"unitsPerEm": 100, "ascender": 70, "descender": -30, "lineHeight": 150, "advances": {"i": 20}})"),
        "test.font.json");
    label_->SetFont(font);
    label_->SetFontSize(20.0f);
    label_->SetText("ia\nb");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, 25.0f - 14.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender, 25.0f - 30.0f);
    EXPECT_FLOAT_EQ(info.characterInfo[1].origin.x, -50.0f + 4.0f);
    // The font gives no advance for a, and the default of 500 units is not adapted to the smaller
    // em: 500 times 0.2 is 100.
    EXPECT_FLOAT_EQ(info.characterInfo[1].advance, 100.0f) << "the default advance, 500 units";
}

// The text is set once and the layout read twice. At 5 per character "aaa bbb" is 35 wide and fits
// in 100, but a width of 20 holds only "aaa ". A layout kept from the first read would still
// report one line.
TEST_F(TextLayoutTest, TheLayoutFollowsTheRectangle) {
    label_->SetText("aaa bbb");
    EXPECT_EQ(label_->textInfo().lineCount, 1);

    label_->rectTransform()->SetSizeDelta({20.0f, 50.0f});

    EXPECT_EQ(label_->textInfo().lineCount, 2);
}

struct Aligned {
    const char* name;
    TextAlignmentOptions alignment;
    float width;
    const char* text;
    // Each character's x, in the order of the text.
    std::vector<float> xs;
    // Only the first baseline is compared, as it fixes the height of the whole block.
    float firstBaseline;
};

void PrintTo(const Aligned& row, std::ostream* out) {
    *out << row.name;
}

class TextAlignmentTest : public TextLayoutTest, public testing::WithParamInterface<Aligned> {};

// Two lines are 22 high, which leaves 28 of the 50 free. In the middle, half of that lowers the
// first ascender to 11 and the baseline to 3; at the bottom the ascender is at -3 and the baseline
// at -11. Justified, "ab cd" is 25 wide without its trailing space, so the 5 left over goes to the
// inner space and c moves from 0 to 5. Flush also stretches "ef", which has no space, by putting
// its 20 between the letters.
TEST_P(TextAlignmentTest, LinesSitAcrossAndDownAsTheAlignmentSays) {
    const Aligned& row = GetParam();
    label_->rectTransform()->SetSizeDelta({row.width, 50.0f});
    label_->SetAlignment(row.alignment);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    std::vector<float> xs;
    for (const auto& character : info.characterInfo)
        xs.push_back(character.origin.x);
    // Pointwise also fails when the lengths differ, so a tag that produced a character of its own
    // would be caught here.
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatEq(), row.xs));
    ASSERT_FALSE(info.lineInfo.empty());
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, row.firstBaseline);
}

// Two lines at size 10 of the built-in metrics in a rectangle 50 high (y from -25 to 25): "ab" (a
// first line of width 10; its line feed stands after it) and "c", or in a 30 wide rectangle the wrapped
// "ab cd " and "ef". Down, the first ascender is 8 above the baseline and the second line's descender
// 22 below the first ascender; the capitals are 7 high.
const Aligned kAligned[] = {
    {"TopLeft", TextAlignmentOptions::TopLeft, 100.0f, "ab\nc", {-50, -45, -40, -50}, 17.0f},
    {"TopCentred", TextAlignmentOptions::Top, 100.0f, "ab\nc", {-5, 0, 5, -2.5f}, 17.0f},
    {"TopRight", TextAlignmentOptions::TopRight, 100.0f, "ab\nc", {40, 45, 50, 45}, 17.0f},
    {"GeometryCentredAsCentred",
     TextAlignmentOptions::TopGeoAligned,
     100.0f,
     "ab\nc",
     {-5, 0, 5, -2.5f},
     17.0f},
    {"Middle", TextAlignmentOptions::Left, 100.0f, "ab\nc", {-50, -45, -40, -50}, 3.0f},
    {"MidlineAsMiddle", TextAlignmentOptions::MidlineLeft, 100.0f, "ab\nc", {-50, -45, -40, -50}, 3.0f},
    {"Bottom", TextAlignmentOptions::BottomLeft, 100.0f, "ab\nc", {-50, -45, -40, -50}, -11.0f},
    {"BaselineAtTheMiddle", TextAlignmentOptions::BaselineLeft, 100.0f, "ab\nc", {-50, -45, -40, -50}, 0.0f},
    {"CapitalsAtTheMiddle", TextAlignmentOptions::CaplineLeft, 100.0f, "ab\nc", {-50, -45, -40, -50}, -3.5f},
    {"JustifiedSpreadsAWrappedLineOverItsSpaces",
     TextAlignmentOptions::TopJustified,
     30.0f,
     "ab cd ef",
     {-15, -10, -5, 5, 10, 15, -15, -10},
     17.0f},
    {"JustifiedLeavesAParagraphsLastLine",
     TextAlignmentOptions::Justified,
     30.0f,
     "ab\ncd",
     {-15, -10, -5, -15, -10},
     3.0f},
    {"FlushSpreadsEveryLine",
     TextAlignmentOptions::TopFlush,
     30.0f,
     "ab cd ef",
     {-15, -10, -5, 5, 10, 15, -15, 10},
     17.0f},
    {"AnAlignTagOverTheTextsAlignment",
     TextAlignmentOptions::TopRight,
     100.0f,
     "<align=left>ab</align>\nc",
     {-50, -45, -40, 45},
     17.0f},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextAlignmentTest, testing::ValuesIn(kAligned),
                         [](const auto& info) { return std::string(info.param.name); });

// The four amounts are in hundredths of an em. The positions in xs count the line feed as a
// character.
struct Spaced {
    const char* name;
    float character;
    float word;
    float line;
    float paragraph;
    const char* text;
    std::vector<float> xs;
    std::vector<float> baselines;
};

void PrintTo(const Spaced& row, std::ostream* out) {
    *out << row.name;
}

class TextSpacingTest : public TextLayoutTest, public testing::WithParamInterface<Spaced> {};

// A character spacing of 10 adds 1 after each character, so b in "a b" moves from -40 to -38. A
// word spacing of 20 adds 2 after the space alone and gives the same -38. A line spacing of 50
// adds 5 to the step of 12, taking the baseline from 17 to 0, and a paragraph spacing of 100 adds
// 10, taking it to -5.
TEST_P(TextSpacingTest, SpacingOptionsAddHundredthsOfAnEm) {
    const Spaced& row = GetParam();
    label_->SetCharacterSpacing(row.character);
    label_->SetWordSpacing(row.word);
    label_->SetLineSpacing(row.line);
    label_->SetParagraphSpacing(row.paragraph);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    std::vector<float> xs;
    for (const auto& character : info.characterInfo)
        xs.push_back(character.origin.x);
    std::vector<float> baselines;
    for (const auto& line : info.lineInfo)
        baselines.push_back(line.baseline);
    EXPECT_THAT(xs, testing::Pointwise(testing::FloatEq(), row.xs));
    EXPECT_THAT(baselines, testing::Pointwise(testing::FloatEq(), row.baselines));
}

// At size 10 a hundredth of an em is 0.1; a character is 5 wide and a line 12 below the one above.
const Spaced kSpaced[] = {
    {"None", 0, 0, 0, 0, "a b", {-50, -45, -40}, {17}},
    {"CharacterSpacingAfterEachCharacter", 10, 0, 0, 0, "a b", {-50, -44, -38}, {17}},
    {"WordSpacingAfterEachSpace", 0, 20, 0, 0, "a b", {-50, -45, -38}, {17}},
    {"NegativeCharacterSpacingPullsTogether", -20, 0, 0, 0, "ab", {-50, -47}, {17}},
    {"LineSpacingBetweenEveryTwoLines", 0, 0, 50, 0, "a\nb", {-50, -45, -50}, {17, 0}},
    {"ParagraphSpacingAfterALineFeedOnly", 0, 0, 0, 100, "a\nb", {-50, -45, -50}, {17, -5}},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextSpacingTest, testing::ValuesIn(kSpaced),
                         [](const auto& info) { return std::string(info.param.name); });

// A width of 30 holds "ab cd ", so the text has one wrapped break and one line feed. Only the
// second gap grows by the 10 of paragraph spacing, from 12 to 22.
TEST_F(TextLayoutTest, ParagraphSpacingLeavesWrappedLinesAlone) {
    label_->rectTransform()->SetSizeDelta({30.0f, 50.0f});
    label_->SetParagraphSpacing(100.0f);
    label_->SetText("ab cd ef\ng");

    const auto& lines = label_->textInfo().lineInfo;

    ASSERT_EQ(lines.size(), 3u);
    EXPECT_FLOAT_EQ(lines[0].baseline - lines[1].baseline, 12.0f) << "a wrap";
    EXPECT_FLOAT_EQ(lines[1].baseline - lines[2].baseline, 22.0f) << "a line feed";
}

struct BadFont {
    const char* name;
    const char* json;
};

// Each row is well-formed JSON, so the refusal has to come from the font's own checks and not from
// the parser. The names are used only in messages, so they may hold spaces.
TEST(FontAssetTest, BadMetricsAreRefusedWithTheFileName) {
    const BadFont rows[] = {
        {"zero em", R"({"unitsPerEm": 0})"},
        {"negative line height", R"({"lineHeight": -5})"},
        {"ascender below descender", R"({"ascender": -300, "descender": -200})"},
        {"metric not a number", R"({"ascender": "high"})"},
        {"advance of two characters", R"({"advances": {"ab": 10}})"},
        {"negative advance", R"({"advances": {"a": -1}})"},
        {"not an object", R"([1, 2])"},
    };
    for (const BadFont& row : rows) {
        try {
            engine::FontAsset::FromJson(nlohmann::json::parse(row.json), "broken.font.json");
            // Reached only if the font was accepted. It records the failure and lets the remaining
            // rows run.
            ADD_FAILURE() << row.name;
        } catch (const engine::AssetError& error) {
            // The name passed to FromJson must reach the message, so that whoever reads the error
            // knows which asset to mend.
            EXPECT_THAT(error.what(), testing::HasSubstr("broken.font.json")) << row.name;
        }
    }
}

}  // namespace
}  // namespace brenloch::test::text_test

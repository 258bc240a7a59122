/*
 * Checks what a label shows when its text is larger than its rectangle: kept whole, cut, ended
 * with an ellipsis, split into pages or shrunk to fit. Each layout test sets the mode and text on
 * the fixture's label, then compares the characters left, read through ShownText or textInfo(),
 * with what should fit. The rectangle is 100 by 50, which at size 10 holds 20 characters across
 * and four lines down. A last test loads a label from scene JSON and reads its settings back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/platform/text/MetricsLabel.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ShownText.h"

using engine::TextMeshProUGUI;
using engine::TextOverflowModes;

namespace brenloch::test::text_overflow_test {
namespace {

using TextOverflowTest = MetricsLabel;

struct Overflowing {
    const char* name;
    TextOverflowModes mode;
    bool wrap;
    const char* text;
    // The text left after the cut, with line feeds and any ellipsis included.
    const char* shown;
    int lines;
};

void PrintTo(const Overflowing& row, std::ostream* out) {
    *out << row.name;
}

class TextOverflowModesTest : public TextOverflowTest, public testing::WithParamInterface<Overflowing> {};

// Lines are 10 high and 12 apart, so four take 46 of the 50 and a fifth would need 58. Across, 20
// characters of 5 fill the 100.
TEST_P(TextOverflowModesTest, TheLayoutKeepsWhatTheModeShows) {
    const Overflowing& row = GetParam();
    label_->SetOverflowMode(row.mode);
    label_->SetEnableWordWrapping(row.wrap);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    EXPECT_EQ(ShownText(*label_), row.shown);
    EXPECT_EQ(info.lineCount, row.lines);
    // Characters that were cut must be gone from characterInfo too, not merely left out of the
    // count.
    EXPECT_EQ(info.characterCount, static_cast<int>(info.characterInfo.size()));
}

// Six lines stand 70 high, so this overflows downwards only, while the next text overflows only to
// the right.
constexpr const char* kSixLines = "1\n2\n3\n4\n5\n6";
constexpr const char* kWide = "abcdefghijklmnopqrstuvwxy";  // 125 wide

// Truncation keeps the fourth line's line feed, whereas the ellipsis takes its place. On the wide
// text the ellipsis replaces t, the twentieth character, because a twenty-first would pass the
// edge.
const Overflowing kOverflowing[] = {
    {"OverflowKeepsEveryLine", TextOverflowModes::Overflow, true, kSixLines, kSixLines, 6},
    {"ScrollRectKeepsEveryLine", TextOverflowModes::ScrollRect, true, kSixLines, kSixLines, 6},
    {"MaskingKeepsEveryLineForTheDrawerToCut", TextOverflowModes::Masking, true, kSixLines, kSixLines, 6},
    {"TruncateEndsBeforeTheFirstLineBelow", TextOverflowModes::Truncate, true, kSixLines, "1\n2\n3\n4\n", 4},
    {"LinkedWithNoLinkedTextTruncates", TextOverflowModes::Linked, true, kSixLines, "1\n2\n3\n4\n", 4},
    {"EllipsisEndsTheLastLineThatFits", TextOverflowModes::Ellipsis, true, kSixLines, "1\n2\n3\n4\u2026", 4},
    {"TruncateEndsAtTheRightEdge", TextOverflowModes::Truncate, false, kWide, "abcdefghijklmnopqrst", 1},
    {"EllipsisTakesTheLastCharactersPlace", TextOverflowModes::Ellipsis, false, kWide,
     "abcdefghijklmnopqrs\u2026", 1},
    {"OverflowRunsPastTheRightEdge", TextOverflowModes::Overflow, false, kWide, kWide, 1},
    {"ATextThatFitsKeepsItAll", TextOverflowModes::Ellipsis, true, "1\n2", "1\n2", 2},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextOverflowModesTest, testing::ValuesIn(kOverflowing),
                         [](const auto& info) { return std::string(info.param.name); });

// The leading tag shows nothing but takes up 15 characters of the source, which separates a
// character's place on the line from its index in the text.
TEST_F(TextOverflowTest, TheEllipsisStandsAfterTheLastCharacterKept) {
    label_->SetOverflowMode(TextOverflowModes::Ellipsis);
    label_->SetEnableWordWrapping(false);
    label_->SetText(std::string("<color=#FF0000>") + kWide);

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.characterCount, 20);
    const auto& ellipsis = info.characterInfo.back();
    // Nineteen letters stand before it, so it starts at 45, and its advance of 5 ends exactly at
    // the right edge, 50.
    EXPECT_FLOAT_EQ(ellipsis.origin.x, -50.0f + 19 * 5.0f);
    EXPECT_FLOAT_EQ(ellipsis.advance, 5.0f);
    // index counts in the source text with its tags: 15 for the tag and 19 for the letters a to s.
    EXPECT_EQ(ellipsis.index, 15 + 19) << "in place of the t";
    // The ellipsis takes the colour in force where it stands, here the tag's.
    EXPECT_EQ(ellipsis.color, engine::Color::red());
    EXPECT_EQ(info.lineInfo[0].lastCharacterIndex, 19);
}

// Four lines fit on a page, so six lines make two pages. Pages are numbered from 1.
TEST_F(TextOverflowTest, PagesShowTheirOwnLinesFromTheTop) {
    label_->SetOverflowMode(TextOverflowModes::Page);
    label_->SetText(kSixLines);

    EXPECT_EQ(label_->textInfo().pageCount, 2);
    EXPECT_EQ(ShownText(*label_), "1\n2\n3\n4\n");

    label_->SetPageToDisplay(2);
    const auto& info = label_->textInfo();

    EXPECT_EQ(ShownText(*label_), "5\n6");
    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, 17.0f) << "the page's first line at the top";
    // Indices start again on each page: 5 is 0, its line feed 1 and 6 is 2.
    EXPECT_EQ(info.lineInfo[1].firstCharacterIndex, 2);

    label_->SetPageToDisplay(7);
    EXPECT_EQ(ShownText(*label_), "5\n6") << "past the last page, the last";
}

struct AutoSized {
    const char* name;
    const char* text;
    bool wrap;
    float min;
    float max;
    // The size expected after fitting, which lies between min and max.
    float size;
};

void PrintTo(const AutoSized& row, std::ostream* out) {
    *out << row.name;
}

class TextAutoSizeTest : public TextOverflowTest, public testing::WithParamInterface<AutoSized> {};

// Ten characters at half the size each are 5 sizes wide, so a width of 100 allows 20. One line may
// take the full height, 50. Three lines need 1 + 2 x 1.2 = 3.4 sizes, which allows just over 14.7.
// The 52 letters would be 468 wide even at the minimum of 18, and the size stops there all the
// same.
TEST_P(TextAutoSizeTest, TheTextTakesTheLargestSizeThatFits) {
    const AutoSized& row = GetParam();
    label_->SetEnableAutoSizing(true);
    label_->SetFontSizeMin(row.min);
    label_->SetFontSizeMax(row.max);
    label_->SetEnableWordWrapping(row.wrap);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    // Without this the loop below would pass on an empty layout without comparing anything.
    ASSERT_FALSE(info.characterInfo.empty());
    for (const auto& character : info.characterInfo)
        EXPECT_FLOAT_EQ(character.pointSize, row.size);
    // Fitting shows only in each character's pointSize; fontSize() still gives the fixture's 10.
    EXPECT_FLOAT_EQ(label_->fontSize(), 10.0f) << "the size set stays";
}

// A character is half its size wide and a line its size high, the next line 1.2 sizes below.
const AutoSized kAutoSized[] = {
    {"TheWidthLimitsOneLine", "abcdefghij", false, 5, 40, 20},
    {"TheHeightLimitsOneLine", "ab", false, 5, 72, 50},
    {"TheMaximumLimits", "ab", false, 5, 30, 30},
    {"LinesStackedInTheHeight", "a\nb\nc", false, 5, 72, 14.7f},
    {"TheMinimumWhereNothingFits", "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz", false, 18, 72, 18},
};

INSTANTIATE_TEST_SUITE_P(Texts, TextAutoSizeTest, testing::ValuesIn(kAutoSized),
                         [](const auto& info) { return std::string(info.param.name); });

// Enum settings are given by name and the others as numbers or booleans. The four spacings have
// different values, so two fields swapped by the reader would show.
TEST_F(TextOverflowTest, ASceneSetsTheTextsSettings) {
    engine::SceneFileReader::Load(
        nlohmann::json::parse(R"({"objects": [{"id": 1, "name": "Set", "components": [
        {"type": "RectTransform"},
        {"type": "TextMeshProUGUI", "fields": {
            "text": "a", "fontStyle": "Italic", "alignment": "BottomRight", "characterSpacing": 4,
            "wordSpacing": 5, "lineSpacing": 6, "paragraphSpacing": 7, "overflowMode": "Ellipsis",
            "pageToDisplay": 2, "isRightToLeftText": true, "enableAutoSizing": true,
            "fontSizeMin": 8, "fontSizeMax": 30, "enableWordWrapping": false}}]}]})"),
        "settings.scene.json", {.sceneHandle = engine::World::Current().activeSceneHandle()});

    const auto text = engine::GameObject::Find("Set")->GetComponent<TextMeshProUGUI>();

    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->fontStyle(), engine::FontStyles::Italic);
    EXPECT_EQ(text->alignment(), engine::TextAlignmentOptions::BottomRight);
    EXPECT_FLOAT_EQ(text->characterSpacing(), 4.0f);
    EXPECT_FLOAT_EQ(text->wordSpacing(), 5.0f);
    EXPECT_FLOAT_EQ(text->lineSpacing(), 6.0f);
    EXPECT_FLOAT_EQ(text->paragraphSpacing(), 7.0f);
    EXPECT_EQ(text->overflowMode(), TextOverflowModes::Ellipsis);
    EXPECT_EQ(text->pageToDisplay(), 2);
    EXPECT_TRUE(text->isRightToLeftText());
    EXPECT_TRUE(text->enableAutoSizing());
    EXPECT_FLOAT_EQ(text->fontSizeMin(), 8.0f);
    EXPECT_FLOAT_EQ(text->fontSizeMax(), 30.0f);
    EXPECT_FALSE(text->enableWordWrapping());
    // A setting that was reported as an error while loading would fail here even if the values
    // above happened to match.
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch::test::text_overflow_test

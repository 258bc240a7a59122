/*
 * Checks where the legacy text component places its characters and lines, using a built-in font
 * with simple fixed metrics so that positions can be worked out by hand. The fixture makes one
 * label in a 50 x 50 rectangle; a table then varies alignment, overflow and line spacing, and
 * separate tests cover best fit, style and colour. No test steps the world: reading textInfo()
 * after a setter must already give the new layout.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Text.h"
#include "tests/support/EngineWorld.h"

using engine::HorizontalWrapMode;
using engine::TextAnchor;
using engine::VerticalWrapMode;

namespace brenloch::test::legacy_text_test {
namespace {

// One row of settings with the expected x of the first character and the baseline of each line, so
// the number of baselines also fixes how many lines are kept.
struct Setting {
    const char* name;
    TextAnchor alignment;
    HorizontalWrapMode across;
    VerticalWrapMode down;
    float lineSpacing;
    const char* text;
    float firstX;
    std::vector<float> baselines;
};

// GoogleTest finds this by argument type and prints the row's name in failure messages instead of
// its raw bytes.
void PrintTo(const Setting& row, std::ostream* out) {
    *out << row.name;
}

// A legacy text at size 10 of the built-in metrics (5 to a character, lines 12 apart, a line 10 high) in a
// 50 x 50 rectangle (x from -25 to 25, y from -25 to 25).
class LegacyTextTest : public testing::TestWithParam<Setting> {
protected:
    LegacyTextTest() {
        auto object = engine::GameObject::Create("Label");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({50.0f, 50.0f});
        text_ = object->AddComponent<engine::Text>();
        text_->SetFont(engine::FontAsset::Metrics());
        text_->SetFontSize(10);
    }

    EngineWorld world_;
    engine::Ref<engine::Text> text_;
};

TEST_P(LegacyTextTest, TheSettingsPlaceTheLines) {
    const Setting& row = GetParam();
    text_->SetAlignment(row.alignment);
    text_->SetHorizontalOverflow(row.across);
    text_->SetVerticalOverflow(row.down);
    text_->SetLineSpacing(row.lineSpacing);
    text_->SetText(row.text);

    const auto& info = text_->textInfo();

    ASSERT_FALSE(info.characterInfo.empty());
    EXPECT_FLOAT_EQ(info.characterInfo[0].origin.x, row.firstX);
    std::vector<float> baselines;
    for (const auto& line : info.lineInfo)
        baselines.push_back(line.baseline);
    EXPECT_THAT(baselines, testing::Pointwise(testing::FloatEq(), row.baselines));
}

constexpr auto kWrap = HorizontalWrapMode::Wrap;
constexpr auto kTruncate = VerticalWrapMode::Truncate;

// The baseline lies 8 below the top of a line, so the first is at 25 - 8 = 17 and, aligned to the
// bottom, at -25 + 2 = -23. "aaaa bbbb" is 9 * 5 = 45 wide and fits, but the third word would make
// it 70. Four lines take 10 + 3 * 12 = 46 of the 50, and a fifth would need 58, so it is
// truncated. Double spacing puts the second baseline at 17 - 24 = -7.
const Setting kSettings[] = {
    {"UpperLeft", TextAnchor::UpperLeft, kWrap, kTruncate, 1.0f, "ab", -25.0f, {17.0f}},
    {"MiddleCenter", TextAnchor::MiddleCenter, kWrap, kTruncate, 1.0f, "ab", -5.0f, {-3.0f}},
    {"LowerRight", TextAnchor::LowerRight, kWrap, kTruncate, 1.0f, "ab", 15.0f, {-23.0f}},
    {"WrapsAtTheWidth",
     TextAnchor::UpperLeft,
     kWrap,
     kTruncate,
     1.0f,
     "aaaa bbbb cccc",
     -25.0f,
     {17.0f, 5.0f}},
    {"OverflowsAcross",
     TextAnchor::UpperLeft,
     HorizontalWrapMode::Overflow,
     kTruncate,
     1.0f,
     "aaaa bbbb cccc",
     -25.0f,
     {17.0f}},
    {"TruncatesTheLinesBelow",
     TextAnchor::UpperLeft,
     kWrap,
     kTruncate,
     1.0f,
     "1\n2\n3\n4\n5",
     -25.0f,
     {17.0f, 5.0f, -7.0f, -19.0f}},
    {"OverflowsDown",
     TextAnchor::UpperLeft,
     kWrap,
     VerticalWrapMode::Overflow,
     1.0f,
     "1\n2\n3\n4\n5",
     -25.0f,
     {17.0f, 5.0f, -7.0f, -19.0f, -31.0f}},
    {"LineSpacingMultipliesTheLineHeight",
     TextAnchor::UpperLeft,
     kWrap,
     kTruncate,
     2.0f,
     "1\n2",
     -25.0f,
     {17.0f, -7.0f}},
};

// The row names become part of the test names, so they must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Texts, LegacyTextTest, testing::ValuesIn(kSettings),
                         [](const auto& info) { return std::string(info.param.name); });

// The fixture takes parameters, but a TEST_F on it has none and must not call GetParam().
TEST_F(LegacyTextTest, BestFitTakesTheLargestWholeSizeThatFits) {
    text_->SetResizeTextForBestFit(true);
    text_->SetResizeTextMinSize(5);
    text_->SetResizeTextMaxSize(40);
    text_->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    text_->SetText("abcdefg");

    // Seven characters at size 14 are 7 * 7 = 49 wide, while size 15 would need 52.5. The width
    // still limits the size although the text may overflow across.
    for (const auto& character : text_->textInfo().characterInfo)
        EXPECT_FLOAT_EQ(character.pointSize, 14.0f) << "7 characters half a size wide in 50";
}

TEST_F(LegacyTextTest, TheStyleAndColourReachTheCharacters) {
    text_->SetFontStyle(engine::FontStyle::BoldAndItalic);
    text_->SetText("a<color=#FF0000>b</color>");
    const auto& first = text_->textInfo();
    // The tags are not counted as characters, so index 0 is "a" and index 1 is "b".
    EXPECT_EQ(first.characterInfo[0].style, engine::FontStyles::Bold | engine::FontStyles::Italic);
    EXPECT_FLOAT_EQ(first.characterInfo[0].advance, 5.7f) << "bold spacing";
    EXPECT_EQ(first.characterInfo[1].color, engine::Color::red());

    text_->SetColor(engine::Color::blue());

    // The "a" stands outside the colour tag, so it takes the text's own colour.
    EXPECT_EQ(text_->textInfo().characterInfo[0].color, engine::Color::blue()) << "laid out again";
}

}  // namespace
}  // namespace brenloch::test::legacy_text_test

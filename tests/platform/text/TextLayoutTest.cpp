#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/core/assets/AssetError.h"
#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/support/EngineWorld.h"

using engine::TextMeshProUGUI;

namespace brenloch::test::text_test {
namespace {

// A text in a 100 x 50 rectangle around its pivot (x from -50 to 50, top at y = 25), at size 10 of the
// built-in font: every character 5 wide, ascender 8, descender -2, a line 12 below the one above.
class TextLayoutTest : public testing::Test {
protected:
    TextLayoutTest() {
        auto object = engine::GameObject::Create("Label");
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 50.0f});
        label_ = object->AddComponent<TextMeshProUGUI>();
        label_->SetFont(engine::FontAsset::Metrics());
        label_->SetFontSize(10.0f);
    }

    EngineWorld world_;
    engine::Ref<TextMeshProUGUI> label_;
};

TEST_F(TextLayoutTest, LinesSitOneLineHeightApartFromTheTopAscender) {
    label_->SetText("ab\ncd");

    const auto& info = label_->textInfo();

    ASSERT_EQ(info.lineCount, 2);
    EXPECT_FLOAT_EQ(info.lineInfo[0].ascender, 25.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].baseline, 17.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].descender, 15.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].ascender, 13.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[1].descender, 3.0f);
    EXPECT_FLOAT_EQ(info.characterInfo[4].origin.x, -45.0f) << "d follows c on the second line";
    EXPECT_FLOAT_EQ(info.characterInfo[4].origin.y, 5.0f);
    EXPECT_FLOAT_EQ(info.lineInfo[0].width, 10.0f) << "the line feed has no width";
}

struct Lines {
    const char* name;
    const char* text;
    float width;
    bool wrap;
    std::vector<std::pair<int, int>> lines;
};

void PrintTo(const Lines& row, std::ostream* out) {
    *out << row.name;
}

class TextLinesTest : public TextLayoutTest, public testing::WithParamInterface<Lines> {};

TEST_P(TextLinesTest, BreakAtLineFeedsAndWrapAtSpaces) {
    const Lines& row = GetParam();
    label_->rectTransform()->SetSizeDelta({row.width, 50.0f});
    label_->SetEnableWordWrapping(row.wrap);
    label_->SetText(row.text);

    const auto& info = label_->textInfo();

    std::vector<std::pair<int, int>> lines;
    for (const auto& line : info.lineInfo)
        lines.emplace_back(line.firstCharacterIndex, line.lastCharacterIndex);
    EXPECT_THAT(lines, testing::ElementsAreArray(row.lines));
    EXPECT_EQ(info.lineCount, static_cast<int>(row.lines.size()));
}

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

INSTANTIATE_TEST_SUITE_P(Texts, TextLinesTest, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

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
    EXPECT_FLOAT_EQ(info.characterInfo[1].advance, 100.0f) << "the default advance, 500 units";
}

TEST_F(TextLayoutTest, TheLayoutFollowsTheRectangle) {
    label_->SetText("aaa bbb");
    EXPECT_EQ(label_->textInfo().lineCount, 1);

    label_->rectTransform()->SetSizeDelta({20.0f, 50.0f});

    EXPECT_EQ(label_->textInfo().lineCount, 2);
}

struct BadFont {
    const char* name;
    const char* json;
};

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
            ADD_FAILURE() << row.name;
        } catch (const engine::AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("broken.font.json")) << row.name;
        }
    }
}

}  // namespace
}  // namespace brenloch::test::text_test

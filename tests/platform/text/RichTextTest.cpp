#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/text/TextMeshProUGUI.h"
#include "tests/support/EngineWorld.h"

using engine::Color;

namespace brenloch::test::text_test {
namespace {

struct Markup {
    const char* name;
    const char* text;
    bool richText;
    const char* shown;
};

void PrintTo(const Markup& row, std::ostream* out) {
    *out << row.name;
}

class RichTextTest : public testing::TestWithParam<Markup> {
protected:
    RichTextTest() { label_ = engine::GameObject::Create("Label")->AddComponent<engine::TextMeshProUGUI>(); }

    EngineWorld world_;
    engine::Ref<engine::TextMeshProUGUI> label_;
};

TEST_P(RichTextTest, TagsAreNoCharacters) {
    label_->SetRichText(GetParam().richText);
    label_->SetText(GetParam().text);

    EXPECT_EQ(label_->GetParsedText(), GetParam().shown);
    EXPECT_EQ(label_->textInfo().characterCount, static_cast<int>(std::string(GetParam().shown).size()));
}

const Markup kMarkup[] = {
    {"Colour", "<color=#FF0000>say</color> hi", true, "say hi"},
    {"ColourWithAlphaAndQuotes", "<color=\"#00FF0080\">x</color>", true, "x"},
    {"Styles", "<b>a</b><i>b</i><u>c</u>", true, "abc"},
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
    const std::vector<Color> colors{Color::red(), Color::blue(), Color::red(), Color::white()};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(info.characterInfo[static_cast<std::size_t>(i)].color, colors[static_cast<std::size_t>(i)])
            << i;
    EXPECT_EQ(info.characterInfo[1].index, 31) << "b stands after two colour tags";
}

}  // namespace
}  // namespace brenloch::test::text_test

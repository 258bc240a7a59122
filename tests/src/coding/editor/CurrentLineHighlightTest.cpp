#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/text/FontAsset.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CurrentLineHighlight.h"
#include "tests/support/EngineWorld.h"

using brenloch::CurrentLineHighlight;

namespace {

// A field of 100 x 100 whose label is 100 x 50 in its middle, at size 10 of the built-in metrics: line i
// has its ascender at 25 - 12 i in the label (from its centre pivot), so 25 + 12 i below the field's top
// edge that the bar hangs from, and a height of 10.
class CurrentLineHighlightTest : public testing::Test {
protected:
    CurrentLineHighlightTest() {
        auto fieldObject = engine::GameObject::Create("Field");
        engine::RectTransform::Require(*fieldObject);
        field = fieldObject->AddComponent<engine::TMP_InputField>();
        auto labelObject = engine::GameObject::Create("Label");
        engine::RectTransform::Require(*labelObject).SetParent(&fieldObject->transform(), false);
        labelObject->GetComponent<engine::RectTransform>()->SetSizeDelta({100.0f, 50.0f});
        auto label = labelObject->AddComponent<engine::TextMeshProUGUI>();
        label->SetFont(engine::FontAsset::Metrics());
        label->SetFontSize(10.0f);
        field->SetTextComponent(label);
        highlight = fieldObject->AddComponent<CurrentLineHighlight>();
        highlight->inputField = field;
        highlight->offsetX = 3.0f;
    }

    float barTop() { return highlight->bar->anchoredPosition().y; }

    brenloch::test::EngineWorld world;
    engine::Ref<engine::TMP_InputField> field;
    engine::Ref<CurrentLineHighlight> highlight;
};

TEST_F(CurrentLineHighlightTest, TheBarSitsOnTheCaretsLineAndOnLineZeroBeyondTheLastCharacter) {
    field->SetText("ab\ncd");
    struct Row {
        int caret;
        float top;
    };
    // Line 0 holds characters 0 to 2 (with its line feed), line 1 characters 3 and 4.
    for (const Row row : {Row{0, -25.0f}, Row{2, -25.0f}, Row{3, -37.0f}, Row{4, -37.0f}, Row{5, -25.0f}}) {
        field->SetCaretPosition(row.caret);
        world.Step();
        EXPECT_FLOAT_EQ(barTop(), row.top) << row.caret;
    }
    EXPECT_FLOAT_EQ(highlight->bar->sizeDelta().y, 10.0f);
    EXPECT_FLOAT_EQ(highlight->bar->anchoredPosition().x, 3.0f);
    EXPECT_EQ(highlight->bar->transform().parent(), &field->transform());
    EXPECT_EQ(highlight->bar->transform().GetSiblingIndex(), 0) << "drawn behind the text";
}

TEST_F(CurrentLineHighlightTest, TheBarStaysWhileNeitherCaretNorTextChange) {
    field->SetText("ab\ncd");
    field->SetCaretPosition(4);
    world.Step();
    highlight->bar->SetAnchoredPosition({0.0f, -99.0f});

    world.Step();

    EXPECT_FLOAT_EQ(barTop(), -99.0f);
}

TEST_F(CurrentLineHighlightTest, AnEmptyTextLeavesTheBarWhereItIs) {
    world.Step();

    EXPECT_NE(highlight->bar, nullptr);
    EXPECT_FLOAT_EQ(barTop(), 0.0f);
}

}  // namespace

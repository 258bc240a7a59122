/*
 * Loads an editor field from authored scene data and checks that the highlight bar covers the
 * caret's line from top to bottom. Bar and label have different local spaces, so their edges are
 * compared as world heights. The scene has to be loaded and stepped before the bar can be read.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/text/TMP_Text.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/editor/CurrentLineHighlight.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// Takes a height in the transform's own space and returns it in world space, which makes values
// from differently placed and sized rectangles comparable.
float WorldHeight(const engine::Transform& transform, float localHeight) {
    return transform.TransformPoint({0.0f, localHeight, 0.0f}).y;
}

// An editor field as an author lays it out: a 400 x 300 field with its label inset by 20 on each side, every
// pivot left at its default centre.
TEST(CurrentLineHighlightSceneTest, TheBarCoversTheCaretsLine) {
    test::EngineWorld world;
    test::BundledContent content;
    // The objects refer to each other by id, so the field can name the label that is listed after
    // it. The label stretches over its parent, and its size delta of -40 leaves 360 x 260 of the
    // 400 x 300.
    AuthoredScene({
                      R"({"id": 1, "name": "Editor",
            "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 400, "y": 300}}},
                           {"type": "TMP_InputField", "fields": {"text": "say hi\nstep 2\nsay bye",
                                                                 "textComponent": {"object": 2, "component": "TextMeshProUGUI"}}},
                           {"type": "CurrentLineHighlight", "fields": {"inputField": {"object": 1, "component": "TMP_InputField"}}}]})",
                      R"({"id": 2, "name": "Label", "parent": 1,
            "components": [{"type": "RectTransform", "fields": {"anchorMin": {"x": 0, "y": 0}, "anchorMax": {"x": 1, "y": 1},
                                                                "sizeDelta": {"x": -40, "y": -40}}},
                           {"type": "TextMeshProUGUI"}]})",
                  })
        .Load();
    const auto editor = engine::GameObject::Find("Editor");
    auto field = editor->GetComponent<engine::TMP_InputField>();
    // The first line and its line feed take indexes 0 to 6, so position 9 is inside "step 2", the
    // second line.
    field->SetCaretPosition(9);
    world.Step(2);

    auto& label = *field->textComponent();
    // Brings the line data up to date before it is read; the assertion on the count then guards
    // the access to index 1.
    label.ForceMeshUpdate();
    ASSERT_EQ(label.textInfo().lineCount, 3);
    const engine::TMP_LineInfo& second = label.textInfo().lineInfo[1];
    const auto& bar = *editor->GetComponent<CurrentLineHighlight>()->bar;
    const engine::Rect drawn = bar.rect();
    // The bar's upper edge must meet the line's ascender and its lower edge the descender, so both
    // a shifted bar and one of the wrong height fail.
    EXPECT_NEAR(WorldHeight(bar, drawn.yMax()), WorldHeight(label.transform(), second.ascender), 1e-3f);
    EXPECT_NEAR(WorldHeight(bar, drawn.yMin()), WorldHeight(label.transform(), second.descender), 1e-3f);
}

}  // namespace
}  // namespace brenloch

/*
 * Loads a stack and three rows from scene JSON and checks that one frame is enough for
 * TopDownStackLayout to place the rows, give them their preferred heights and fit its own height
 * to them. StackRow writes the JSON of one row, which names the stack's id as its parent.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/RectTransform.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

std::string StackRow(int id, float preferredHeight) {
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Row )" + std::to_string(id) +
           R"(", "parent": 1,
      "components": [{"type": "RectTransform"},
                     {"type": "LayoutElement", "fields": {"preferredHeight": )" +
           std::to_string(preferredHeight) + "}}]}";
}

// A 300-wide stack of three rows as an author sets it up: the stack's fields at their defaults, each row
// telling its height through a layout element.
TEST(TopDownStackLayoutSceneTest, RowsOfALoadedSceneGetTheirPreferredHeights) {
    test::EngineWorld world;
    test::BundledContent content;
    AuthoredScene({R"({"id": 1, "name": "Stack",
                     "components": [{"type": "RectTransform", "fields": {"sizeDelta": {"x": 300, "y": 10}}},
                                    {"type": "TopDownStackLayout"}]})",
                   StackRow(2, 30), StackRow(3, 40), StackRow(4, 50)})
        .Load();
    world.Step();

    // With padding 10 and spacing 5 the tops lie at -10, then -10 - 30 - 5 = -45, then -45 - 40 -
    // 5 = -90.
    const float expectedTops[] = {-10, -45, -90};
    const float expectedHeights[] = {30, 40, 50};
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const auto& rect = dynamic_cast<const engine::RectTransform&>(
            engine::GameObject::Find("Row " + std::to_string(row + 2))->transform());
        EXPECT_FLOAT_EQ(rect.anchoredPosition().y, expectedTops[row]);
        EXPECT_FLOAT_EQ(rect.rect().height, expectedHeights[row]);
        EXPECT_FLOAT_EQ(rect.rect().width, 280.0f);
    }
    const auto& stack =
        dynamic_cast<const engine::RectTransform&>(engine::GameObject::Find("Stack")->transform());
    // 10 + 30 + 5 + 40 + 5 + 50 + 10 = 150, in place of the authored height of 10.
    EXPECT_FLOAT_EQ(stack.rect().height, 150.0f);
}

}  // namespace
}  // namespace brenloch

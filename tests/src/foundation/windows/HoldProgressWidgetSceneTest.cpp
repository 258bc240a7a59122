/*
 * Loads a small authored scene in which two buttons call a hold-progress widget by method name,
 * then clicks them and reads the widget's label. The path under test runs from the scene's text
 * through the button's stored call to the component, so a method or field name that the loader
 * can't resolve shows up here. The widget starts inactive and must still receive the call.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/ui/canvas/Text.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// A hold-progress widget, hidden, that a button of the scene shows and completes.
TEST(HoldProgressWidgetSceneTest, ButtonsOfTheSceneShowAndCompleteTheWidget) {
    test::EngineWorld world;
    test::BundledContent content;
    AuthoredScene(
        {
            AuthoredScene::Canvas(1, 2),
            R"({"id": 3, "name": "Hold Progress", "parent": 1, "active": false,
            "components": [{"type": "RectTransform"},
                           {"type": "HoldProgressWidget", "fields": {"label": {"object": 4, "component": "Text"},
                                                                     "revealDelay": 0.5}}]})",
            R"({"id": 4, "name": "Hold Label", "parent": 3, "components": [{"type": "RectTransform"}, {"type": "Text"}]})",
            AuthoredScene::Button(5, 1, "Start", -200,
                                  R"([{"target": {"object": 3, "component": "HoldProgressWidget"},
            "method": "Show"}])"),
            AuthoredScene::Button(6, 1, "Finish", 200,
                                  R"([{"target": {"object": 3, "component": "HoldProgressWidget"},
            "method": "Complete"}])"),
        })
        .Load();
    // One frame passes before the objects are looked up and the first click is made.
    world.Step();
    // The search goes through the canvas's transform because the widget is still inactive at this
    // point.
    const engine::Ref<engine::GameObject> widget =
        &engine::GameObject::Find("Canvas")->transform().Find("Hold Progress")->gameObject();
    const engine::Ref<engine::GameObject> label = &widget->transform().Find("Hold Label")->gameObject();

    test::ClickControlNamed(world, "Start");
    // One second is past the authored reveal delay of 0.5 seconds.
    world.StepSeconds(1.0);
    EXPECT_TRUE(widget->activeSelf()) << "revealed after its delay";
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Hold...");

    test::ClickControlNamed(world, "Finish");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "Done");
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch

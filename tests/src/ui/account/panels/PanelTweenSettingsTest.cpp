/*
 * Loads a one-object scene from inline JSON and checks that nested tween settings reach the
 * component's fields, while a value the JSON omits keeps its default.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/ui/account/panels/ScalePanel.h"
#include "tests/support/EngineWorld.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

TEST(PanelTweenSettingsTest, ASceneSetsTheDurationDelayAndEaseOfAPanelsTweens) {
    test::EngineWorld world;
    // Comes before the load, since the reader has to turn the type string "ScalePanel" into a
    // component.
    BrenlochRegisterTypes();
    const auto roots = engine::SceneFileReader::LoadText(
        R"({"objects": [{"id": 1, "name": "Panel", "components": [{"type": "ScalePanel", "fields": {
            "showSettings": {"duration": 0.5, "delay": 0.1, "ease": "Linear"},
            "hideSettings": {"ease": "InOutSine"}}}]}]})",
        "panel.scene.json");
    // An assertion rather than an expectation, because roots[0] is read below and an empty result
    // would be indexed out of bounds.
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    const auto panel = roots[0]->GetComponent<ScalePanel>();
    EXPECT_FLOAT_EQ(panel->showSettings.duration, 0.5f);
    EXPECT_FLOAT_EQ(panel->showSettings.delay, 0.1f);
    EXPECT_EQ(panel->showSettings.ease, engine::Ease::Linear);
    EXPECT_EQ(panel->hideSettings.ease, engine::Ease::InOutSine);
    EXPECT_FLOAT_EQ(panel->hideSettings.duration, 0.15f) << "what the scene leaves out keeps the panel's own";
}

}  // namespace
}  // namespace brenloch

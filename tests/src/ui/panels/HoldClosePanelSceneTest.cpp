/*
 * Loads a registry, a panel and its window from scene descriptions and opens the panel by its key.
 * The objects refer to each other by id, so the same scene can be loaded in either order, and the
 * panel has to be found whether the registry is loaded before or after it.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/CanvasGroup.h"
#include "src/foundation/windows/UiWindow.h"
#include "src/ui/panels/PanelRegistry.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// The registry, a world panel and its window as a level lists them, the window faded out until it opens.
const AuthoredScene kPanelScene({
    R"({"id": 1, "name": "Panels", "components": [{"type": "PanelRegistry"}]})",
    R"({"id": 2, "name": "Energy Panel",
      "components": [{"type": "HoldClosePanel", "fields": {"window": {"object": 3, "component": "UiWindow"},
                                                          "key": "Energy"}}]})",
    R"({"id": 3, "name": "Energy Window",
      "components": [{"type": "CanvasGroup", "fields": {"alpha": 0}},
                     {"type": "UiWindow", "fields": {"canvasGroup": {"object": 3, "component": "CanvasGroup"}}}]})",
});

TEST(HoldClosePanelSceneTest, APanelOpensByItsKeyWhereverTheRegistryStandsInTheHierarchy) {
    for (const auto order : {AuthoredScene::Order::AsWritten, AuthoredScene::Order::Reversed}) {
        SCOPED_TRACE(order == AuthoredScene::Order::AsWritten ? "registry first" : "registry last");
        // World, content and save are built anew in each round, so the second order cannot profit
        // from a panel registered or seen in the first.
        test::EngineWorld world;
        test::BundledContent content;
        test::SaveStoreSandbox save;
        kPanelScene.Load(order);
        world.Step();

        // What the panel's trigger or station does when the player walks in.
        PanelRegistry::Instance()->Open("Energy");
        // Half a second lets the window fade from the authored alpha of 0 up to 1.
        world.StepSeconds(0.5);

        const auto window = engine::GameObject::Find("Energy Window");
        EXPECT_TRUE(window->GetComponent<UiWindow>()->isOpen);
        EXPECT_FLOAT_EQ(window->GetComponent<engine::CanvasGroup>()->alpha(), 1.0f);
        // A panel that opens but logs a warning on the way fails too.
        EXPECT_EQ(world.log().Count(engine::LogLevel::Warning), 0u);
    }
}

}  // namespace
}  // namespace brenloch

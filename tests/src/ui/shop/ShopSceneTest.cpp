/*
 * Loads one scene written as JSON text and checks that its references, numbers and strings arrive
 * in the components' fields. The fixture sets the content folder and registers the component
 * types, then the single test loads the text, runs a few frames and looks the components up.
 * Windows are found through the window manager, the panel through its registry, and the tabs and
 * carousel by object name. These lookups depend on the order: types first, then the load, then the
 * frames.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/ui/canvas/Text.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/gameplay/tasks/LevelTaskManager.h"
#include "src/level/variants/VariantSelector.h"
#include "src/ui/panels/HoldClosePanel.h"
#include "src/ui/panels/PanelRegistry.h"
#include "src/ui/shop/ExchangePanel.h"
#include "src/ui/shop/PaymentWindow.h"
#include "src/ui/shop/ShopItemView.h"
#include "src/ui/shop/ShopWindow.h"
#include "src/ui/widgets/CarouselEntry.h"
#include "src/ui/widgets/CarouselSelector.h"
#include "src/ui/widgets/PageTabs.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

// The C linkage must match the definition, or the program does not link.
extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The shop and the payment window in the window manager, a world panel with its registry, a page
// selector and a carousel, all as a scene file configures them.
const char* const kShopScene = R"({
  "objects": [
    {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
    {"id": 2, "name": "Shop", "parent": 1,
     "components": [{"type": "CanvasGroup"},
                    {"type": "ShopWindow", "fields": {"entryPrefab": {"object": 3, "component": "ShopItemView"},
                                                      "listParent": {"object": 2, "component": "Transform"}}}]},
    {"id": 3, "name": "Row", "parent": 1,
     "components": [{"type": "Button"},
                    {"type": "ShopItemView", "fields": {"priceLabel": {"object": 4, "component": "Text"},
                                                        "buyButton": {"object": 3, "component": "Button"}}}]},
    {"id": 4, "name": "Price", "parent": 3, "components": [{"type": "Text"}]},
    {"id": 5, "name": "Payment", "parent": 1,
     "components": [{"type": "CanvasGroup"},
                    {"type": "PaymentWindow", "fields": {"mainView": {"object": 6},
                                                         "balanceLabel": {"object": 4, "component": "Text"},
                                                         "exchangePanel": {"object": 7, "component": "ExchangePanel"}}}]},
    {"id": 6, "name": "Main", "parent": 5},
    {"id": 7, "name": "Offers", "parent": 5,
     "components": [{"type": "ExchangePanel", "fields": {"buttons": [{"object": 8, "component": "ResourceCostButton"}]}}]},
    {"id": 8, "name": "Offer", "parent": 7,
     "components": [{"type": "Button"},
                    {"type": "ResourceCostButton", "fields": {"button": {"object": 8, "component": "Button"},
                                                              "offeredKind": 2, "offeredAmount": 100,
                                                              "requestedKind": 1, "requestedAmount": 1}}]},
    {"id": 9, "name": "Windows",
     "components": [{"type": "WindowManager",
                     "fields": {"windows": [{"object": 2, "component": "ShopWindow"},
                                            {"object": 5, "component": "PaymentWindow"}],
                                "hudObjects": [{"object": 6}, {"object": 6}, {"object": 6}, {"object": 6},
                                               {"object": 6}]}}]},
    {"id": 10, "name": "Panels", "components": [{"type": "PanelRegistry"}]},
    {"id": 11, "name": "Sign window", "parent": 1, "components": [{"type": "CanvasGroup"}, {"type": "UiWindow"}]},
    {"id": 12, "name": "Sign",
     "components": [{"type": "HoldClosePanel",
                     "fields": {"window": {"object": 11, "component": "UiWindow"}, "key": "Sign", "once": false,
                                "nextKey": "Map", "holdEnabled": true,
                                "holdAction": {"name": "Hold", "type": "Button", "bindings": ["<Keyboard>/h"]}}}]},
    {"id": 13, "name": "Toggle", "parent": 1, "components": [{"type": "Toggle"}]},
    {"id": 14, "name": "Tabs",
     "components": [{"type": "PageTabs",
                     "fields": {"ownerWindow": {"object": 2, "component": "ShopWindow"},
                                "titleLabel": {"object": 4, "component": "Text"},
                                "pages": [{"title": "Looks", "window": {"object": 11, "component": "UiWindow"},
                                           "toggle": {"object": 13, "component": "Toggle"}}]}}]},
    {"id": 15, "name": "Entry", "components": [{"type": "CarouselEntry", "fields": {"number": 7}}]},
    {"id": 16, "name": "Carousel",
     "components": [{"type": "CarouselSelector",
                     "fields": {"entryPrefabs": [{"object": 15, "component": "CarouselEntry"}],
                                "slots": [{"anchor": {"object": 16, "component": "Transform"},
                                           "label": {"object": 4, "component": "Text"}}]}}]}
  ]
})";

// The members are constructed before the constructor body runs, so the temporary folder exists
// when its path is handed to the content folder.
class ShopSceneTest : public ::testing::Test {
protected:
    ShopSceneTest() {
        engine::ContentFolder::Use(content.path());
        // The scene names its components by type string, so the types have to be registered before
        // a test loads the text.
        BrenlochRegisterTypes();
    }

    template <class W>
    W* Window(std::string_view name) const {
        // A window of another class gives null here, as a missing one does, so one null check in
        // the test covers both. The manager itself is not checked: call this after the scene is
        // loaded and stepped.
        return dynamic_cast<W*>(WindowManager::Instance()->GetWindow(name));
    }

    // The world is declared first and so destroyed last, after the folder and the save sandbox.
    test::EngineWorld world;
    test::TempFolder content;
    test::SaveStoreSandbox sandbox;
};

// Several fields share one object: the text with id 4 is price label, balance label, title and
// slot label at once. The test therefore checks the wiring and plain values, not what a label
// shows.
TEST_F(ShopSceneTest, TheShopPaymentPanelAndWidgetsLoadWithTheirFields) {
    // The JSON comes from the constant above; no scene file is read for it.
    engine::SceneFileReader::LoadText(kShopScene, "Shop.scene.json");
    world.Step(3);
    // Errors logged during loading or the first frames fail the test here, ahead of the field
    // checks that might only show their consequences.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);

    auto* shop = Window<ShopWindow>(ShopWindow::kWindowName);
    ASSERT_NE(shop, nullptr);
    EXPECT_NE(shop->entryPrefab, nullptr);
    // The name comes from the task manager, so this also holds the payment window to the name that
    // class uses for it.
    auto* payment = Window<PaymentWindow>(LevelTaskManager::kPaymentWindowName);
    ASSERT_NE(payment, nullptr);
    ASSERT_NE(payment->exchangePanel, nullptr);
    // One button is expected because the scene lists one, object 8; the null check before it
    // guards this dereference.
    ASSERT_EQ(payment->exchangePanel->buttons.size(), 1u);

    const auto registry = PanelRegistry::Instance();
    ASSERT_NE(registry, nullptr);
    HoldClosePanel* panel = registry->Find("Sign");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nextKey, "Map");
    // The action is written inline in the scene, with a name, a type and one key binding, so a
    // non-null action shows that the nested object was read too.
    EXPECT_NE(panel->holdAction.action(), nullptr);
    registry->Open("Sign");
    // Opening goes by key through the registry to the panel and on to the window of object 11, a
    // reference the scene file has to resolve.
    EXPECT_TRUE(panel->window->isOpen);

    // Found by object name and used without a null check, so renaming this object in the scene
    // text breaks the test at this line.
    const auto tabs = engine::GameObject::Find("Tabs")->GetComponent<PageTabs>();
    ASSERT_EQ(tabs->pages.size(), 1u);
    EXPECT_EQ(tabs->pages[0].title, "Looks");
    EXPECT_NE(tabs->pages[0].toggle, nullptr);

    const auto carousel = engine::GameObject::Find("Carousel")->GetComponent<CarouselSelector>();
    ASSERT_EQ(carousel->entries().size(), 1u);
    // The selector's entries are copies of its prefabs, so the 7 set on object 15 must survive
    // both the load and the copy.
    EXPECT_EQ(carousel->entries()[0]->number, 7);
}

}  // namespace
}  // namespace brenloch

/*
 * Provides the fixture for level menu tests: a temporary content folder with loadable scenes, a
 * MainMenuWindow with its labels and row template, and level buttons that point at that menu. A
 * test enters a scene if it needs one, calls MakeMenu, adds buttons and then steps the world
 * before it opens the menu or uses a button. The order matters, because AddLevelButton copies the
 * current `menu` into the button. ShownSprite and ShownIcons read back what the player would see.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneCatalog.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/canvas/Image.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/Sprite.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Toggle.h"
#include "src/ui/menus/LevelButton.h"
#include "src/ui/menus/LevelResultView.h"
#include "src/ui/menus/MainMenuWindow.h"
#include "tests/src/foundation/windows/WindowScene.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch::test::level_menu {

// A content folder with a few empty scenes to stand in as the running scene, a level menu with a row
// template of three icons, and level buttons that a test adds. Enter the running scene first: loading it
// destroys what was made before.
class LevelMenuScene : public ::testing::Test {
protected:
    LevelMenuScene() {
        engine::ContentFolder::Use(content.path());
        std::filesystem::create_directories(content.path() / "scenes");
        std::string scenes;
        for (const char* name : {"Level2", "Level3", "Level5", "Hub"}) {
            // The stream is a temporary, so the file is written out and closed at the end of this
            // statement, before a scene can be loaded from it.
            std::ofstream(content.path() / "scenes" / (std::string(name) + ".scene.json"))
                << R"({"objects": []})";
            // The comma goes in front of each entry but the first, which keeps the joined list
            // valid JSON. An entry reads {\"name\": \"Hub\", \"path\": \"scenes/Hub.scene.json\"}.
            scenes += std::string(scenes.empty() ? "" : ",") + R"({"name": ")" + name +
                      R"(", "path": "scenes/)" + name + R"(.scene.json"})";
        }
        engine::SceneManager::SetCatalog(
            engine::SceneCatalog::Parse(R"({"scenes": [)" + scenes + R"(], "bundles": []})", "catalog.json"));
    }

    // Loads the scene and runs the frame that loads it.
    void EnterScene(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        world.Step();
    }

    void MakeMenu() {
        auto templates = engine::GameObject::Create("Templates");
        // The template row sits under an inactive parent, so it is not active in the scene itself
        // and serves only to be copied by the menu.
        templates->SetActive(false);
        auto row = engine::GameObject::Create("Row");
        row->transform().SetParent(&templates->transform());
        rowTemplate = row->AddComponent<LevelResultView>();
        rowTemplate->button = row->AddComponent<engine::Button>();
        rowTemplate->numberLabel = Child<engine::TextMeshProUGUI>(*row, "Number");
        for (int i = 0; i < 3; ++i)
            rowTemplate->icons.push_back(Child(*row, "Icon"));
        // One object for each state of a row: \"Empty\" for a task without a record, \"Done\" for
        // one with a record.
        rowTemplate->objectsWithoutRecord = {Child(*row, "Empty")};
        rowTemplate->objectsWithRecord = {Child(*row, "Done")};
        // The panel buttons, sub-panels and menu action stay unset here, so this menu suits tests
        // of levels and rows rather than of panel switching.
        menu = window_scene::MakeWindow<MainMenuWindow>("Level Menu", [&](MainMenuWindow& made) {
            made.resultRowPrefab = rowTemplate;
            made.resultsParent = engine::GameObject::Create("Results")->AddComponent<engine::RectTransform>();
            made.titleLabel = Label("Title");
            made.statusLabel = Label("Status");
            made.mainCurrencyLabel = Label("Coins");
            made.secondCurrencyLabel = Label("Gems");
            made.unavailableObject = engine::GameObject::Create("Unavailable");
            made.busyIndicator = engine::GameObject::Create("Busy");
        });
    }

    // Adds a button for `scene`, which need not be in the catalog as long as the test does not
    // load it. Call MakeMenu first, or the button gets a null menu.
    engine::Ref<LevelButton> AddLevelButton(const std::string& scene, int taskCount,
                                            bool lockWithoutProgress = false, bool blocked = false) {
        auto object = engine::GameObject::Create(scene + " Button");
        // Inactive until every field is set, so the button first becomes active with its menu,
        // sprites and flags in place.
        object->SetActive(false);
        auto toggle = object->AddComponent<engine::Toggle>();
        // Starts the toggle off without telling listeners, so a later SetIsOn(true) is a real
        // change.
        toggle->SetIsOnWithoutNotify(false);
        // The image is where the button's sprite appears, and ShownSprite reads it from there.
        toggle->SetTargetGraphic(object->AddComponent<engine::Image>());
        auto button = object->AddComponent<LevelButton>();
        button->sceneName = scene;
        button->taskCount = taskCount;
        button->menu = menu;
        button->lockWithoutProgress = lockWithoutProgress;
        button->blocked = blocked;
        button->lockedSprite = lockedSprite.get();
        button->availableSprite = availableSprite.get();
        button->lockObject = engine::GameObject::Create(scene + " Lock");
        button->busyObject = engine::GameObject::Create(scene + " Busy");
        object->SetActive(true);
        return button;
    }

    static engine::Ref<engine::GameObject> Child(engine::GameObject& parent, const std::string& name) {
        auto child = engine::GameObject::Create(name);
        child->transform().SetParent(&parent.transform());
        return child;
    }
    // Same as above, but adds a component to the new child and returns that instead of the object.
    template <class C>
    static engine::Ref<C> Child(engine::GameObject& parent, const std::string& name) {
        return Child(parent, name)->AddComponent<C>();
    }
    static engine::Ref<engine::TextMeshProUGUI> Label(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<engine::TextMeshProUGUI>();
    }

    // Expects a button from AddLevelButton, whose target graphic is an Image; with another kind of
    // graphic the cast would give null. The pointer can be compared with lockedSprite and
    // availableSprite.
    static const engine::Sprite* ShownSprite(const LevelButton& button) {
        return dynamic_cast<engine::Image*>(button.toggle()->targetGraphic().get())->sprite().get();
    }
    // The number of icons each row shows.
    std::vector<int> ShownIcons() const {
        std::vector<int> counts;
        for (const auto& row : menu->resultRows()) {
            int shown = 0;
            // Counts the icon's own switch, not whether its parents are active, so the result
            // holds even while the menu is closed. Three rows with a score of 2 on the second give
            // {0, 2, 0}.
            for (const auto& icon : row->icons)
                shown += icon->activeSelf() ? 1 : 0;
            counts.push_back(shown);
        }
        return counts;
    }

    // The world comes first, so it outlives the sprites and references declared after it.
    EngineWorld world;
    SaveStoreSandbox sandbox;
    TempFolder content;
    std::shared_ptr<engine::Sprite> lockedSprite = engine::Sprite::Create("Locked");
    std::shared_ptr<engine::Sprite> availableSprite = engine::Sprite::Create("Available");
    engine::Ref<LevelResultView> rowTemplate;
    engine::Ref<MainMenuWindow> menu;
};

}  // namespace brenloch::test::level_menu

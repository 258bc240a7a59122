#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/ui/account/flow/AppFlowPresenter.h"
#include "src/ui/account/start/AccountMenu.h"
#include "src/ui/account/start/StartScreen.h"
#include "src/ui/profile/ProfileWindow.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The bundled account scene, read as the loading bundle holds it.
nlohmann::json AccountScene() {
    std::ifstream file(test::SourceDir() / "content/bundles/loading.bundle.json");
    return nlohmann::json::parse(file).at("scenes").at("scenes/Account.scene.json");
}

template <class T>
engine::Ref<T> Find(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Find(name).get();
    return object != nullptr ? object->GetComponent<T>() : engine::Ref<T>();
}

TEST(AccountSceneTest, TheBundledSceneIsWiredFromMenuToStartScreen) {
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    BrenlochRegisterTypes();
    engine::SceneFileReader::Load(AccountScene(), "Account.scene.json",
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
    world.Step(2);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);

    const auto menu = Find<AccountMenu>("AccountMenu");
    const auto start = Find<StartScreen>("StartScreen");
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(start, nullptr);
    ASSERT_NE(Find<AppFlowPresenter>("Account Flow"), nullptr);
    EXPECT_NE(Find<ProfileWindow>("ProfileWindow"), nullptr);
    EXPECT_TRUE(menu->isOpen) << "nothing stored: the menu shows itself";
    EXPECT_FALSE(start->isOpen);

    menu->guestButton->onClick().Invoke();
    EXPECT_TRUE(SaveStore::IsGuestMode());
    EXPECT_TRUE(start->isOpen);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(start->gameSceneName, "Level2");
}

}  // namespace
}  // namespace brenloch

/*
 * Loads a scene whose spawner refers to a prefab kept in a separate JSON file, lets it run, and
 * checks the prefab and its clones. The prefab file and content folder are set up first, then the
 * scene is loaded with its objects in either order and the world is stepped. The clones must be
 * active at the spawn point while the prefab itself stays alive but inactive.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/assets/ContentFolder.h"
#include "platform/core/object/GameObject.h"
#include "src/gameplay/gadgets/SpinningSpawner.h"
#include "src/level/targets/UseTarget.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// A spawner whose prefab field names a prefab file whose root also expires 10 s after it starts: the
// dormant prefab never starts, so it never expires and every spawn makes a live clone.
TEST(SpinningSpawnerSceneTest, APrefabFileGivesLiveClonesWhileThePrefabStaysDormant) {
    // As written, the spawner precedes the spawn point it refers to; reversed, it follows it. The
    // reference has to resolve both ways, and each pass gets a fresh world and folder.
    for (const auto order : {AuthoredScene::Order::AsWritten, AuthoredScene::Order::Reversed}) {
        SCOPED_TRACE(order == AuthoredScene::Order::AsWritten ? "as written" : "reversed");
        test::EngineWorld world;
        test::BundledContent bundled;
        test::TempFolder content;
        engine::ContentFolder::Use(content.path());
        std::filesystem::create_directories(content.path() / "prefabs");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the scene that needs it is loaded.
        std::ofstream(content.path() / "prefabs/Orb.prefab.json") << R"({"objects": [
            {"id": 1, "name": "Orb", "components": [{"type": "UseTarget"}, {"type": "ExpiringSpinner"}]}]})";
        AuthoredScene({
                          R"({"id": 1, "name": "Spawner", "components": [{"type": "SpinningSpawner",
                "fields": {"spawnPoint": {"object": 2, "component": "Transform"},
                           "prefab": {"path": "prefabs/Orb.prefab.json"}, "lifetime": 30}}]})",
                          R"({"id": 2, "name": "Spawn Point",
                "transform": {"position": {"x": 0, "y": 2, "z": 0}}})",
                      })
            .Load(order);

        // Spawns fall at 1 to 12 s. With 10 s each to live, those from 1 and 2 s are gone by 12 s
        // and the third lasts until 13 s, so 12.5 s keeps half a second from either change. The
        // spawner's own lifetime of 30 plays no part yet.
        world.StepSeconds(12.5);

        const auto spawner = engine::GameObject::Find("Spawner")->GetComponent<SpinningSpawner>();
        ASSERT_NE(spawner->prefab, nullptr);
        EXPECT_TRUE(spawner->prefab->gameObject().alive());
        EXPECT_FALSE(spawner->prefab->gameObject().activeInHierarchy());
        // Twelve spawns, of which the first two have expired.
        ASSERT_EQ(spawner->spawned().size(), 10u);
        for (const auto& clone : spawner->spawned()) {
            EXPECT_TRUE(clone->gameObject().activeInHierarchy());
            EXPECT_EQ(clone->position(), engine::Vector3(0, 2, 0));
        }
        EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
    }
}

}  // namespace
}  // namespace brenloch

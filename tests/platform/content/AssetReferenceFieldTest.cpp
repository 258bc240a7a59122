/*
 * Loads a one-object scene from JSON built in memory and checks what a content reference field
 * makes of the value stored there. A small component with one reflected field carries the
 * reference; each test passes a different JSON value through the same loader and inspects the
 * component that comes out. A key text must survive reading and writing, while null and a number
 * must both leave the reference without a valid key, and differ only in whether an error is
 * logged.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/content/AssetReferenceField.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/World.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/core/scene/SceneFileReader.h"
#include "platform/core/scene/SceneWriter.h"
#include "tests/support/EngineWorld.h"

using nlohmann::json;

namespace {

class SceneDoor : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SceneDoor);
    engine::AssetReference target;
};

void SceneDoor::Reflect(engine::TypeBuilder<SceneDoor>& type) {
    type.Field("target", &SceneDoor::target);
}
ENGINE_REFLECTION(SceneDoor);

class AssetReferenceFieldTest : public testing::Test {
protected:
    // The registered name has to match the "type" text that LoadDoor puts in the document. The
    // engine member is constructed before this body runs.
    AssetReferenceFieldTest() { engine::RegisterType<SceneDoor>("SceneDoor"); }

    std::vector<engine::GameObject*> LoadDoor(const json& target) {
        const json document = {
            {"objects",
             {{{"id", 1},
               {"name", "Door"},
               {"components", {{{"type", "SceneDoor"}, {"fields", {{"target", target}}}}}}}}}};
        return engine::SceneFileReader::Load(document, "door.scene.json",
                                             {.sceneHandle = engine::World::Current().activeSceneHandle()});
    }

    brenloch::test::EngineWorld world_;
};

TEST_F(AssetReferenceFieldTest, KeyTextIsReadAndWrittenBack) {
    const auto roots = LoadDoor("Scenes/Coast");
    ASSERT_EQ(roots.size(), 1u);
    const auto& door = *roots[0]->GetComponent<SceneDoor>();
    EXPECT_TRUE(door.target.RuntimeKeyIsValid());
    EXPECT_EQ(door.target.RuntimeKey(), "Scenes/Coast");

    const auto written = engine::SceneWriter::Write({roots.begin(), roots.end()});
    EXPECT_EQ(written.document["objects"][0]["components"][0]["fields"]["target"], "Scenes/Coast");
}

// The order matters: the count of zero errors holds only while null is the one value loaded, since
// the number 42 then adds an error to the same log.
TEST_F(AssetReferenceFieldTest, NullIsNoReferenceAndOtherKindsAreLoggedAndLeftEmpty) {
    EXPECT_FALSE(LoadDoor(nullptr)[0]->GetComponent<SceneDoor>()->target.RuntimeKeyIsValid());
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);

    EXPECT_FALSE(LoadDoor(42)[0]->GetComponent<SceneDoor>()->target.RuntimeKeyIsValid());
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "the key of a content entry"));
}

}  // namespace

/*
 * Loads a small scene from JSON text and checks that the component types and field values named
 * there become live Health and VariantSelector components. The variant entry refers to another
 * object by its scene id, so the test also covers a reference between objects. One frame is run
 * between the load and the checks.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/level/health/Health.h"
#include "src/level/variants/VariantSelector.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace {

constexpr const char* kScene = R"({"objects": [
    {"id": 1, "name": "Crate", "components": [{"type": "Health", "fields": {"maximum": 4}}]},
    {"id": 2, "name": "Red", "active": false},
    {"id": 3, "name": "Player", "components": [{"type": "VariantSelector", "fields": {"entries": [
        {"id": "red", "owned": true, "selected": false, "variantObject": {"object": 2}, "icon": null,
         "currencyId": "gems", "price": 30}]}}]}]})";

TEST(GameplaySceneTest, HealthAndTheVariantSelectorLoadByTheirNamesWithTheirFields) {
    brenloch::test::EngineWorld world;
    brenloch::test::SaveStoreSandbox sandbox;
    // The types are registered before the load because the scene text names its components only by
    // string.
    BrenlochRegisterTypes();
    engine::SceneFileReader::LoadText(kScene, "Level.scene.json");
    world.Step();

    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(engine::GameObject::Find("Crate")->GetComponent<brenloch::Health>()->current(), 4);
    const auto& entries =
        engine::GameObject::Find("Player")->GetComponent<brenloch::VariantSelector>()->GetEntries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].id, "red");
    EXPECT_EQ(entries[0].currencyId, "gems");
    EXPECT_EQ(entries[0].price, 30);
    // The scene text says false here, so true has to come from the selector and not from the
    // loaded field.
    EXPECT_TRUE(entries[0].selected) << "nothing saved: the first entry is selected";
    // Object 2 is inactive in the scene text, so finding it active shows that the selection
    // switched it on.
    EXPECT_TRUE(entries[0].variantObject->activeSelf());
}

}  // namespace

/*
 * Loads a small scene whose button calls a method on a card pile, clicks that button and checks
 * that the named card has moved to the front in both sibling order and depth.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/ControlClicks.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// A pile of two cards and a button that brings the back card to the front, wired in the scene.
TEST(ItemStackSceneTest, AButtonOfTheSceneBringsACardToTheFront) {
    test::EngineWorld world;
    test::BundledContent content;
    AuthoredScene(
        {
            AuthoredScene::Canvas(1, 2),
            R"({"id": 3, "name": "Pile", "components": [{"type": "ItemStack",
            "fields": {"items": [{"object": 4, "component": "Transform"}, {"object": 5, "component": "Transform"}]}}]})",
            R"({"id": 4, "name": "Front Card", "parent": 3})",
            R"({"id": 5, "name": "Back Card", "parent": 3, "transform": {"position": {"x": 0, "y": 0, "z": 50}}})",
            AuthoredScene::Button(6, 1, "Show Back", 0,
                                  R"([{"target": {"object": 3, "component": "ItemStack"},
            "method": "BringToFront", "argument": {"ref": {"object": 5, "component": "Transform"}}}])"),
        })
        .Load();
    // Lets the loaded objects start before the click is sent.
    world.Step();

    // The click runs the listener written in the scene, which passes the transform of object 5 to
    // BringToFront.
    test::ClickControlNamed(world, "Show Back");

    const auto back = engine::GameObject::Find("Back Card");
    // The card is listed second under the pile, so index 0 shows that the order changed.
    EXPECT_EQ(back->transform().GetSiblingIndex(), 0);
    // 224.4 * 0.5 is 112.2, which replaces the z of 50 given in the scene.
    EXPECT_FLOAT_EQ(back->transform().position().z, 224.4f * 0.5f) << "half an item nearer than the front";
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch

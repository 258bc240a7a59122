/*
 * Loads a small authored scene with a player, a throw state, a camera and a crate, runs two frames
 * and asks the throw what it has aimed at. The whole scene is built twice, with its objects in
 * written and in reversed order, because the aim must not depend on which is loaded first.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/player/states/actions/ThrowState.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// The main camera looks past the bundled player's capsule at a crate; the throw, with its aim layers
// left at every layer, aims at the crate and not at the thrower.
TEST(ThrowStateSceneTest, TheAimPassesThroughTheThrowersOwnBody) {
    for (const auto order : {AuthoredScene::Order::AsWritten, AuthoredScene::Order::Reversed}) {
        SCOPED_TRACE(order == AuthoredScene::Order::AsWritten ? "as written" : "reversed");
        // Built anew for each order, so nothing from the first pass is left to be aimed at in the
        // second.
        test::EngineWorld world;
        test::BundledContent content;
        test::SaveStoreSandbox save;
        // The camera at z = -6 and the crate at z = 8 share x and y, 14 apart and well within the
        // aim distance of 30.
        AuthoredScene({
                          AuthoredScene::Player(1, 2),
                          R"({"id": 3, "name": "Throw", "components": [{"type": "ThrowState",
                "fields": {"playerBody": {"object": 1, "component": "PlayerBody"},
                           "aimDistance": 30, "aimRadius": 0.2}}]})",
                          R"({"id": 4, "name": "View", "tag": "MainCamera",
                "transform": {"position": {"x": 0, "y": 0.5, "z": -6}}, "components": [{"type": "Camera"}]})",
                          R"({"id": 5, "name": "Crate",
                "transform": {"position": {"x": 0, "y": 0.5, "z": 8}}, "components": [{"type": "BoxCollider"}]})",
                      })
            .Load(order);

        world.Step(2);

        const auto throwing = engine::GameObject::Find("Throw")->GetComponent<ThrowState>();
        ASSERT_NE(throwing->aimed(), nullptr);
        EXPECT_EQ(throwing->aimed()->name(), "Crate");
    }
}

}  // namespace
}  // namespace brenloch

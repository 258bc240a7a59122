/*
 * Knocks out the bundled player in a scene that cannot reload itself and expects one kind of
 * outcome: a logged error, with no exception.
 */
#include <gtest/gtest.h>

#include "platform/core/object/GameObject.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

// The bundled player alone, in a scene without a scene loader.
TEST(KnockOutReloadSceneTest, AKnockOutWithoutASceneLoaderIsSaidNotThrown) {
    test::EngineWorld world;
    test::BundledContent content;
    test::SaveStoreSandbox save;
    test::AuthoredScene({test::AuthoredScene::Player(1, 2)}).Load();
    world.Step();

    engine::GameObject::Find("Player")->GetComponent<Health>()->Die();
    // Runs half a second past the reload delay, because the missing loader is reported when the
    // reload is due and not at the knock-out.
    world.StepSeconds(PlayerBody::kReloadDelaySeconds + 0.5);

    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "no scene loader to reload it"));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace brenloch

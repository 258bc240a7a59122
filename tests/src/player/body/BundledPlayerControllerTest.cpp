/*
 * Loads the player check scene from the project's content folder, plays one animator state and
 * counts how often the dash end event comes back. The play request goes in through AnimatorRelay
 * and the event comes out through AnimationEventRelay, so the test covers the clip data and the
 * path between the two.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/World.h"
#include "platform/core/scene/SceneFileReader.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/body/AnimatorRelay.h"
#include "src/player/states/movement/DashState.h"
#include "tests/support/BundledContent.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/ProjectPaths.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

extern "C" void BrenlochRegisterTypes();

namespace brenloch {
namespace {

// The bundled player of the player check scene, loaded as the catalogue holds it.
TEST(BundledPlayerControllerTest, TheDashClipRaisesTheDashEndEventSoADashEnds) {
    // Before the world, which outlives the handler counting into it.
    int ends = 0;
    test::EngineWorld world;
    test::SaveStoreSandbox sandbox;
    test::BundledContent content;
    BrenlochRegisterTypes();
    std::ifstream file(test::SourceDir() / "content/scenes/PlayerCheck.scene.json");
    engine::SceneFileReader::Load(nlohmann::json::parse(file), "PlayerCheck.scene.json",
                                  {.sceneHandle = engine::World::Current().activeSceneHandle()});
    // Lets the loaded objects run their first frames before they are looked up and used.
    world.Step(2);
    const auto relay = engine::Object::FindObjectOfType<AnimatorRelay>();
    const auto events = engine::Object::FindObjectOfType<AnimationEventRelay>();
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(events, nullptr);
    // The handler is added before the state is played, so an event early in the clip is counted
    // too.
    events->event(DashState::kDashEndEvent).Add(test::CallbackOwner(), [&ends] { ++ends; });
    relay->PlayStateD();
    world.StepSeconds(1.0);
    // An exact count, so an event raised twice within the second fails as well.
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace brenloch

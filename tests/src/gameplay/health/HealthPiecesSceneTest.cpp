/*
 * Loads small authored scenes together with the bundled content and checks that components work
 * with fields read from scene data. One scene swaps two gate objects and back without an animator;
 * the other places a zone on the player and looks for a warning about its layer name. Both step
 * the world once after loading, before anything is checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/health/TimedSwap.h"
#include "tests/support/AuthoredScene.h"
#include "tests/support/BundledContent.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using test::AuthoredScene;

// A swap between a closed and an open gate, with no animator to play its swap-back.
TEST(TimedSwapSceneTest, WithoutAnAnimatorTheObjectsStillSwapBack) {
    test::EngineWorld world;
    test::BundledContent content;
    // The fields name other objects by their id, so the numbers 2 and 3 must match the two gates
    // below. The open gate starts inactive, which is the state the swap has to return to.
    AuthoredScene({
                      R"({"id": 1, "name": "Gate Switch",
            "components": [{"type": "BoxCollider", "fields": {"isTrigger": true}},
                           {"type": "TimedSwap", "fields": {"firstObject": {"object": 2}, "secondObject": {"object": 3},
                                                            "duration": 2}}]})",
                      R"({"id": 2, "name": "Closed Gate", "parent": 1})",
                      R"({"id": 3, "name": "Open Gate", "parent": 1, "active": false})",
                  })
        .Load();
    world.Step();
    const auto gateSwitch = engine::GameObject::Find("Gate Switch");
    // Both gates are looked up through their parent, which also reaches the inactive one.
    const engine::Ref<engine::GameObject> closed = &gateSwitch->transform().Find("Closed Gate")->gameObject();
    const engine::Ref<engine::GameObject> open = &gateSwitch->transform().Find("Open Gate")->gameObject();

    // What the player's touch does.
    gateSwitch->GetComponent<TimedSwap>()->Swap();
    // One second is half of the duration of 2, so the swapped state must still hold.
    world.StepSeconds(1.0);
    EXPECT_FALSE(closed->activeSelf());
    EXPECT_TRUE(open->activeSelf());

    // Waits out the remaining second of the duration, then the time of the swap back, and 0.1 s
    // more so that the check does not fall on the very frame of the change.
    world.StepSeconds(1.0 + TimedSwap::kSwapBackSeconds + 0.1);
    EXPECT_TRUE(closed->activeSelf());
    EXPECT_FALSE(open->activeSelf());
    // The absent animator must not be reported as a fault either.
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

// A knock-off zone on the bundled player, on the layer its default names.
TEST(KnockOffZoneSceneTest, TheBundledLayersHoldTheZonesLayerAndAMissingOneIsSaid) {
    // Each text is spliced into the fields of the zone. The empty one leaves layerName out, so the
    // default of the component applies; the other overrides it with a name that the layers do not
    // have.
    for (const char* layer : {"", R"(, "layerName": "Slippery")"}) {
        SCOPED_TRACE(layer);
        test::EngineWorld world;
        test::BundledContent content;
        test::SaveStoreSandbox save;
        AuthoredScene({
                          AuthoredScene::Player(1, 2),
                          R"({"id": 3, "name": "Knock Off", "components": [{"type": "KnockOffZone",
                "fields": {"player": {"object": 1, "component": "PlayerBody"})" +
                              std::string(layer) + "}}]}",
                      })
            .Load();
        world.Step();
        // An empty text means the default name, which must be found, so the warning is expected
        // only in the other case.
        const bool named = std::string(layer).empty();
        EXPECT_EQ(world.log().Contains(engine::LogLevel::Warning, "finds no layer named"), !named);
    }
}

}  // namespace
}  // namespace brenloch

/*
 * Checks the order in which a FadeTeleporter shows the curtain window, moves the player and raises
 * its event. The tests call the trigger handler directly, step the world and compare positions,
 * while the event's listener records in trace whether the player had arrived when it ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/messages/FadeTeleporter.h"
#include "tests/src/gameplay/messages/LevelHudFixture.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch {
namespace {

class FadeTeleporterTest : public test::messages::LevelHudFixture {
protected:
    FadeTeleporterTest() {
        curtain = test::window_scene::MakeWindow<UiWindow>(
            "CurtainWindow", [](UiWindow& made) { made.windowName = WindowManager::kCurtainWindowName; });
        MakeWindowManager({curtain});
        destination->transform().SetPosition({5.0f, 1.0f, 5.0f});
        teleporter = test::window_scene::MakeComponent<FadeTeleporter>(
            "Teleporter", [this](FadeTeleporter& made) { made.target = &destination->transform(); });
        teleporter->arrivedEvent.AddListener(brenloch::test::CallbackOwner(), [this] {
            // The positions are compared when the event fires, not when the listener is added.
            // Each call appends a word, so an exact match on trace also proves there was a single
            // call.
            trace += player->transform().position() == destination->transform().position()
                         ? "arrived-there "
                         : "arrived-before ";
        });
    }

    engine::Ref<UiWindow> curtain;
    engine::Ref<engine::GameObject> destination = engine::GameObject::Create("Destination");
    engine::Ref<FadeTeleporter> teleporter;
    std::string trace;
};

TEST_F(FadeTeleporterTest, BehindTheCurtainThePlayerMovesAndAZeroDelayEventComesFirst) {
    teleporter->OnTriggerEnter(PlayerCollider());
    EXPECT_TRUE(curtain->isOpen);
    world.Step(2);
    EXPECT_EQ(trace, "arrived-before ");
    // The move falls between about 1.3 s and 1.6 s after the trigger, well after the event without
    // delay.
    world.StepSeconds(1.3);
    EXPECT_NE(player->transform().position(), destination->transform().position());
    world.StepSeconds(0.3);
    EXPECT_EQ(player->transform().position(), destination->transform().position());
    EXPECT_FALSE(curtain->isOpen);
}

TEST_F(FadeTeleporterTest, ALaterEventFindsThePlayerArrived) {
    // 2 s is later than the move, which the test above sees done by about 1.6 s, so the listener
    // now finds the player in place.
    teleporter->eventDelay = 2.0f;
    teleporter->OnTriggerEnter(PlayerCollider());
    world.StepSeconds(2.1);
    EXPECT_EQ(trace, "arrived-there ");
}

}  // namespace
}  // namespace brenloch

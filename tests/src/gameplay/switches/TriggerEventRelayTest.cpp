/*
 * Checks two trigger components that sit on the same box: a relay that reports entry and exit of
 * colliders with one tag, and an event that fires when the player enters. Both append to one list
 * of names, so comparing that list shows which component fired, in what order and how often.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/switches/PlayerTriggerEvent.h"
#include "src/gameplay/switches/TriggerEventRelay.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using test::kFarAway;
using test::MakeTriggerVisitor;

// A relay for "Crate" and a player-entry event on one trigger around the player's spot.
class TriggerEventRelayTest : public test::PlayerFixture {
protected:
    TriggerEventRelayTest() {
        // The player goes away before the trigger is made, so that no entry is recorded until a
        // test asks for one.
        player->transform().SetPosition(kFarAway);
        Wake();
        auto trigger = test::MakeTriggerBox("Trigger", {0.0f, 1.0f, 0.0f});
        relay = trigger->AddComponent<TriggerEventRelay>();
        relay->tag = "Crate";
        relay->enterEvent.AddListener(brenloch::test::CallbackOwner(), [this] { events.push_back("enter"); });
        relay->exitEvent.AddListener(brenloch::test::CallbackOwner(), [this] { events.push_back("exit"); });
        trigger->AddComponent<PlayerTriggerEvent>()->enteredEvent.AddListener(
            brenloch::test::CallbackOwner(), [this] { events.push_back("player"); });
        world.Step();
    }
    // Makes one complete pass through the trigger, with two steps after each move so that the
    // entry is delivered before the exit begins.
    void Visit(engine::GameObject& object) {
        object.transform().SetPosition({0.0f, 1.0f, 0.0f});
        world.Step(2);
        object.transform().SetPosition(kFarAway);
        world.Step(2);
    }

    engine::Ref<TriggerEventRelay> relay;
    std::vector<std::string> events;
};

TEST_F(TriggerEventRelayTest, ColliderWithTheTagRaisesEnterThenExit) {
    Visit(*MakeTriggerVisitor("Crate", "Crate", kFarAway));
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(TriggerEventRelayTest, OtherTagsRaiseNothing) {
    Visit(*MakeTriggerVisitor("Barrel", "Barrel", kFarAway));
    EXPECT_TRUE(events.empty());
}

TEST_F(TriggerEventRelayTest, EveryEntryOfThePlayerRaisesThePlayerEventAndOthersDoNot) {
    // A kinematic body is not moved by gravity or forces, so the player stays where Visit puts it.
    rigidbody->SetIsKinematic(true);
    Visit(*player);
    Visit(*player);
    // This visitor has the "Player" tag but is not the player object, so the tag alone must not
    // raise the event.
    Visit(*MakeTriggerVisitor("Npc", "Player", kFarAway));
    EXPECT_EQ(events, (std::vector<std::string>{"player", "player"}));
}

}  // namespace
}  // namespace brenloch

/*
 * Moves tagged visitors in and out of a heal spot and reads their health afterwards. The fixture
 * sets up the spot and a hurt visitor waiting far away, and Visit makes one complete entry and
 * exit. The tests then vary the switches of the spot, the tags, and where the health sits in the
 * visitor.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "src/gameplay/health/HealTrigger.h"
#include "src/level/health/Health.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

using test::kFarAway;

// A heal spot of 3 for "Player" at the origin, and a visitor whose health (maximum 10) is down to 2.
class HealTriggerTest : public testing::Test {
protected:
    HealTriggerTest() {
        heal = test::MakeTriggerBox("Spot", engine::Vector3::zero())->AddComponent<HealTrigger>();
        heal->tags = {"Crate", "Player"};
        heal->amount = 3;
        visitor = test::MakeTriggerVisitor("Visitor", "Player", kFarAway);
        health = visitor->AddComponent<Health>();
        health->maximum = 10;
        world.Step();
        // Comes after the step because a health starts at its maximum; the visitor is hurt only
        // once that has happened.
        health->SetCurrent(2);
    }
    // Leaving is part of the visit: a visitor that stayed inside would not enter again on the next
    // call. The steps after each move let the physics notice the change.
    void Visit() {
        visitor->transform().SetPosition(engine::Vector3::zero());
        world.Step(2);
        visitor->transform().SetPosition(kFarAway);
        world.Step(2);
    }

    test::EngineWorld world{0.02};
    engine::Ref<HealTrigger> heal;
    engine::Ref<engine::GameObject> visitor;
    engine::Ref<Health> health;
};

// Two entries give 2 + 3 + 3 = 8, which stays below the maximum of 10, so the limit hides nothing.
TEST_F(HealTriggerTest, EveryEntryOfATaggedObjectHeals) {
    Visit();
    Visit();
    EXPECT_EQ(health->current(), 8);
}

// The first entry gives 2 + 3 = 5 and the second gives nothing. Enable allows one more, to 8. A
// heal after Disable would show as a value above 8.
TEST_F(HealTriggerTest, OnceHealsOnlyTheFirstEntryUntilEnabledAgain) {
    heal->once = true;
    Visit();
    Visit();
    EXPECT_EQ(health->current(), 5);
    heal->Enable();
    Visit();
    EXPECT_EQ(health->current(), 8);
    heal->Disable();
    Visit();
    EXPECT_EQ(health->current(), 8);
}

TEST_F(HealTriggerTest, TheHealthOfAnActiveChildIsHealedAndOtherTagsAreNot) {
    auto carrier = test::MakeTriggerVisitor("Carrier", "Crate", kFarAway);
    auto hidden = engine::GameObject::Create("Hidden");
    hidden->transform().SetParent(&carrier->transform());
    // The inactive child is attached first, so a search that ignored activity would meet its
    // health before the right one.
    hidden->SetActive(false);
    hidden->AddComponent<Health>()->maximum = 10;
    auto shown = engine::GameObject::Create("Shown");
    shown->transform().SetParent(&carrier->transform());
    auto childHealth = shown->AddComponent<Health>();
    childHealth->maximum = 10;
    visitor->SetTag("Enemy");
    world.Step();
    childHealth->SetCurrent(1);
    // The carrier waits inside while Visit brings in the other visitor, so the same steps test
    // both: 1 + 3 = 4 for the child, and still 2 for the tag that is not listed.
    carrier->transform().SetPosition(engine::Vector3::zero());
    Visit();

    EXPECT_EQ(childHealth->current(), 4);
    EXPECT_EQ(health->current(), 2);
}

TEST_F(HealTriggerTest, DestroyAfterUseRemovesTheSpotAtTheEndOfTheFrameWithoutAnAudioManager) {
    heal->destroyAfterUse = true;
    heal->sound = "Heal";
    Visit();
    EXPECT_EQ(heal, nullptr);
    EXPECT_EQ(health->current(), 5);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace brenloch

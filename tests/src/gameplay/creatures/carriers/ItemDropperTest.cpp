/*
 * Tests when an ItemDropper becomes due and what it does once its state runs. The countdown tests
 * hurt the player and watch the due flag, with no selector on the dropper. The delivery tests mark
 * the dropper as due directly and add a StateSelector, which makes it the current state, so they
 * need no countdown.
 */
#include <gtest/gtest.h>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/creatures/carriers/ItemDropper.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/src/gameplay/creatures/CreatureRig.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;
using engine::Vector3;

// A dropper floating at the centre of its drop circle, carrying "Gift" prefabs; the player has 10 hit points.
// Frames of 0.02 s.
class ItemDropperTest : public testing::Test {
protected:
    // The player object is never activated by this fixture; its current health and the shared
    // PlayerBody instance are set by hand instead.
    ItemDropperTest() {
        auto player = GameObject::Create("Player");
        player->SetActive(false);
        player_ = player->AddComponent<PlayerBody>();
        player_->health = player->AddComponent<Health>();
        player_->health->maximum = 10;
        player_->health->SetCurrent(10);
        PlayerBody::SetInstance(player_);
        gift_->SetActive(false);

        rig_.mover->SetSpeed(4.0f);
        dropper_ = dropperObject_->AddComponent<ItemDropper>();
        dropper_->body = rig_.body;
        dropper_->spawnPoint = &GameObject::Create("Hand")->transform();
        dropper_->item = gift_;
        // The centre, like the dropper, is left at the origin, so a drop offset can be compared
        // directly with the dropper's position.
        dropper_->centre = &GameObject::Create("Centre")->transform();
    }

    // The time is absolute on the engine's clock, not a duration. A moment already past runs no
    // frame, and the last step may overshoot by up to a frame.
    void StepTo(double seconds) {
        while (engine::Time::time() < seconds)
            world_.Step();
    }

    // The world is declared first so that it exists before the initialisers below create objects
    // in it; the rig must likewise precede the reference taken from it.
    test::EngineWorld world_{0.02};
    test::SaveStoreSandbox sandbox_;
    Ref<GameObject> gift_ = GameObject::Create("Gift");
    test::CreatureRig rig_{"Dropper"};
    Ref<GameObject> dropperObject_ = rig_.object;
    Ref<PlayerBody> player_;
    Ref<ItemDropper> dropper_;
};

// The parameter interface is mixed in here and not in the base, so only the countdown test is
// repeated for each seed.
class ItemDropperCountdownTest : public ItemDropperTest, public testing::WithParamInterface<int> {};

TEST_P(ItemDropperCountdownTest,
       EachHurtRestartsTheCountdownSoTheItemIsDueTenToFiftyNineSecondsAfterTheLast) {
    // A fixed seed makes the random countdown the same on each run.
    engine::Random::InitState(GetParam());
    world_.Step();
    const double firstHurt = engine::Time::time();
    player_->health->TakeDamage(1, nullptr);
    StepTo(firstHurt + 30.0);
    EXPECT_FALSE(dropper_->due());
    player_->health->TakeDamage(1, nullptr);
    // The limit of 100 s ends the loop if the item never comes due, and the upper bound below then
    // fails.
    while (!dropper_->due() && engine::Time::time() < firstHurt + 100.0)
        world_.Step();
    const double dueAfter = engine::Time::time() - firstHurt;
    // Time is counted from the first hurt, while the second comes 30 s later: 10 to 59 s after
    // that one is 40 to 89 s here. The extra 0.2 s leaves room for whole frames.
    EXPECT_GE(dueAfter, 40.0);
    EXPECT_LE(dueAfter, 89.2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ItemDropperCountdownTest, testing::Values(1, 2, 3));

TEST_F(ItemDropperTest, WithoutAPlayerHealthAtStartItLogsOnceAndNeverCountsDown) {
    const struct {
        const char* what;
        bool withPlayer;
    } cases[] = {{"no player body", false}, {"no player health", true}};
    // The fixture's own dropper gets its first frame while its player is in place, so the errors
    // counted later belong to the lonely one.
    world_.Step();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        world_.log().Clear();
        auto object = GameObject::Create("Lonely dropper");
        // The object stays inactive until its body and the player instance are set, so the dropper
        // starts with the case fully prepared.
        object->SetActive(false);
        auto lonely = object->AddComponent<ItemDropper>();
        lonely->body = dropper_->body;
        if (c.withPlayer) {
            auto bare = GameObject::Create("Bare player");
            bare->SetActive(false);
            PlayerBody::SetInstance(bare->AddComponent<PlayerBody>());
        } else {
            PlayerBody::SetInstance(nullptr);
        }
        object->SetActive(true);
        world_.Step();
        player_->health->TakeDamage(1, nullptr);
        // This is longer than the longest countdown of 59 s, so a countdown started by the hurt
        // would have ended by now.
        world_.StepSeconds(61.0);
        EXPECT_FALSE(lonely->due());
        // The log was cleared for this case, and a count of one after 61 s shows that the error is
        // not repeated with each frame.
        EXPECT_EQ(world_.log().Count(LogLevel::Error), 1u);
    }
}

TEST_F(ItemDropperTest, ArrivingWithinTheGuardDropsTheItemThenKeepsTurningWithoutEnding) {
    // The dropper stands at the centre, so its drop point is only 0.08 away and it arrives almost
    // as soon as it sets off.
    dropper_->radius = 0.08f;
    dropperObject_->transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
    auto selector = dropperObject_->AddComponent<StateSelector>();
    world_.Step();
    dropper_->MarkDue();
    world_.Step(2);
    ASSERT_EQ(selector->current(), dropper_);
    EXPECT_EQ(dropper_->carriedItem(), nullptr) << "dropped at once: it was already there";
    world_.StepSeconds(3.0);
    EXPECT_EQ(selector->current(), dropper_)
        << "the drop fell inside the guard, and without an item it never ends";
    Vector3 towards = dropper_->dropOffset();
    // Height is dropped so that only the heading is compared; a dot product above 0.99 means
    // within about 8 degrees.
    towards.y = 0.0f;
    EXPECT_GT(Vector3::Dot(dropperObject_->transform().forward(), towards.normalized()), 0.99f)
        << "it kept turning toward its drop point";
}

TEST_F(ItemDropperTest, CarriesTheItemToTheCircleDropsItThereAndEnds) {
    dropper_->radius = 3.0f;
    auto selector = dropperObject_->AddComponent<StateSelector>();
    world_.Step();
    dropper_->MarkDue();
    world_.Step();
    ASSERT_EQ(selector->current(), dropper_);
    ASSERT_NE(dropper_->carriedItem(), nullptr);
    // A reference of its own is kept because carriedItem() turns null at the drop, and the gift's
    // parent is still to be checked.
    const Ref<GameObject> gift = dropper_->carriedItem();
    EXPECT_EQ(gift->transform().parent(), dropper_->spawnPoint.get());
    // At speed 4 a distance of 3 takes 0.75 s, so 4 s leave ample time for the flight, the drop
    // and the end of the state.
    world_.StepSeconds(4.0);
    EXPECT_EQ(dropper_->carriedItem(), nullptr);
    EXPECT_EQ(gift->transform().parent(), nullptr);
    // Here the state does end, unlike after a drop inside the guard.
    EXPECT_EQ(selector->current(), nullptr);
    EXPECT_NEAR((dropperObject_->transform().position() - dropper_->dropOffset()).magnitude(), 0.0f, 0.11f);
}

}  // namespace
}  // namespace brenloch

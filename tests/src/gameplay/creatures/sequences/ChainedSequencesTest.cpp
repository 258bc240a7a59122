/*
 * Plays a boss's chain of summon, display and spawn steps through a real state selector, together
 * with the defeat that cuts the chain short. Each step is a selectable state that is open or
 * locked; on ending, a step with a next state locks itself and unlocks that one, and the selector
 * then switches over. The fixture wires the steps on an inactive boss and opens just the first, so
 * a test changes the links or locks, activates the boss and then steps the clock. Checks are made
 * at chosen times, which makes them depend on the durations of the steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/object/World.h"
#include "src/gameplay/creatures/sequences/DefeatSequence.h"
#include "src/gameplay/creatures/sequences/DisplaySequence.h"
#include "src/gameplay/creatures/sequences/SpawnSequence.h"
#include "src/gameplay/creatures/sequences/SummonSequence.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/framework/StateSelector.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/VectorExpectations.h"
#include "tests/support/foundation/SaveStoreSandbox.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

// A defeat that outranks the chained steps, as a boss prefab sets it.
class RankedDefeatSequence : public DefeatSequence {
public:
    // Set above the chained steps so that the selector prefers the defeat once it can be entered,
    // whichever step is running.
    RankedDefeatSequence() { SetPriority(5); }
};

Ref<Transform> ChainedSequencesPoint(const char* name, const Vector3& position) {
    auto point = GameObject::Create(name);
    point->transform().SetPosition(position);
    return &point->transform();
}

// A boss that summons, displays and spawns in that order, driven by a real selector on 0.1 s frames.
class ChainedSequencesTest : public testing::Test {
protected:
    ChainedSequencesTest() {
        auto player = GameObject::Create("Player");
        // The player stays inactive, so its component is registered as the instance by hand
        // instead of relying on waking up.
        player->SetActive(false);
        player->transform().SetPosition({0, 0, 30});
        PlayerBody::SetInstance(player->AddComponent<PlayerBody>());
        stone_->SetActive(false);
        stone_->AddComponent<engine::Animator>();
        // Inactive until a test activates it, so that none of the components below wakes before
        // its references are set.
        boss_->SetActive(false);
        health_ = boss_->AddComponent<Health>();
        health_->maximum = 3;
        summon_ = boss_->AddComponent<SummonSequence>();
        summon_->health = health_;
        summon_->item = stone_->GetComponent<engine::Animator>();
        summon_->destination = ChainedSequencesPoint("Summon spot", {0, 5, 0});
        summon_->spinner = ChainedSequencesPoint("Spinner", {});
        AddAnchors(6);
        display_ = boss_->AddComponent<DisplaySequence>();
        display_->health = health_;
        display_->destination = ChainedSequencesPoint("Display spot", {5, 5, 0});
        display_->turnSpeed = 2.0f;
        display_->firstObject = GameObject::Create("First");
        display_->secondObject = GameObject::Create("Second");
        display_->firstObject->SetActive(false);
        display_->secondObject->SetActive(false);
        // The display and the spawn start locked, which leaves the summon as the first step to
        // run. They open when the step before them hands over, or when a test unlocks them.
        display_->SetUnlocked(false);
        spawn_ = boss_->AddComponent<SpawnSequence>();
        spawn_->health = health_;
        spawn_->destination = ChainedSequencesPoint("Spawn spot", {10, 5, 0});
        spawn_->spawnPoint = ChainedSequencesPoint("Spawn point", {10, 0, 0});
        spawn_->prefab = minion_;
        minion_->SetActive(false);
        spawn_->count = 2;
        spawn_->interval = 0.5f;
        spawn_->SetUnlocked(false);
        defeat_ = boss_->AddComponent<RankedDefeatSequence>();
        defeat_->health = health_;
        defeat_->destination = ChainedSequencesPoint("Defeat spot", {0, 1, -5});
        defeat_->marker = ChainedSequencesPoint("Marker", {});
        // Starts at nothing because the defeat grows the marker to full size and later shrinks it
        // again, which the tests read from its scale.
        defeat_->marker->SetLocalScale(Vector3::zero());
        defeat_->Finished.Add(brenloch::test::CallbackOwner(), [this] { ++finished_; });
        selector_ = boss_->AddComponent<StateSelector>();
    }

    void AddAnchors(int count) {
        // Clearing first lets a test replace the six anchors of the constructor, as the one with
        // five does.
        summon_->anchors.clear();
        for (int i = 0; i < count; ++i)
            summon_->anchors.push_back(ChainedSequencesPoint("Anchor", {static_cast<float>(i) * 3, 0, 10}));
    }
    // Links the steps, leaving the spawn without a next state. It is kept out of the constructor
    // so that a test can also run a step that has nothing to hand over to.
    void Chain() {
        summon_->nextState = display_;
        display_->nextState = spawn_;
    }
    // Counts what hangs under the anchors in the scene, so the number falls when the summoned
    // items are removed.
    std::size_t AnchorChildren() const {
        std::size_t children = 0;
        for (const Ref<Transform>& anchor : summon_->anchors)
            children += static_cast<std::size_t>(anchor->childCount());
        return children;
    }
    std::size_t Minions() const {
        // Clones carry the prefab's name with "(Clone)" added, so the prefab itself, which is also
        // in the world, is not counted.
        return static_cast<std::size_t>(
            std::ranges::count_if(engine::World::Current().GameObjects(),
                                  [](GameObject* o) { return o->name() == "Minion(Clone)"; }));
    }
    bool Current(const Ref<SelectableState>& state) const { return selector_->current() == state; }
    // Steps frames until the game clock reads at least `seconds`.
    void StepTo(double seconds) {
        // The time is absolute on the game clock, unlike StepSeconds, which counts from now; a
        // time that has already passed takes no step.
        while (engine::Time::time() < seconds)
            world_.Step();
    }

    // Declared first so that the world is there before the objects below are created in it, and is
    // destroyed after them.
    test::EngineWorld world_{0.1};
    test::SaveStoreSandbox sandbox_;
    Ref<GameObject> boss_ = GameObject::Create("Boss");
    Ref<GameObject> stone_ = GameObject::Create("Stone");
    Ref<GameObject> minion_ = GameObject::Create("Minion");
    Ref<Health> health_;
    Ref<SummonSequence> summon_;
    Ref<DisplaySequence> display_;
    Ref<SpawnSequence> spawn_;
    Ref<RankedDefeatSequence> defeat_;
    Ref<StateSelector> selector_;
    int finished_ = 0;
};

TEST_F(ChainedSequencesTest, SummonThenDisplayThenSpawnHandOverThroughTheSelector) {
    Chain();
    boss_->SetActive(true);
    world_.Step();
    ASSERT_TRUE(Current(summon_));
    StepTo(2.4);
    test::ExpectNear(boss_->transform().position(), {0, 5, 0}, 1e-4f);
    EXPECT_EQ(summon_->summoned().size(), 6u);
    EXPECT_EQ(AnchorChildren(), 6u) << "one item under each anchor";
    StepTo(3.5);
    for (const Ref<engine::Animator>& item : summon_->summoned())
        EXPECT_NEAR(item->transform().localPosition().y, 0.0f, 1e-4f) << "risen out of the ground";
    StepTo(7.7);
    // 3 s at 100 degrees a second make 300; a frame of 0.1 s turns 10 degrees, so the tolerance of
    // 12 allows for one frame more or less.
    EXPECT_NEAR(summon_->spinner->localEulerAngles().y, 300.0f, 12.0f) << "3 s at 100 degrees a second";
    EXPECT_TRUE(Current(display_));
    EXPECT_FALSE(summon_->unlocked());
    EXPECT_TRUE(display_->unlocked());
    StepTo(8.8);
    EXPECT_EQ(AnchorChildren(), 0u) << "the items sank away and were removed";

    StepTo(12.0);
    EXPECT_TRUE(display_->firstObject->activeSelf());
    EXPECT_FALSE(display_->secondObject->activeSelf());
    StepTo(17.0);
    EXPECT_FALSE(display_->firstObject->activeSelf());
    EXPECT_TRUE(display_->secondObject->activeSelf());
    StepTo(20.0);
    EXPECT_FALSE(display_->secondObject->activeSelf());
    EXPECT_TRUE(Current(spawn_));

    // The exact frame of the first spawn is not fixed here, so the loop finds it and the interval
    // is measured from there. The limit of 22 s ends the loop if nothing spawns.
    while (Minions() < 1 && engine::Time::time() < 22.0)
        world_.Step();
    const double firstSpawn = engine::Time::time();
    while (Minions() < 2 && engine::Time::time() < 22.0)
        world_.Step();
    // The clock moves in steps of 0.1 s, so the measured interval may be off by one frame.
    EXPECT_NEAR(engine::Time::time() - firstSpawn, 0.5, 0.11) << "one every interval";
    StepTo(23.0);
    EXPECT_EQ(Minions(), 2u);
    EXPECT_EQ(spawn_->spawnedCount(), 2);
    // Spawns seen by the loops came no later than about 22 s, so a lifetime of 5 s has run out for
    // both by now.
    StepTo(27.0);
    EXPECT_EQ(Minions(), 0u) << "each spawned object goes after 5 s";
    EXPECT_TRUE(Current(spawn_)) << "the last step has no next state and stays";
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ChainedSequencesTest, AStepWithoutANextStateStaysCurrentAndUnlocked) {
    // Swapping the locks before the boss wakes makes the display the first state to be chosen.
    // Chain is not called, so the display has no next state.
    summon_->SetUnlocked(false);
    display_->SetUnlocked(true);
    boss_->SetActive(true);
    world_.StepSeconds(14.0);
    EXPECT_FALSE(display_->secondObject->activeSelf()) << "the display is over";
    EXPECT_TRUE(Current(display_));
    EXPECT_TRUE(display_->unlocked());
}

TEST_F(ChainedSequencesTest, FiveAnchorsSummonFiveItemsAndTheChainGoesOn) {
    AddAnchors(5);
    Chain();
    boss_->SetActive(true);
    world_.StepSeconds(2.5);
    EXPECT_EQ(summon_->summoned().size(), 5u);
    EXPECT_EQ(AnchorChildren(), 5u);
    // 8.5 s in total, past the point where the summon has handed over to the display.
    world_.StepSeconds(6.0);
    EXPECT_TRUE(Current(display_));
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

TEST_F(ChainedSequencesTest, DeathStopsTheChainAndLetsTheDefeatPlayOut) {
    Chain();
    boss_->SetActive(true);
    world_.StepSeconds(1.0);
    health_->Die();
    // The selector chooses again during a step, so the defeat takes over in the frame after the
    // death and not inside Die.
    world_.Step();
    ASSERT_TRUE(Current(defeat_));
    EXPECT_TRUE(health_->isInvulnerable());
    // Enough time for the move to the defeat spot, where the marker is placed as well.
    world_.StepSeconds(0.35);
    test::ExpectNear(boss_->transform().position(), {0, 1, -5}, 1e-4f);
    test::ExpectNear(defeat_->marker->position(), {0, 1, -5}, 1e-4f);
    world_.StepSeconds(1.1);
    test::ExpectNear(defeat_->marker->localScale(), Vector3::one(), 1e-4f);
    // The marker is fully grown but the sequence is not over, so the finished callback must not
    // have run yet.
    EXPECT_EQ(finished_, 0);
    world_.StepSeconds(4.5);
    // The boss has sunk 7 m from the defeat spot at y = 1.
    EXPECT_NEAR(boss_->transform().position().y, -6.0f, 1e-4f);
    test::ExpectNear(defeat_->marker->localScale(), Vector3::zero(), 1e-4f);
    EXPECT_EQ(finished_, 1);
    EXPECT_TRUE(Current(defeat_)) << "the defeat never ends itself";
    // The display must stay closed after the death, although the chain still links to it.
    EXPECT_FALSE(display_->CanEnter());
}

TEST_F(ChainedSequencesTest, ADefeatDestroyedWhileItsMarkerGrowsGoesNoFurther) {
    Chain();
    boss_->SetActive(true);
    world_.StepSeconds(1.0);
    health_->Die();
    world_.Step();
    world_.StepSeconds(0.6);
    // Copied before the defeat is destroyed, because the marker could no longer be reached through
    // it afterwards.
    const Ref<engine::Transform> marker = defeat_->marker;
    engine::Object::Destroy(defeat_);
    // Longer than the time the previous test needs from the takeover to the finish, so a sink or a
    // callback that was still to come would show up here.
    world_.StepSeconds(6.0);
    // The growth that had already begun runs to its end; what the sequence would have started
    // after it, the sink and the finished callback, must not happen.
    test::ExpectNear(marker->localScale(), Vector3::one(), 1e-4f);
    EXPECT_NEAR(boss_->transform().position().y, 1.0f, 1e-4f) << "no sink after the sequence was gone";
    EXPECT_EQ(finished_, 0);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Exception), 0u);
}

}  // namespace
}  // namespace brenloch

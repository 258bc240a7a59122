/*
 * Runs a boss that hops to an anchor, throws an urn at each hop, rests, and makes a final move
 * once the urns are broken, and checks when damage to it counts. The fixture prepares a breakable
 * urn as prefab and an inactive boss; a test adjusts the sequence, calls Start and steps to fixed
 * times. Breaking the urns means killing their healths, after which the boss can be hurt and a hit
 * either hands over to the next state or restarts the hops. Two counters fed by the sequence's
 * events record how often it started and was cleared.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "src/gameplay/GameplayTypes.h"
#include "src/gameplay/creatures/sequences/HopSpawnSequence.h"
#include "src/gameplay/creatures/sequences/SpawnSequence.h"
#include "src/gameplay/props/BreakableProp.h"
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
using engine::Vector3;

// A hopping boss at the origin that hops three times to (10, 0, 0) at 10 m/s, throwing an urn each time,
// rests at (0, 0, -10) and, once the urns are broken, goes to (0, 0, -30) at 30 m/s. Frames of 0.05 s.
class HopSpawnSequenceTest : public testing::Test {
protected:
    HopSpawnSequenceTest() {
        auto player = GameObject::Create("Player");
        player->SetActive(false);
        player->transform().SetPosition({0, 0, 20});
        PlayerBody::SetInstance(player->AddComponent<PlayerBody>());
        RegisterGameplayTypes();
        // Inactive while its health and prop are linked, then activated again as the finished
        // prefab; y = -50 keeps it far away from the positions the tests check.
        urn_->SetActive(false);
        urn_->transform().SetPosition({0, -50, 0});
        auto urnHealth = urn_->AddComponent<Health>();
        urnHealth->maximum = 1;
        urn_->AddComponent<BreakableProp>()->health = urnHealth;
        urn_->SetActive(true);

        // Stays inactive past the constructor; Start wakes the boss after the test has made its
        // own settings.
        boss_->SetActive(false);
        health_ = boss_->AddComponent<Health>();
        health_->maximum = 5;
        hop_ = boss_->AddComponent<HopSpawnSequence>();
        hop_->health = health_;
        hop_->itemPrefabs = {urn_};
        hop_->spawnPoint = Point({0, 2, 0});
        // With a single anchor the three hops share one landing point, so the place where an item
        // lands is known in advance.
        hop_->anchors = {Point({10, 0, 0})};
        hop_->restPoint = Point({0, 0, -10});
        hop_->finalDestination = Point({0, 0, -30});
        hop_->hopCount = 3;
        hop_->hopSpeed = 10.0f;
        hop_->clearedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++cleared_; });
        hop_->startedEvent.AddListener(brenloch::test::CallbackOwner(), [this] { ++started_; });
    }

    static Ref<engine::Transform> Point(const Vector3& position) {
        auto point = GameObject::Create("Point");
        point->transform().SetPosition(position);
        return &point->transform();
    }
    void StepTo(double seconds) {
        while (engine::Time::time() < seconds)
            world_.Step();
    }
    // To be called after a test has set the options and the next state, because the boss wakes
    // here with whatever is set.
    void Start() {
        selector_ = boss_->AddComponent<StateSelector>();
        boss_->SetActive(true);
    }
    // The healths of the thrown items, in throwing order (the list itself shrinks as they break).
    std::vector<Ref<Health>> ItemHealths() const {
        std::vector<Ref<Health>> healths;
        for (const Ref<GameObject>& item : hop_->thrownItems())
            healths.push_back(item->GetComponent<Health>());
        return healths;
    }

    test::EngineWorld world_{0.05};
    test::SaveStoreSandbox sandbox_;
    Ref<GameObject> urn_ = GameObject::Create("Urn");
    Ref<GameObject> boss_ = GameObject::Create("Boss");
    Ref<Health> health_;
    Ref<HopSpawnSequence> hop_;
    Ref<StateSelector> selector_;
    int cleared_ = 0;
    int started_ = 0;
};

TEST_F(HopSpawnSequenceTest, TheLastOfThreeItemsReturnsOntoTheCreatureAndTheFinalMoveWaitsASecond) {
    hop_->lastItemReturns = true;
    Start();
    StepTo(2.0);
    EXPECT_EQ(started_, 1);
    EXPECT_TRUE(health_->isInvulnerable());
    StepTo(9.0);
    ASSERT_EQ(hop_->thrownItems().size(), 3u);
    EXPECT_EQ(hop_->aliveCount(), 3);
    EXPECT_TRUE(hop_->ready());
    // Thrown to the hop point.
    test::ExpectNear(hop_->thrownItems()[0]->transform().position(), {10, 0, 0}, 1e-4f);
    // Resting.
    test::ExpectNear(boss_->transform().position(), {0, 0, -10}, 1e-4f);

    // Taken before the first death, since thrownItems gets shorter as items break and its indices
    // would shift.
    const std::vector<Ref<Health>> items = ItemHealths();
    items[0]->Die();
    items[1]->Die();
    // Read while the third item is still alive and the other two are dead: its jump must already
    // point at (0, 0, -10), where the boss rests.
    BreakableProp& lastProp = *items[2]->GetComponent<BreakableProp>();
    test::ExpectNear(lastProp.jumpTarget, {0, 0, -10}, 1e-4f);
    EXPECT_FLOAT_EQ(lastProp.jumpDuration, 1.0f);
    EXPECT_FLOAT_EQ(lastProp.jumpPower, 2.0f);

    const double lastDeath = engine::Time::time();
    items[2]->Die();
    // Still inside the wait of 1 s, so the boss must not have left its resting place.
    StepTo(lastDeath + 0.9);
    // The final move waits 1 s.
    test::ExpectNear(boss_->transform().position(), {0, 0, -10}, 1e-4f);
    // After the wait, the 20 m from z -10 to -30 take 0.67 s at 30 m/s, so the boss arrives about
    // 1.67 s after the last death.
    StepTo(lastDeath + 1.8);
    test::ExpectNear(boss_->transform().position(), {0, 0, -30}, 1e-4f);
    EXPECT_EQ(cleared_, 1);
    EXPECT_FALSE(health_->isInvulnerable());
}

TEST_F(HopSpawnSequenceTest, DamageCountsOnlyOnceTheHopsAreDoneAndThenHandsOver) {
    // Added and locked before Start, so the selector cannot pick it until the hops unlock it.
    auto next = boss_->AddComponent<SpawnSequence>();
    next->health = health_;
    next->SetUnlocked(false);
    hop_->nextState = next;
    Start();
    StepTo(2.0);
    // Lifts the protection by hand so that the hit lands while the hops are still going on. What
    // is tested is that the sequence itself ignores such damage, not that the health blocks it.
    health_->SetInvulnerable(false);
    health_->TakeDamage(1, nullptr);
    world_.Step();
    EXPECT_EQ(selector_->current(), hop_) << "not ready yet";
    StepTo(9.0);
    for (const Ref<Health>& item : ItemHealths())
        item->Die();
    StepTo(10.0);
    // A protected health would leave the next hit without effect, so the test stops here if the
    // protection has not been lifted. With a maximum of 5, the boss survives both hits of 1.
    ASSERT_FALSE(health_->isInvulnerable());
    health_->TakeDamage(1, nullptr);
    world_.Step();
    EXPECT_FALSE(hop_->unlocked());
    EXPECT_TRUE(next->unlocked());
    EXPECT_EQ(selector_->current(), next);
}

// Without a next state, a hit once the hops are done and their items broken starts the hops again; so
// it does after the boss was disabled and enabled, which must not lose its damage handler.
class HopSpawnRestartTest : public HopSpawnSequenceTest, public testing::WithParamInterface<bool> {};

TEST_P(HopSpawnRestartTest, WithoutANextStateDamageAfterTheHopsStartsThemAgain) {
    Start();
    if (GetParam()) {
        // Switched off and on right after the start, before the first step, so the whole run of
        // hops follows the toggle.
        hop_->SetEnabled(false);
        hop_->SetEnabled(true);
    }
    StepTo(9.0);
    for (const Ref<Health>& item : ItemHealths())
        item->Die();
    StepTo(10.0);
    health_->TakeDamage(1, nullptr);
    world_.Step();
    // One start from the first entry and one from the hit; the selector stays on the same state
    // throughout the restart.
    EXPECT_EQ(started_, 2);
    EXPECT_EQ(selector_->current(), hop_);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 0u);
}

// Bool supplies false and true, so the test runs once without the toggle and once with it.
INSTANTIATE_TEST_SUITE_P(EnabledThroughoutOrToggled, HopSpawnRestartTest, testing::Bool());

}  // namespace
}  // namespace brenloch

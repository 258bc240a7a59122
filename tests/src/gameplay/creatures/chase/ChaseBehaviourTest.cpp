/*
 * Drives the chase, strike and shooter behaviours through simulated frames and checks when they
 * find a target, attack, show their effect, fire and give up. The usual path is that the fixture
 * builds a player and a creature, ReadyUp prepares the creature, and a world step lets it search
 * and pick its state, which the test then reads. Attack timing is measured by collecting the times
 * at which an animator trigger was set and comparing them with the time of the frame in which the
 * target came into range. Parts such as the muzzle, sight mask and effect object are assigned
 * before the first step that needs them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/physics/colliders/CapsuleCollider.h"
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"
#include "src/gameplay/creatures/chase/ShooterChaseBehaviour.h"
#include "src/gameplay/creatures/chase/StrikeChaseBehaviour.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/gadgets/ExpiringSpinner.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"
#include "tests/src/gameplay/creatures/ChaseFixture.h"
#include "tests/support/SoundListener.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

using ChaseBehaviourTest = test::ChaseFixture;

// Carried by the projectile template and by the copies made from it, so a tag search counts both.
constexpr const char* kChaseBoltTag = "Bolt";

// Runs one search per row in the same world. The players stand along x in list order, so a row
// fixes both the distance and the order in which the search meets them.
TEST_F(ChaseBehaviourTest, TargetSearchTakesTheFirstLiveActiveCandidateWithinTheRadius) {
    enum class Kind { Live, Dead, Inactive, Destroyed };
    struct Candidate {
        float distance;
        Kind kind;
    };
    struct Case {
        const char* what;
        std::vector<Candidate> candidates;
        int chosen;  // index into candidates, -1 for none
    };
    // The radius includes its own edge: 10.0 is found and 10.01 is not. With live players at 8 and
    // 4 the answer is index 0, because the first match in list order wins over the nearest.
    const std::vector<Case> cases{{"exactly at the radius", {{10.0f, Kind::Live}}, 0},
                                  {"just beyond the radius", {{10.01f, Kind::Live}}, -1},
                                  {"dead first", {{3.0f, Kind::Dead}, {6.0f, Kind::Live}}, 1},
                                  {"inactive first", {{3.0f, Kind::Inactive}, {6.0f, Kind::Live}}, 1},
                                  {"destroyed first", {{3.0f, Kind::Destroyed}, {6.0f, Kind::Live}}, 1},
                                  {"list order, not nearness", {{8.0f, Kind::Live}, {4.0f, Kind::Live}}, 0},
                                  {"nobody left", {{3.0f, Kind::Dead}, {4.0f, Kind::Inactive}}, -1}};
    for (const Case& search : cases) {
        world_.log().Clear();
        std::vector<Ref<PlayerBody>> players;
        for (const Candidate& candidate : search.candidates)
            players.push_back(Player({candidate.distance, 0.0f, 0.0f}));
        auto chase = Creature<ChaseBehaviour>();
        ReadyUp(*chase);
        // The candidates are spoiled after the creature is ready but before the step, so the
        // search in that step has to judge their present state.
        for (std::size_t i = 0; i < players.size(); ++i) {
            switch (search.candidates[i].kind) {
                case Kind::Dead:
                    players[i]->health->Die();
                    break;
                case Kind::Inactive:
                    players[i]->gameObject().SetActive(false);
                    break;
                // Destroying the object leaves an empty Ref in the list, which is why the cleanup
                // below tests for null before it destroys the rest.
                case Kind::Destroyed:
                    GameObject::DestroyImmediate(players[i]->gameObject());
                    break;
                case Kind::Live:
                    break;
            }
        }
        world_.Step();
        // Index -1 becomes an empty Ref, so a search that finds nobody is compared with null and
        // the players list is not indexed.
        const Ref<Health> expected =
            search.chosen < 0 ? Ref<Health>() : players[static_cast<std::size_t>(search.chosen)]->health;
        EXPECT_EQ(chase->target(), expected) << search.what;
        for (const auto& player : players) {
            if (player != nullptr)
                GameObject::DestroyImmediate(player->gameObject());
        }
        // The world outlives the row, so the players and the creature must go, or the next row
        // would search among leftovers.
        GameObject::DestroyImmediate(chase->gameObject());
    }
}

// The interval is 1 s and the window 3.05 s, so triggers are expected near 1, 2 and 3 s. An attack
// at the moment of contact would make a fourth and fail the count.
TEST_F(ChaseBehaviourTest, TheFirstAttackComesOneIntervalAfterTheTargetCameIntoRange) {
    auto player = Player({1.5f, 0.0f, 0.0f});
    auto chase = Creature<ChaseBehaviour>();
    ReadyUp(*chase);
    world_.Step();
    ASSERT_TRUE(chase->isAttacking());
    // Taken right after the step that began the attack, so it is the zero point for the trigger
    // times.
    const float inRange = engine::Time::time();
    const auto times = TriggerTimes(CreatureAttackAnimator::kAttackTrigger, 3.05);
    ASSERT_EQ(times.size(), 3u);
    for (std::size_t i = 0; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - inRange, 1.0f * static_cast<float>(i + 1), 0.11f) << i;
}

// An attack loop that is waiting is not cancelled when the target leaves. It wakes once more,
// attacks because the target is back, and then gives way to the loop started by the return.
TEST_F(ChaseBehaviourTest, LeavingAndReturningBeforeTheLoopWakesGivesOneExtraAttackThenOneLoop) {
    auto player = Player({1.5f, 0.0f, 0.0f});
    auto chase = Creature<ChaseBehaviour>();
    ReadyUp(*chase);
    world_.Step();
    ASSERT_TRUE(chase->isAttacking());
    const float firstLoop = engine::Time::time();
    // All the steps up to the return must fit inside the first loop's 1 s wait; if that loop woke
    // while the player was away, there would be no extra attack to see.
    world_.Step(3);
    player->transform().SetPosition({5.0f, 0.0f, 0.0f});
    world_.Step();
    EXPECT_FALSE(chase->isAttacking());
    world_.Step();
    player->transform().SetPosition({1.5f, 0.0f, 0.0f});
    world_.Step();
    ASSERT_TRUE(chase->isAttacking());
    const float secondLoop = engine::Time::time();
    // The old loop fires at firstLoop + 1, the new one at secondLoop + 1, + 2 and + 3. The window
    // of 3.9 s closes before secondLoop + 4, which gives four triggers.
    const auto times = TriggerTimes(CreatureAttackAnimator::kAttackTrigger, 3.9);
    // The old loop's last attack, then the new loop's, one interval apart.
    ASSERT_EQ(times.size(), 4u);
    EXPECT_NEAR(times[0] - firstLoop, 1.0f, 0.11f);
    // Starts at index 1 because times[0] belongs to the old loop; times[1] is then expected 1 s
    // after secondLoop, times[2] after 2 s and times[3] after 3 s.
    for (std::size_t i = 1; i < times.size(); ++i)
        EXPECT_NEAR(times[i] - secondLoop, static_cast<float>(i), 0.11f) << i;
}

TEST_F(ChaseBehaviourTest, AStrikeEndsWithTheEndTriggerAfterTheStrikeDelayAndHidesTheEffect) {
    auto player = Player({1.5f, 0.0f, 0.0f});
    auto strike = Creature<StrikeChaseBehaviour>();
    strike->strikeDelay = 0.4f;
    strike->effectObject = GameObject::Create("Sparks");
    ReadyUp(*strike);
    world_.Step();
    const float inRange = engine::Time::time();
    // Shows the effect by hand, so that the inactive state checked at the end has to come from the
    // end of the strike.
    strike->ShowEffect();
    const auto ends = TriggerTimes(CreatureAttackAnimator::kAttackEndTrigger, 2.0);
    ASSERT_EQ(ends.size(), 1u);
    // The 1 s interval passes before the strike starts and the 0.4 s strike delay before it ends,
    // together 1.4 s.
    EXPECT_NEAR(ends[0] - inRange, 1.4f, 0.11f);
    EXPECT_FALSE(strike->effectObject->activeSelf());
}

// The first call runs before any audio exists and must still switch the object on. The count of
// one play after the second call shows that the first sound was not kept for later.
TEST_F(ChaseBehaviourTest, ShowEffectWithoutAnAudioManagerStillShowsTheEffect) {
    auto chase = Creature<ChaseBehaviour>();
    chase->effectObject = GameObject::Create("Sparks");
    chase->effectObject->SetActive(false);
    chase->ShowEffect();
    EXPECT_TRUE(chase->effectObject->activeSelf());
    test::StartSilentAudio({ChaseBehaviour::kDefaultEffectSound});
    chase->ShowEffect();
    EXPECT_EQ(test::SoundPlays(world_.log(), ChaseBehaviour::kDefaultEffectSound), 1u);
    chase->HideEffect();
    EXPECT_FALSE(chase->effectObject->activeSelf());
}

TEST_F(ChaseBehaviourTest, WithoutItsBodyTheChaserLogsOnceAndNeverGetsReady) {
    auto player = Player({1.5f, 0.0f, 0.0f});
    auto chase = Creature<ChaseBehaviour>();
    // Cleared before the first step, so the creature meets the gap when it starts up. Ten steps
    // with one error show that the report is not repeated each frame.
    chase->body = nullptr;
    world_.Step(10);
    EXPECT_FALSE(chase->isReady());
    EXPECT_EQ(chase->target(), nullptr);
    EXPECT_EQ(world_.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "body"));
}

// Sight is lost in the middle of the state, so leaving and entering are checked separately: the
// end has to wait for the guard time, and entry stays refused while the wall stands.
TEST_F(ChaseBehaviourTest, AShooterWhoseSightIsBlockedEndsAfterTheGuardAndStaysOut) {
    auto player = Player({6.0f, 0.0f, 0.0f});
    auto shooter = Creature<ShooterChaseBehaviour>();
    shooter->muzzle = &GameObject::Create("Muzzle")->transform();
    shooter->muzzle->SetPosition({0.0f, 1.0f, 0.0f});
    shooter->sightMask = 1;
    ReadyUp(*shooter);
    world_.Step();
    ASSERT_TRUE(shooter->isActive());
    auto wall = GameObject::Create("Wall");
    wall->transform().SetPosition({3.0f, 0.0f, 0.0f});
    // The wall covers x from 2.75 to 3.25 and y from -2 to 2, so it cuts the line from the muzzle
    // at height 1 to the player at x = 6.
    wall->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 4.0f, 4.0f});
    world_.Step();
    // CanEnter answers from the present line of sight, while isActive is read 0.2 s later, when
    // the guard time is over.
    EXPECT_FALSE(shooter->CanEnter());
    world_.StepSeconds(0.2);
    EXPECT_FALSE(shooter->isActive());
    world_.StepSeconds(0.5);
    EXPECT_FALSE(shooter->isActive());
    GameObject::DestroyImmediate(wall);
    world_.Step(2);
    EXPECT_TRUE(shooter->isActive());
}

TEST_F(ChaseBehaviourTest, AShooterWhoseSightMaskHoldsThePlayersLayerSeesThePlayersOwnBody) {
    auto player = Player({6.0f, 0.0f, 0.0f});
    // The player's capsule on the Default layer, which the sight mask holds: the line to the player ends
    // inside it.
    auto capsule = player->gameObject().AddComponent<engine::CapsuleCollider>();
    // Centred at height 1, level with the muzzle, so the sight line meets the player's own
    // collider. That hit must count as seeing the player, not as an obstacle.
    capsule->SetCenter({0.0f, 1.0f, 0.0f});
    auto shooter = Creature<ShooterChaseBehaviour>();
    shooter->muzzle = &GameObject::Create("Muzzle")->transform();
    shooter->muzzle->SetPosition({0.0f, 1.0f, 0.0f});
    shooter->sightMask = 1;
    ReadyUp(*shooter);
    world_.Step();
    EXPECT_TRUE(shooter->CanEnter());
    EXPECT_TRUE(shooter->isActive());
}

TEST_F(ChaseBehaviourTest, AShooterFiresItsProjectileFromTheMuzzleAimedAtTheChest) {
    auto player = Player({6.0f, 0.0f, 0.0f});
    auto shooter = Creature<ShooterChaseBehaviour>();
    auto bolt = GameObject::Create("Bolt");
    bolt->SetTag(kChaseBoltTag);
    shooter->projectile = bolt->AddComponent<ExpiringSpinner>();
    shooter->muzzle = &GameObject::Create("Muzzle")->transform();
    shooter->muzzle->SetPosition({0.0f, 1.0f, 0.0f});
    shooter->flash = &GameObject::Create("Flash")->transform();
    shooter->Fire();
    // The one tagged object is the template itself, which lives in the world like any other, so
    // firing without a target made no copy.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(kChaseBoltTag).size(), 1u);  // no target yet
    ReadyUp(*shooter);
    world_.Step();
    shooter->Fire();
    EXPECT_EQ(GameObject::FindGameObjectsWithTag(kChaseBoltTag).size(), 2u);
    // Firing turns the muzzle. A forward x within 0.0001 of 1 allows a tilt of about 0.8 degrees,
    // or some 0.085 m over the 6 m, so the aim point lies at about the muzzle's height of 1.
    EXPECT_NEAR(shooter->muzzle->forward().x, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(shooter->flash->localScale().x, 0.0f);
    // The flash is at scale 0 until this call and must be back at full scale within 0.35 s.
    shooter->PopFlash();
    world_.StepSeconds(0.35);
    EXPECT_NEAR(shooter->flash->localScale().x, 1.0f, 1e-4f);
}

}  // namespace
}  // namespace brenloch

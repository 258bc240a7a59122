/*
 * Enables a box-shaped hit volume at chosen moments and checks which healths it damages and how
 * often. The volume is built inactive, so a test can set its fields first; enabling it starts its
 * clock and, in some modes, tests the box at once. Targets are placed inside or outside the box,
 * and one counter collects the damage events of all of them. The parameterised test covers the
 * modes and their time window; the others cover repeated hits, shared healths, the owner, the
 * facing and the switches.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/gameplay/health/TimedHitVolume.h"
#include "src/level/health/Health.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TriggerScene.h"

namespace brenloch {
namespace {

// A sixteenth of a second has an exact binary value, so 0.25 s is 4 frames and 0.5 s is 8 with no
// rounding.
constexpr double kVolumeFrame = 0.0625;
// In front of a volume at the origin facing +z: its box spans z 0 to 2.
constexpr engine::Vector3 kInsideVolume{0.0f, 0.0f, 1.0f};

// A volume at the origin facing +z for "Enemy", built inactive, and healths to put in its box.
class TimedHitVolumeTest : public testing::Test {
protected:
    TimedHitVolumeTest() {
        auto object = engine::GameObject::Create("Volume");
        // Switched off before the component is added, so enabling does not happen until the test
        // has given its settings.
        object->SetActive(false);
        volume = object->AddComponent<TimedHitVolume>();
        volume->tags = {"Enemy"};
        volume->damage = 2;
    }

    // A health of 10 with a tagged collider of its own, at `position`; counts its damage.
    engine::Ref<Health> Target(const std::string& name, const engine::Vector3& position,
                               const std::string& tag = "Enemy") {
        auto object = engine::GameObject::Create(name);
        object->SetTag(tag);
        object->transform().SetPosition(position);
        object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
        auto health = object->AddComponent<Health>();
        health->maximum = 10;
        // One counter serves all targets, so a count of 0 proves that none of them was hit.
        health->Damaged.Add(brenloch::test::CallbackOwner(), [this](float) { ++damageEvents; });
        return health;
    }
    void Enable() { volume->gameObject().SetActive(true); }

    test::EngineWorld world{kVolumeFrame};
    engine::Ref<TimedHitVolume> volume;
    int damageEvents = 0;
};

struct VolumeCase {
    std::string name;
    int mode;
    float windowStart;
    float windowEnd;
    bool continuous;
    // Seconds after enabling at which the target comes into the box, for two frames.
    double arrives;
    bool hit;
};

// Joins the fixture above with a parameter, so each case runs as a test with its own world.
class TimedHitVolumeWhenTest : public TimedHitVolumeTest, public testing::WithParamInterface<VolumeCase> {};

TEST_P(TimedHitVolumeWhenTest, HitsATargetOnlyWhenItsModeTestsTheBox) {
    const auto& c = GetParam();
    volume->mode = c.mode;
    volume->windowStart = c.windowStart;
    volume->windowEnd = c.windowEnd;
    volume->continuous = c.continuous;
    // A target that arrives at 0 must be in the box before the volume is enabled, as the test at
    // enabling would miss it otherwise. The rest wait far away.
    auto target = Target("Target", c.arrives == 0.0 ? kInsideVolume : test::kFarAway);
    world.Step();
    Enable();
    world.StepSeconds(c.arrives);
    target->transform().SetPosition(kInsideVolume);
    // The target stays for two frames, 0.125 s, and then leaves, so a hit can only come from a
    // test of the box in that time.
    world.Step(2);
    target->transform().SetPosition(test::kFarAway);
    // Runs beyond the end of all the windows used, so a hit that came late would still be counted.
    world.StepSeconds(2.0);

    EXPECT_EQ(damageEvents, c.hit ? 1 : 0);
    EXPECT_EQ(target->current(), c.hit ? 8 : 10);
}

// With a window from 0.5 to 1.0, a target present from 0.25 to 0.375 comes too early, one from
// 0.75 is hit, and one from 1.25 comes too late. In continuous mode the window is ignored, so the
// arrival at 0.25 is hit. A window from 0 to 0 still covers the moment of enabling. The case names
// become part of the test names, so they hold only letters.
INSTANTIATE_TEST_SUITE_P(
    Modes, TimedHitVolumeWhenTest,
    testing::Values(VolumeCase{"onEnableInsideAtOnce", 0, 0.0f, 1.0f, false, 0.0, true},
                    VolumeCase{"onEnableArrivingLater", 0, 0.0f, 1.0f, false, 0.25, false},
                    VolumeCase{"continuousArrivingLater", 0, 0.0f, 1.0f, true, 1.5, true},
                    VolumeCase{"continuousIgnoresTheWindow", 1, 0.5f, 1.0f, true, 0.25, true},
                    VolumeCase{"windowBeforeItOpens", 1, 0.5f, 1.0f, false, 0.25, false},
                    VolumeCase{"windowWhileOpen", 1, 0.5f, 1.0f, false, 0.75, true},
                    VolumeCase{"windowAfterItCloses", 1, 0.5f, 1.0f, false, 1.25, false},
                    VolumeCase{"windowLaterInsideOnlyAtEnable", 1, 0.5f, 1.0f, false, 0.0, false},
                    VolumeCase{"windowFromZeroTestsAtEnable", 1, 0.0f, 0.0f, false, 0.0, true}),
    [](const auto& info) { return info.param.name; });

// The target stays in the box for 16 frames of continuous testing and is hit once. Switching the
// volume off and on forgets who was hit, which allows the second hit.
TEST_F(TimedHitVolumeTest, AHealthIsHitOncePerEnablingAndAgainAfterTheNext) {
    volume->continuous = true;
    Target("Stayer", kInsideVolume);
    Enable();
    world.StepSeconds(1.0);
    EXPECT_EQ(damageEvents, 1);

    volume->gameObject().SetActive(false);
    Enable();
    world.StepSeconds(0.5);
    EXPECT_EQ(damageEvents, 2);
}

TEST_F(TimedHitVolumeTest, InTheWindowAHealthHitAtOneMomentIsNotHitAgainLater) {
    volume->mode = TimedHitVolume::kWindowMode;
    volume->windowStart = 0.5f;
    Enable();
    Target("Stayer", kInsideVolume);
    world.StepSeconds(0.6);
    EXPECT_TRUE(volume->IsInWindow());
    EXPECT_EQ(damageEvents, 1);
    // The target has not moved, so only the memory of the first hit keeps the count at 1.
    world.StepSeconds(0.2);
    EXPECT_EQ(damageEvents, 1);
}

TEST_F(TimedHitVolumeTest, TwoCollidersOfOneParentHealthCountAsOneHit) {
    auto creature = engine::GameObject::Create("Creature");
    auto health = creature->AddComponent<Health>();
    health->maximum = 10;
    // The two parts span x -0.7 to -0.3 and 0.3 to 0.7, both inside the box. Together they cost
    // the shared health one hit, 10 - 2 = 8; two hits would leave 6.
    for (const float x : {-0.5f, 0.5f}) {
        auto part = engine::GameObject::Create("Part");
        part->SetTag("Enemy");
        part->transform().SetParent(&creature->transform());
        part->transform().SetPosition(kInsideVolume + engine::Vector3{x, 0.0f, 0.0f});
        part->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    }
    world.Step();
    Enable();
    EXPECT_EQ(health->current(), 8);
}

// All three targets carry the tag and stand inside the box, so only their place under the owner
// explains why two are spared.
TEST_F(TimedHitVolumeTest, NoHealthOfTheOwnersSubtreeIsHitAndOthersAre) {
    auto ownerRoot = engine::GameObject::Create("Owner");
    auto ownArm = Target("Own arm", kInsideVolume + engine::Vector3{-0.5f, 0.0f, 0.0f});
    ownArm->transform().SetParent(&ownerRoot->transform());
    auto ownBody = Target("Own body", kInsideVolume + engine::Vector3{0.0f, 0.0f, 0.5f});
    ownBody->transform().SetParent(&ownerRoot->transform());
    auto stranger = Target("Stranger", kInsideVolume + engine::Vector3{0.5f, 0.0f, 0.0f});
    volume->owner = &ownerRoot->transform();
    world.Step();
    Enable();

    EXPECT_EQ(ownArm->current(), 10);
    EXPECT_EQ(ownBody->current(), 10);
    EXPECT_EQ(stranger->current(), 8);
}

TEST_F(TimedHitVolumeTest, OtherTagsAndHealthsOutsideTheBoxOrBehindTheOriginAreNotHit) {
    Target("Friend", kInsideVolume, "Friend");
    Target("Behind", {0.0f, 0.0f, -1.0f});
    Target("Beside", {2.0f, 0.0f, 1.0f});
    world.Step();
    Enable();
    EXPECT_EQ(damageEvents, 0);
}

TEST_F(TimedHitVolumeTest, TheBoxFollowsTheOriginsFacingOnTheGround) {
    auto origin = engine::GameObject::Create("Origin");
    origin->transform().SetPosition({5.0f, 0.0f, 0.0f});
    // The turn of 90 degrees makes the origin face +x, and the tilt of 30 is left out on the
    // ground. The box therefore reaches from x 5 towards the target at 6.
    origin->transform().SetRotation(engine::Quaternion::Euler(30.0f, 90.0f, 0.0f));
    volume->origin = &origin->transform();
    auto inFront = Target("In front", {6.0f, 0.0f, 0.0f});
    world.Step();
    Enable();
    EXPECT_EQ(inFront->current(), 8);
}

// The hit happens within Enable, so the volume is done without a step. Enabling it again then
// changes nothing.
TEST_F(TimedHitVolumeTest, OnceStopsAfterTheFirstHitAndStopAndRearmSwitchIt) {
    volume->once = true;
    Target("First", kInsideVolume);
    world.Step();
    Enable();
    EXPECT_TRUE(volume->isDone());
    volume->gameObject().SetActive(false);
    Enable();
    EXPECT_EQ(damageEvents, 1);

    // Makes the volume ready for one more hit while once is still set.
    volume->Rearm();
    volume->gameObject().SetActive(false);
    Enable();
    EXPECT_EQ(damageEvents, 2);

    volume->Stop();
    // With once cleared, only the stopped state can hold back a third hit.
    volume->once = false;
    volume->gameObject().SetActive(false);
    Enable();
    EXPECT_EQ(damageEvents, 2);
}

TEST_F(TimedHitVolumeTest, AHitSpawnsTheEffectForASecondAndCanRemoveTheVolume) {
    auto effect = engine::GameObject::Create("Spark");
    auto point = engine::GameObject::Create("Point");
    point->transform().SetPosition({0.0f, 3.0f, 0.0f});
    volume->hitEffect = effect;
    volume->effectPoint = &point->transform();
    volume->hitSound = "Smack";
    volume->destroyOnHit = true;
    Target("Target", kInsideVolume);
    world.Step();
    Enable();
    // The removal asked for by the hit takes effect in this step, while the spawned copy lives on.
    world.Step();

    EXPECT_EQ(volume, nullptr);
    auto spawned = engine::GameObject::Find("Spark(Clone)");
    ASSERT_NE(spawned, nullptr);
    EXPECT_FLOAT_EQ(spawned->transform().position().y, 3.0f);
    // Passes the one second for which the copy is kept, with 0.1 s to spare.
    world.StepSeconds(1.1);
    EXPECT_EQ(spawned, nullptr);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 0u) << "no audio manager skips only the sound";
}

// Enabling raises the end from 0.25 to the start at 0.5, so the window is a single moment. After 8
// frames the clock stands at exactly 0.5 and the window is open; one frame later, at 0.5625, it is
// closed.
TEST_F(TimedHitVolumeTest, AWindowEndingBeforeItStartsEndsAtItsStart) {
    volume->mode = TimedHitVolume::kWindowMode;
    volume->windowStart = 0.5f;
    volume->windowEnd = 0.25f;
    Enable();
    EXPECT_FLOAT_EQ(volume->windowEnd, 0.5f);
    world.StepSeconds(0.5);
    EXPECT_TRUE(volume->IsInWindow());
    world.Step();
    EXPECT_FALSE(volume->IsInWindow());
}

}  // namespace
}  // namespace brenloch

/*
 * Checks an objective that counts target deaths even before it is the current one. The fixture
 * places it second of three, so in these tests objective 0 is current when targets start dying. A
 * death leads to the count, the label and the target's own effects, and a full count moves the
 * sequence on. Time is stepped by hand to look at the jump in mid-air and after landing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/objectives/counts/TargetCountObjective.h"
#include "src/level/health/Health.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

// The only state has no transitions, so nothing here uses up a trigger once it is set, and a test
// can still read it back with GetBool later on.
constexpr const char* kTargetCountController = R"({"parameters": [{"name": "Down", "type": "Trigger"},
    {"name": "Landed", "type": "Trigger"}], "layers": [{"name": "Base Layer", "states": [{"name": "Idle"}]}]})";

// A sequence of three objectives whose middle one counts two targets: each a health, an animator on its
// own object, a target point, an object to hide and particles.
class TargetCountObjectiveTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    TargetCountObjectiveTest() {
        AddObjective();
        targets = AddObjective<TargetCountObjective>();
        AddObjective();
        // Set up switched off, as a scene sets its fields before the objective is enabled.
        targets->gameObject().SetActive(false);
        for (int i = 0; i < 2; ++i)
            targets->entries.push_back(MakeTarget(i));
        targets->counterLabel = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
        targets->gameObject().SetActive(true);
    }

    // Builds a complete entry whose parts sit on separate objects. The points differ by index, (3,
    // 0, 4) for 0 and (6, 0, 4) for 1, so a body sent to the wrong target's point would fail the
    // position check. One point of maximum health is enough, because the tests kill with Die.
    TargetEntry MakeTarget(int index) const {
        const std::string name = "Target" + std::to_string(index);
        TargetEntry entry;
        entry.health = engine::GameObject::Create(name)->AddComponent<Health>();
        entry.health->maximum = 1;
        entry.animator = engine::GameObject::Create(name + "Body")->AddComponent<engine::Animator>();
        entry.animator->SetRuntimeAnimatorController(controller);
        entry.targetPoint = &engine::GameObject::Create(name + "Point")->transform();
        entry.targetPoint->SetPosition({3.0f * static_cast<float>(index + 1), 0.0f, 4.0f});
        entry.objectToHide = engine::GameObject::Create(name + "Shield");
        entry.particles = engine::GameObject::Create(name + "Sparks")->AddComponent<engine::ParticleSystem>();
        return entry;
    }

    // This initializer runs before the constructor body, which MakeTarget relies on when it hands
    // the controller to the animators.
    std::shared_ptr<engine::AnimatorController> controller =
        engine::AnimatorController::Parse(kTargetCountController, "targets");
    engine::Ref<TargetCountObjective> targets;
};

TEST_F(TargetCountObjectiveTest, AnEarlyTotalAdvancesAndSavesWhicheverObjectiveIsCurrent) {
    StartSequence();
    world.Step();
    targets->entries[0].health->Die();
    EXPECT_EQ(targets->counterLabel->text(), "1 / 2");
    targets->entries[1].health->Die();
    EXPECT_EQ(targets->count(), 2);
    EXPECT_EQ(targets->counterLabel->text(), "2 / 2");
    // The counter is objective 1 and had not begun, yet its total finishes objective 0 and begins
    // the counter. The saved id is therefore that of objective 0, not the counter's own.
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
}

TEST_F(TargetCountObjectiveTest, ADeathShowsTheTargetGoingDownAndItsBodyJumpingToThePoint) {
    StartSequence();
    world.Step();
    const TargetEntry& entry = targets->entries[1];
    entry.health->Die();
    EXPECT_TRUE(entry.particles->isPlaying());
    EXPECT_FALSE(entry.objectToHide->activeSelf());
    EXPECT_TRUE(entry.animator->GetBool(TargetCountObjective::kDownTrigger));
    // Only the first of the two triggers may be set at the moment of death; the second belongs to
    // the landing, checked below.
    EXPECT_FALSE(entry.animator->GetBool(TargetCountObjective::kLandedTrigger));
    // Start and end of the jump are checked by height: the target point lies at y 0, so a height
    // above 0.5 halfway can only come from an arc. The next step brings the time to 1.1 seconds,
    // when the body must have arrived.
    world.StepSeconds(0.5);
    EXPECT_GT(entry.animator->transform().position().y, 0.5f) << "it jumps rather than slides";
    world.StepSeconds(0.6);
    test::ExpectNear(entry.animator->transform().position(), entry.targetPoint->position());
    EXPECT_TRUE(entry.animator->GetBool(TargetCountObjective::kLandedTrigger));
    EXPECT_TRUE(targets->entries[0].objectToHide->activeSelf()) << "the other target is untouched";
}

TEST_F(TargetCountObjectiveTest, OnlyTheHealthIsNeededAndDeathsWhileDisabledAreNotCounted) {
    // Keeps the same health and leaves the animator, point, hidden object and particles empty, so
    // the death below must be counted without them.
    targets->entries[0] = TargetEntry{.health = targets->entries[0].health};
    StartSequence();
    world.Step();
    targets->SetEnabled(false);
    // This death falls while the objective is disabled. Enabling it again does not make up for it,
    // so the count ends at 1 of 2 and objective 0 stays current.
    targets->entries[1].health->Die();
    targets->SetEnabled(true);
    targets->entries[0].health->Die();
    EXPECT_EQ(targets->count(), 1);
    EXPECT_EQ(trace, "b0");
}

}  // namespace
}  // namespace brenloch

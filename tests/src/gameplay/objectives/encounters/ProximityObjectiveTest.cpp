/*
 * Checks an objective that follows breakable props until the last one falls, then finishes after a
 * short wait. While props break, the objective steers the jump of the last one standing, and the
 * final break sets off a burst that hurts tagged healths near a centre point. Helpers add props to
 * the tracked list or place healths with colliders near the centre, and damage is read back from
 * the health values. Animator states show the begin and the finish.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/SphereCollider.h"
#include "src/gameplay/objectives/encounters/ProximityObjective.h"
#include "src/gameplay/props/BreakableProp.h"
#include "src/level/health/Health.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

// No transitions are listed, so a change of state seen by the tests has to come from the objective
// playing it.
constexpr const char* kProximityObjectiveController = R"({
  "layers": [ {
    "name": "Base Layer",
    "states": [ { "name": "Idle", "length": 1.0, "loop": true }, { "name": "Alert", "length": 1.0, "loop": true },
                { "name": "Calm", "length": 1.0, "loop": true } ]
  } ]
})";

// Props to break around a burst centre at the origin with a 2 m radius that hurts "Foe" and "Crate" objects;
// a final target at (0, 0, 9).
class ProximityObjectiveTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    ProximityObjectiveTest() {
        proximity_ = AddObjective<ProximityObjective>();
        proximity_->centre = &GameObject::Create("Centre")->transform();
        proximity_->finalTarget = &GameObject::Create("Final")->transform();
        proximity_->finalTarget->transform().SetPosition({0, 0, 9});
        proximity_->damageTags = {"Foe", "Crate"};
        proximity_->damage = 2;
        auto statue = GameObject::Create("Statue");
        animator_ = statue->AddComponent<engine::Animator>();
        animator_->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kProximityObjectiveController, "proximity.json"));
        proximity_->animators = {animator_};
        AddObjective();
    }

    // The object is inactive until the health reference is set, so the prop is first enabled with
    // its health in place. Props stand at z 30, well outside the 2 m burst around the origin.
    Ref<BreakableProp> AddProp(float x) {
        auto object = GameObject::Create("Prop");
        object->SetActive(false);
        object->transform().SetPosition({x, 0, 30});
        auto health = object->AddComponent<Health>();
        health->maximum = 1;
        auto prop = object->AddComponent<BreakableProp>();
        prop->health = health;
        object->SetActive(true);
        proximity_->trackedProps.push_back(prop);
        return prop;
    }
    // A health with one small sphere collider per offset, near the centre.
    static Ref<Health> AddTarget(const std::string& tag, const std::vector<Vector3>& colliders) {
        auto object = GameObject::Create("Target");
        object->SetTag(tag);
        // Half a metre from the centre with a sphere radius of 0.1, a target is well inside the
        // burst. Even a collider offset by another 0.2 lies at 0.7.
        object->transform().SetPosition({0.5f, 0, 0});
        for (const Vector3& offset : colliders) {
            auto sphere = object->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(0.1f);
            sphere->SetCenter(offset);
        }
        auto health = object->AddComponent<Health>();
        health->maximum = 5;
        return health;
    }
    bool Playing(const char* state) const { return animator_->GetCurrentAnimatorStateInfo(0).IsName(state); }

    Ref<ProximityObjective> proximity_;
    Ref<engine::Animator> animator_;
};

TEST_F(ProximityObjectiveTest, TheLastButOneBreakAimsTheLastPropAtTheFinalTarget) {
    auto first = AddProp(0);
    auto second = AddProp(3);
    auto third = AddProp(6);
    StartSequence();
    world.Step();
    EXPECT_TRUE(Playing(ProximityObjective::kBeginState));
    first->health->Die();
    // Two still stand.
    test::ExpectNear(third->jumpTarget, Vector3::zero(), 0.0f);
    // This break leaves one of three props standing, so the third gets the final target with its
    // own duration and power. After the first break its jump target was still zero.
    second->health->Die();
    test::ExpectNear(third->jumpTarget, {0, 0, 9}, 1e-5f);
    EXPECT_FLOAT_EQ(third->jumpDuration, 1.0f);
    EXPECT_FLOAT_EQ(third->jumpPower, 3.0f);
    EXPECT_EQ(trace, "b0");
    // The finish waits about a second: it has not come at 0.9 seconds and has come at 1.1.
    third->health->Die();
    world.StepSeconds(0.9);
    EXPECT_EQ(trace, "b0") << "completes a second after the last break";
    world.StepSeconds(0.2);
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_TRUE(Playing(ProximityObjective::kFinishState));
}

TEST_F(ProximityObjectiveTest, ASingleTrackedPropGoesStraightToABurstThatHurtsOnlyTheFirstSixteenHits) {
    auto only = AddProp(0);
    std::vector<Ref<Health>> crowd;
    // Twenty healths share one spot with one collider each, more than the burst can hold. Which of
    // them are hit is not fixed, so the test counts the hurt ones instead of naming them.
    for (int i = 0; i < 20; ++i)
        crowd.push_back(AddTarget("Foe", {{0, 0, 0}}));
    StartSequence();
    world.Step();
    only->health->Die();
    // Its own jump back, not the final target.
    test::ExpectNear(only->jumpTarget, {0, 0, 25}, 1e-4f);
    int hurt = 0;
    for (const Ref<Health>& health : crowd) {
        // Damage is 2, so a health hit once drops from 5 to 3. A value of 1 would mean that it was
        // hit twice.
        EXPECT_TRUE(health->current() == 5 || health->current() == 3);
        hurt += health->current() == 3 ? 1 : 0;
    }
    EXPECT_EQ(hurt, ProximityObjective::kBurstCapacity);
}

TEST_F(ProximityObjectiveTest, TheBurstHurtsEachTaggedHealthOnceWhateverItsColliders) {
    auto only = AddProp(0);
    // Both colliders, at x 0.5 and 0.7, are inside the burst but belong to one health. Damage per
    // collider would leave 1; damage per health leaves 3.
    auto twice = AddTarget("Crate", {{0, 0, 0}, {0.2f, 0, 0}});
    auto untagged = AddTarget("Untagged", {{0, 0, 0}});
    auto farFoe = AddTarget("Foe", {{0, 0, 0}});
    // Its tag is on the damage list, so only the distance of 5 m, beyond the 2 m radius, spares
    // it.
    farFoe->transform().SetPosition({0, 0, 5});
    StartSequence();
    world.Step();
    only->health->Die();
    EXPECT_EQ(twice->current(), 3);
    EXPECT_EQ(untagged->current(), 5);
    EXPECT_EQ(farFoe->current(), 5);
}

TEST_F(ProximityObjectiveTest, ASkipPlaysTheFinishStateOnItsAnimators) {
    SaveStore::StoreProgressEntries({ProgressEntry{"objective-0", true}});
    StartSequence();
    world.Step(2);
    EXPECT_EQ(trace, "f0b1");
    EXPECT_TRUE(Playing(ProximityObjective::kFinishState));
}

}  // namespace
}  // namespace brenloch

/*
 * Checks an objective that counts deaths of tracked healths and one that deals a burst of damage,
 * both inside a sequence supplied by the shared fixture. A test adds objectives, fills in their
 * fields, starts the sequence and steps the world before it kills or hurts anything. Results are
 * read from the trace, where b or f with an index marks a begin or finish in order, and from
 * labels, saved ids and health values.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/objectives/counts/DamageBurstObjective.h"
#include "src/gameplay/objectives/counts/DefeatCountObjective.h"
#include "src/level/health/Health.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"

namespace brenloch {
namespace {

class CombatObjectivesTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    static engine::Ref<Health> AddFoe(const std::string& name) {
        auto foe = engine::GameObject::Create(name)->AddComponent<Health>();
        foe->maximum = 5;
        return foe;
    }
};

TEST_F(CombatObjectivesTest, DefeatsCountFromTheBeginOnTheLabelAndCompleteAtTheTotal) {
    AddObjective();
    auto defeats = AddObjective<DefeatCountObjective>();
    AddObjective();
    auto first = AddFoe("First");
    auto second = AddFoe("Second");
    defeats->trackedHealths = {first, second};
    defeats->counterLabel = engine::GameObject::Create("Counter")->AddComponent<engine::Text>();
    StartSequence();
    world.Step();
    first->Die();
    EXPECT_EQ(defeats->count(), 0) << "deaths before it begins are not counted";
    // Finishing objective 0 by hand makes the counter current. First's death before this point
    // stays uncounted, so it has to be healed and killed again.
    sequence->currentObjective()->CompleteStep();
    first->Heal(5);
    first->Die();
    first->Heal(5);
    first->Die();
    // First has died twice since the begin, yet the label shows 1 of 2, so a second death of one
    // health adds nothing.
    EXPECT_EQ(defeats->counterLabel->text(), "1 / 2");
    second->Die();
    EXPECT_EQ(defeats->counterLabel->text(), "2 / 2");
    EXPECT_EQ(trace, "b0f0b1f1b2");
}

TEST_F(CombatObjectivesTest, DetonateFinishesAndSavesWithoutAdvancingAndHurtsEveryHealth) {
    auto burst = AddObjective<DamageBurstObjective>();
    AddObjective();
    auto near = AddFoe("Near");
    auto far = AddFoe("Far");
    burst->healths = {near, far};
    StartSequence();
    world.Step();
    burst->Detonate();
    EXPECT_EQ(trace, "b0f0");
    // The trace has f0 but no b1, and the burst is still the current objective although its id is
    // already saved.
    EXPECT_EQ(sequence->currentObjective(), burst);
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    EXPECT_EQ(near->current(), 5 - DamageBurstObjective::kDamage);
    EXPECT_EQ(far->current(), 5 - DamageBurstObjective::kDamage);
}

}  // namespace
}  // namespace brenloch

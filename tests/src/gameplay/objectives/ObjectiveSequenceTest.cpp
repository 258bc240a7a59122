/*
 * Drives a sequence of objectives and checks the order of begin and finish events, the objective
 * window and the progress saved. Tests add objectives and store progress first, then start the
 * sequence by activating its object, and from there completing the current objective leads
 * straight to the next. An objective saved as done is not begun but finished one frame later,
 * which is why the table test records events frame by frame. Events reach the shared trace as "b"
 * or "f" with the index, so one string shows the whole order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/objectives/counts/EventCountObjective.h"
#include "src/level/health/Health.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"

namespace brenloch {
namespace {

// Per objective: no saved entry, or one with its done flag.
using SavedFlags = std::vector<std::optional<bool>>;

struct SequenceRunCase {
    const char* name;
    // One element per objective, so the length also sets how many objectives the sequence gets.
    SavedFlags saved;
    // Events of each frame followed by the window's state at its end ("o" open, "c" closed) and "|". After
    // each frame the test completes the current objective when it is active.
    const char* trace;
    // In stored order, not sequence order: newly finished ids come after those that were saved
    // before the run.
    std::vector<std::string> doneAfter;
};

class ObjectiveSequenceRunTest : public test::objectives::ObjectiveSequenceFixture,
                                 public ::testing::WithParamInterface<SequenceRunCase> {};

// In "None" the first frame gives "b0o|". CompleteStep() then finishes 0 and begins 1 before the
// next step, so "f0b1" opens the second part. In "All" nothing begins and each skip takes a frame
// of its own: "o|f0o|f1o|f2c|". In "Some", completing 1 leads to the saved 2, whose skip comes
// with the next step: "f1f2c|".
TEST_P(ObjectiveSequenceRunTest, BeginsSkipsAndSavesFrameByFrame) {
    const SequenceRunCase& run = GetParam();
    std::vector<ProgressEntry> stored;
    for (std::size_t i = 0; i < run.saved.size(); ++i) {
        AddObjective();
        // An objective without a flag gets no entry at all, unlike one stored with false; "False"
        // shows that such an entry still lets the objective begin.
        if (run.saved[i].has_value())
            stored.push_back(ProgressEntry{"objective-" + std::to_string(i), *run.saved[i]});
    }
    SaveStore::StoreProgressEntries(stored);
    StartSequence();
    for (int frame = 0; frame < 5; ++frame) {
        world.Step();
        trace += window->isOpen ? "o|" : "c|";
        engine::Ref<Objective> current = sequence->currentObjective();
        // An objective waiting to be skipped is current but not active. Completing it here would
        // hide whether the sequence skips it by itself.
        if (current != nullptr && current->active())
            current->CompleteStep();
    }
    EXPECT_EQ(trace, run.trace);
    EXPECT_EQ(DoneIds(), run.doneAfter);
    EXPECT_TRUE(sequence->IsComplete());
}

const std::vector<std::string> kAllThreeDone = {"objective-0", "objective-1", "objective-2"};

INSTANTIATE_TEST_SUITE_P(
    SavedFlags, ObjectiveSequenceRunTest,
    ::testing::Values(SequenceRunCase{"None",
                                      {std::nullopt, std::nullopt, std::nullopt},
                                      "b0o|f0b1o|f1b2o|f2c|c|",
                                      kAllThreeDone},
                      SequenceRunCase{"All", {true, true, true}, "o|f0o|f1o|f2c|c|", kAllThreeDone},
                      SequenceRunCase{"Some",
                                      {true, std::nullopt, true},
                                      "o|f0b1o|f1f2c|c|c|",
                                      {"objective-0", "objective-2", "objective-1"}},
                      SequenceRunCase{"False", {false}, "b0o|f0c|c|c|c|", {"objective-0"}},
                      SequenceRunCase{"Empty", {}, "c|c|c|c|c|", {}}),
    [](const auto& info) { return std::string(info.param.name); });

class ObjectiveSequenceTest : public test::objectives::ObjectiveSequenceFixture {};

TEST_F(ObjectiveSequenceTest, TheCurrentObjectiveShowsItsTextAndIndicator) {
    auto first = AddObjective();
    auto indicator = engine::GameObject::Create("Arrow");
    indicator->SetActive(false);
    first->indicator = &indicator->transform();
    AddObjective();
    StartSequence();
    world.Step();
    EXPECT_TRUE(first->active());
    EXPECT_TRUE(indicator->activeSelf());
    EXPECT_EQ(window->textLabel->text(), "Text 0");
    // Completing a step advances within the same call, so the indicator and the window's text are
    // checked without another frame.
    first->CompleteStep();
    EXPECT_FALSE(first->active());
    EXPECT_FALSE(indicator->activeSelf());
    EXPECT_EQ(window->textLabel->text(), "Text 1");
}

TEST_F(ObjectiveSequenceTest, AnEarlyTotalAdvancesAndSavesWhicheverObjectiveIsCurrent) {
    AddObjective();
    auto counting = AddObjective<EventCountObjective>();
    AddObjective();
    auto target = engine::GameObject::Create("Target")->AddComponent<Health>();
    counting->trackedHealths = {target};
    StartSequence();
    world.Step();
    ASSERT_EQ(trace, "b0");
    // The counting objective listens before its turn. Reaching its total of one death advances the
    // sequence, and that finishes and saves objective 0, the current one, not the counting
    // objective itself.
    target->Die();
    EXPECT_EQ(counting->count(), 1);
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    // Its total was reached before it began, so it stays current until something else advances.
    world.Step(3);
    EXPECT_EQ(sequence->currentObjective(), counting);
    EXPECT_TRUE(counting->active());
}

// The total is 2, one per tracked health. If the second death of the same health counted, the
// sequence would advance too early and the trace would already hold "f0b1".
TEST_F(ObjectiveSequenceTest, DeathsAreCountedOncePerHealth) {
    auto counting = AddObjective<EventCountObjective>();
    AddObjective();
    auto first = engine::GameObject::Create("First")->AddComponent<Health>();
    auto second = engine::GameObject::Create("Second")->AddComponent<Health>();
    counting->trackedHealths = {first, second};
    StartSequence();
    world.Step();
    first->Die();
    first->Heal(1);
    first->Die();
    EXPECT_EQ(counting->count(), 1);
    EXPECT_EQ(trace, "b0");
    second->Die();
    EXPECT_EQ(trace, "b0f0b1");
}

TEST_F(ObjectiveSequenceTest, WithoutAnObjectiveWindowTheObjectivesRunAndOneErrorIsLogged) {
    // The window is renamed and the manager's table emptied, so that neither its own name nor the
    // table leads to it.
    window->windowName = "SomethingElse";
    manager->windowsByName.clear();
    AddObjective();
    AddObjective();
    StartSequence();
    world.Step();
    sequence->currentObjective()->CompleteStep();
    // The call above has already advanced, so currentObjective() now gives the second objective,
    // within the same frame.
    sequence->currentObjective()->CompleteStep();
    world.Step();
    EXPECT_EQ(trace, "b0f0b1f1");
    EXPECT_TRUE(sequence->IsComplete());
    const auto& entries = world.log().entries();
    // Counts only errors whose context is the sequence object's name, so that errors logged by
    // others do not matter.
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const engine::LogEntry& entry) {
                                return entry.level == engine::LogLevel::Error && entry.context == "Sequence";
                            }),
              1);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, std::string(ObjectiveSequence::kNoWindowText)));
}

TEST_F(ObjectiveSequenceTest, DisablingTheSequenceDropsAPendingSkip) {
    AddObjective();
    AddObjective();
    SaveStore::StoreProgressEntries({ProgressEntry{"objective-0", true}});
    StartSequence();
    // After this frame objective 0 is current and its skip is due in the next one; disabling now
    // has to cancel it.
    world.Step();
    sequence->SetEnabled(false);
    world.Step(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(sequence->currentIndex(), 0);
}

TEST_F(ObjectiveSequenceTest, AdvancingPastTheEndFinishesTheLastAgainAndClosesTheWindow) {
    AddObjective();
    StartSequence();
    world.Step();
    sequence->Advance(true);
    // The first Advance() already ended the sequence. Opening the window again makes sure that the
    // closed state checked below comes from the second one.
    window->Open();
    sequence->Advance(false);
    EXPECT_EQ(trace, "b0f0f0");
    EXPECT_FALSE(window->isOpen);
}

// The sequence is never started here. Both calls raise the finish event, hence "f0f0", but only
// the one with notify writes the entry to the save store.
TEST_F(ObjectiveSequenceTest, FinishWithNotifySavesEvenWhenNeverBegunAndWithoutItSavesNothing) {
    auto objective = AddObjective();
    objective->Finish(false);
    EXPECT_TRUE(DoneIds().empty());
    objective->Finish(true);
    EXPECT_EQ(trace, "f0f0");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    EXPECT_TRUE(objective->IsDone());
}

}  // namespace
}  // namespace brenloch

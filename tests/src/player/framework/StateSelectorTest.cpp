/*
 * Checks when a selector picks, keeps, replaces or drops the current state. States have to be
 * added before the selector, which collects them as it awakes. Select is called directly where a
 * single choice matters, while whole world frames show the order of ticks, actions and delayed
 * calls. Scripted states write their entry, exit and events to the shared journal, and their
 * enterable flag can be changed between two selections.
 */
#include <gtest/gtest.h>

#include "tests/src/player/framework/CharacterFixture.h"

namespace brenloch::test {
namespace {

using ::testing::ElementsAre;

class StateSelectorTest : public CharacterFixture {};

TEST_F(StateSelectorTest, SelectsTheHighestPriorityEnterableStateEarliestFirst) {
    // The winner has the highest priority among the states that can be entered, and on a tie it is
    // the one added first. In the third case s1 has 3 but refuses, so s2 with 2 beats s0 with 1.
    // The label is "none" when no state is current.
    const struct {
        const char* what;
        std::vector<std::pair<int, bool>> states;  // priority, can enter; labelled s0, s1, ...
        std::string expected;
    } cases[] = {
        {"equal priorities", {{2, true}, {2, true}}, "s0"},
        {"highest wins", {{1, true}, {3, true}, {2, true}}, "s1"},
        {"highest cannot enter", {{1, true}, {3, false}, {2, true}}, "s2"},
        {"negative priorities", {{-5, true}, {-1, true}}, "s1"},
        {"none can enter", {{1, false}, {2, false}}, "none"},
    };
    for (const auto& c : cases) {
        // A new character for each case keeps the states of earlier cases out of the new selector.
        character = engine::GameObject::Create(c.what);
        for (std::size_t i = 0; i < c.states.size(); ++i)
            AddState("s" + std::to_string(i), c.states[i].first, c.states[i].second);
        selector = AddSelector();
        selector->Select();
        EXPECT_EQ(CurrentLabel(), c.expected) << c.what;
    }
}

TEST_F(StateSelectorTest, CurrentStateStaysAtEqualPriorityAndGivesWayToAHigherOne) {
    auto walk = AddState("walk", 5, true);
    auto jump = AddState("jump", 5, false);
    selector = AddSelector();
    selector->Select();
    // Both states now have priority 5 and jump can enter, yet a tie does not replace the current
    // state; below it takes 6 against 5.
    jump->enterable = true;
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "walk");

    // Replacement happens in the same instant as the activation: selection needs no guard time.
    journal.clear();
    jump->SetPriority(6);
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "jump");
    EXPECT_EQ(selector->previous(), walk);
    EXPECT_FALSE(walk->isActive());
    EXPECT_TRUE(jump->isActive());
    // The old state is left completely before the new one is entered, and the change is announced
    // last.
    EXPECT_THAT(journal, ElementsAre("exit walk", "deactivated walk", "ended walk", "enter jump",
                                     "activated jump", "changed jump"));
}

TEST_F(StateSelectorTest, CurrentStateIsNotAskedAgainAndStaysUntilItEndsItself) {
    auto glide = AddState("glide", 3, true);
    auto walk = AddState("walk", 1, true);
    selector = AddSelector();
    selector->Select();
    // Being enterable is asked of the states that are not current, so glide keeps its place
    // although it would now refuse, and its test count stands still.
    glide->enterable = false;
    const int glideTests = glide->entryTests;
    const int walkTests = walk->entryTests;
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "glide");
    EXPECT_EQ(glide->entryTests, glideTests);
    // Every other state is asked on every selection, whatever its priority.
    EXPECT_EQ(walk->entryTests, walkTests + 1);

    // Deactivate is subject to a guard time after activation, so one frame of that length passes
    // first. The journal is cleared after it to drop what the frame recorded.
    world.StepFrameOf(SelectableState::kDeactivateGuardSeconds);
    journal.clear();
    glide->Deactivate();
    EXPECT_EQ(selector->current(), nullptr);
    EXPECT_EQ(selector->previous(), glide);
    EXPECT_THAT(journal, ElementsAre("exit glide", "deactivated glide", "ended glide"));
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "walk");
}

TEST_F(StateSelectorTest, EachFrameSelectsTicksRunsActionsAndRaisesRefreshed) {
    auto walk = AddState("walk", 1, true);
    AddAction("wave", true, {walk});
    selector = AddSelector();
    const auto subscription = selector->Refreshed.Subscribe([this] { journal.push_back("refreshed"); });
    world.Step();
    // wave can begin in the same frame in which walk is entered, because actions run after the
    // selection.
    EXPECT_THAT(journal, ElementsAre("enter walk", "activated walk", "changed walk", "tick walk",
                                     "begin wave", "action changed", "refreshed"));
}

TEST_F(StateSelectorTest, StateEndsItselfThroughADelayedCallByName) {
    auto dash = AddState("dash", 2, true);
    AddState("walk", 1, false);
    selector = AddSelector();
    // The call is due 0.5 s after entry, and the 0.6 s stepped below go past it.
    dash->onEnter = [](ScriptedState& state) { state.Invoke("Deactivate", 0.5f); };
    world.Step();
    // Without this dash would be selected again after ending. walk refuses as well, so no state is
    // current at the end.
    dash->enterable = false;
    EXPECT_EQ(CurrentLabel(), "dash");
    world.StepSeconds(0.6);
    EXPECT_FALSE(dash->isActive());
    EXPECT_EQ(selector->current(), nullptr);
    EXPECT_EQ(selector->previous(), dash);
}

TEST_F(StateSelectorTest, StateThatEndsDuringItsEntryDoesNotBecomeCurrent) {
    auto blink = AddState("blink", 1, true);
    // The state is ended inside its own entry, when no guard time has passed yet, hence the forced
    // form.
    blink->onEnter = [](ScriptedState& state) { state.ForceDeactivate(); };
    selector = AddSelector();
    selector->Select();
    EXPECT_EQ(selector->current(), nullptr);
    EXPECT_FALSE(blink->isActive());
    EXPECT_EQ(blink->Deactivated.handlerCount(), 1u);  // only the fixture's journal
}

TEST_F(StateSelectorTest, AwakeCollectsOnlyTheOwnObjectsStatesAndSharesItsContext) {
    auto walk = AddState("walk", 1, true);
    auto wave = AddAction("wave", false, {});
    auto child = engine::GameObject::Create("Child");
    child->transform().SetParent(&character->transform());
    // With priority 9 the child's state would win over walk if the selector collected it.
    child->AddComponent<ScriptedState>()->Setup("child", 9, true, &journal);
    selector = AddSelector();
    // Added after the selector awoke, so it stays out of the list and cannot win despite its
    // priority of 9.
    AddState("late", 9, true);

    ASSERT_EQ(selector->states().size(), 1u);
    EXPECT_EQ(selector->states()[0], walk);
    ASSERT_EQ(selector->actions().size(), 1u);
    EXPECT_EQ(walk->context(), selector->context());
    EXPECT_EQ(wave->context(), selector->context());
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "walk");
}

TEST_F(StateSelectorTest, DestroyedStatesAreSkipped) {
    auto gone = AddState("gone", 9, true);
    AddState("walk", 1, true);
    selector = AddSelector();
    // gone was collected while it was alive, so the selector still has to cope with its entry; if
    // it were not skipped, its 9 would beat walk's 1.
    engine::Object::DestroyImmediate(gone.get());
    selector->Select();
    EXPECT_EQ(CurrentLabel(), "walk");
}

}  // namespace
}  // namespace brenloch::test

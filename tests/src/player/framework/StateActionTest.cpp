/*
 * Checks how a selector pairs a running action with the current state. The tests add scripted
 * states and actions to the fixture's character, then the selector, and drive it through Refresh,
 * Select, RunActions or whole world frames. The current state decides which action may start, and
 * the running action in turn limits which states may be newly selected. Two tests use an action
 * alone, without a selector. The shared journal records callbacks in order, so clearing it marks
 * where the checked part begins.
 */
#include <gtest/gtest.h>

#include "tests/src/player/framework/CharacterFixture.h"

namespace brenloch::test {
namespace {

using ::testing::ElementsAre;

class StateActionTest : public CharacterFixture {};

TEST_F(StateActionTest, RunningActionRestrictsWhichStatesAreNewlySelected) {
    auto walk = AddState("walk", 1, true);
    auto aim = AddState("aim", 2, false);
    auto hurt = AddState("hurt", 9, false);
    auto carry = AddAction("carry", true, {walk, aim});
    selector = AddSelector();
    selector->Refresh();
    ASSERT_EQ(selector->currentAction(), carry);

    // hurt has the highest priority, 9, but carry allows just walk and aim, so hurt is passed over
    // while carry runs. aim, with priority 2, is allowed and replaces walk once it can be entered.
    hurt->enterable = true;
    selector->Refresh();
    EXPECT_EQ(CurrentLabel(), "walk");
    aim->enterable = true;
    selector->Refresh();
    EXPECT_EQ(CurrentLabel(), "aim");
    EXPECT_EQ(carry->state(), aim);

    // The current state stays even when the action does not allow it.
    carry->SetAllowedStates({walk});
    selector->Refresh();
    EXPECT_EQ(CurrentLabel(), "aim");

    // Ending the action lifts the limit, so the next refresh goes by priority again and hurt with
    // 9 replaces aim with 2.
    carry->End();
    selector->Refresh();
    EXPECT_EQ(CurrentLabel(), "hurt");
}

TEST_F(StateActionTest, FirstStartableActionAllowedDuringTheCurrentStateStarts) {
    auto walk = AddState("walk", 1, true);
    auto swim = AddState("swim", 0, false);
    // wave is allowed during walk but refuses to start, and dive could start but wants swim. carry
    // is the first to pass both tests, so throw, which would pass too, is not started.
    AddAction("wave", false, {walk});
    AddAction("dive", true, {swim});
    auto carry = AddAction("carry", true, {walk});
    AddAction("throw", true, {walk});
    selector = AddSelector();
    // Actions are matched against the current state, so walk has to be selected before they run.
    selector->Select();
    journal.clear();

    selector->RunActions();
    EXPECT_EQ(selector->currentAction(), carry);
    EXPECT_TRUE(carry->isRunning());
    EXPECT_EQ(carry->state(), walk);
    selector->RunActions();
    EXPECT_THAT(journal, ElementsAre("begin carry", "action changed", "tick carry"));

    journal.clear();
    carry->End();
    EXPECT_EQ(selector->currentAction(), nullptr);
    EXPECT_FALSE(carry->isRunning());
    EXPECT_EQ(carry->state(), nullptr);
    EXPECT_THAT(journal, ElementsAre("end carry", "action changed"));
}

TEST_F(StateActionTest, AllowsStateMatchesEntriesByIdentity) {
    auto walk = AddState("walk", 1, true);
    auto jump = AddState("jump", 1, true);
    // An empty reference means having no state. It matches an empty entry in the list, but an
    // empty list allows nothing, not even that.
    const engine::Ref<SelectableState> none;
    const struct {
        const char* what;
        std::vector<engine::Ref<SelectableState>> allowed;
        engine::Ref<SelectableState> state;
        bool expected;
    } cases[] = {
        {"listed", {jump, walk}, walk, true},
        {"not listed", {jump}, walk, false},
        {"empty list", {}, none, false},
        {"empty entry, no state", {jump, none}, none, true},
        {"empty entry, a state", {none}, walk, false},
    };
    auto action = AddAction("wave", true, {});
    for (const auto& c : cases) {
        action->SetAllowedStates(c.allowed);
        EXPECT_EQ(action->AllowsState(c.state), c.expected) << c.what;
    }
}

TEST_F(StateActionTest, ActionWithAnEmptyAllowedEntryStartsWithoutACurrentState) {
    AddState("walk", 1, false);
    auto idle = AddAction("idle", true, {engine::Ref<SelectableState>()});
    selector = AddSelector();
    selector->Refresh();
    EXPECT_EQ(selector->currentAction(), idle);
    EXPECT_EQ(idle->state(), nullptr);
}

TEST_F(StateActionTest, BeginAndEndStampTheGameTime) {
    auto action = AddAction("wave", false, {});
    // Two frames of 0.25 s: Begin sees game time 0.25 and End sees 0.5.
    world.StepFrameOf(0.25);
    action->Begin();
    EXPECT_TRUE(action->isRunning());
    EXPECT_FLOAT_EQ(action->startedAt(), 0.25f);
    world.StepFrameOf(0.25);
    action->End();
    EXPECT_FALSE(action->isRunning());
    EXPECT_FLOAT_EQ(action->endedAt(), 0.5f);
}

TEST_F(StateActionTest, ActionThatEndsDuringItsBeginningDoesNotStayCurrent) {
    auto walk = AddState("walk", 1, true);
    auto blink = AddAction("blink", true, {walk});
    blink->onBegin = [](ScriptedAction& action) { action.End(); };
    selector = AddSelector();
    selector->Refresh();
    EXPECT_EQ(selector->currentAction(), nullptr);
    // The selector must not leave a handler on Ended for an action that is already over.
    EXPECT_EQ(blink->Ended.handlerCount(), 0u);
}

TEST_F(StateActionTest, StopEndsTheActionAndDisablesTheSelector) {
    auto walk = AddState("walk", 1, true);
    auto carry = AddAction("carry", true, {walk});
    selector = AddSelector();
    world.Step();
    ASSERT_EQ(selector->currentAction(), carry);

    journal.clear();
    selector->Stop();
    EXPECT_FALSE(carry->isRunning());
    EXPECT_EQ(selector->currentAction(), nullptr);
    EXPECT_FALSE(selector->enabled());
    // carry could still start during walk, so a frame in which the selector ran would add entries
    // to the journal.
    world.Step();
    EXPECT_THAT(journal, ElementsAre("end carry", "action changed"));
}

}  // namespace
}  // namespace brenloch::test

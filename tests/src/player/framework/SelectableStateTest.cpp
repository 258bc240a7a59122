/*
 * Tests a selectable state in three areas: the short guard against early deactivation, the unlock
 * flag loaded from saved progress, and the helpers that play and watch animator states. The guard
 * cases step a world by exact frame lengths, because the outcome depends on the time since
 * activation. The unlock tests write the save store before the first step, since that step is what
 * loads the flag. The animation tests use a real animator with a small parsed controller and no
 * selector.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/core/object/NullReferenceError.h"
#include "src/foundation/save/SaveStore.h"
#include "tests/src/player/framework/CharacterFixture.h"
#include "tests/support/CallbackOwner.h"

namespace brenloch::test {
namespace {

class SelectableStateTest : public CharacterFixture {};

TEST(SelectableStateGuard, GuardedDeactivationWaitsATenthOfASecondAfterActivation) {
    // The limit itself lets the state go: at 0.05 seconds the call is ignored, at 0.1 it works.
    // The forced call ends the state even at 0.
    const struct {
        double elapsed;
        bool forced;
        bool endsActive;
    } cases[] = {
        {0.0, false, true},   {0.05, false, true}, {0.1, false, false},
        {0.25, false, false}, {0.0, true, false},
    };
    for (const auto& c : cases) {
        // A new world for each case starts the clock at zero, so the state is activated at 0 and
        // deactivatedAt must equal the elapsed time.
        brenloch::test::EngineWorld world;
        SaveStoreSandbox sandbox;
        auto state = engine::GameObject::Create("Character")->AddComponent<ScriptedState>();
        int deactivations = 0;
        state->Deactivated.Add(brenloch::test::CallbackOwner(), [&](SelectableState&) { ++deactivations; });
        state->Activate();
        // With nothing elapsed no frame is run at all, and both calls happen at the same time.
        if (c.elapsed > 0.0)
            world.StepFrameOf(c.elapsed);
        c.forced ? state->ForceDeactivate() : state->Deactivate();
        const std::string what = std::to_string(c.elapsed) + (c.forced ? " forced" : "");
        EXPECT_EQ(state->isActive(), c.endsActive) << what;
        EXPECT_EQ(deactivations, c.endsActive ? 0 : 1) << what;
        if (!c.endsActive) {
            EXPECT_FLOAT_EQ(state->deactivatedAt(), static_cast<float>(c.elapsed)) << what;
        }
    }
}

TEST_F(SelectableStateTest, GuardedDeactivationKeepsTheStateCurrent) {
    auto walk = AddState("walk", 1, true);
    selector = AddSelector();
    world.StepFrameOf(0.25);
    ASSERT_EQ(CurrentLabel(), "walk");
    // The first frame both advances the clock to 0.25 and selects the state, so the activation is
    // stamped 0.25. The call below comes 0.05 later, inside the guard, and must change neither the
    // state nor the selector.
    EXPECT_FLOAT_EQ(walk->activatedAt(), 0.25f);
    world.StepFrameOf(0.05);
    walk->Deactivate();
    EXPECT_TRUE(walk->isActive());
    EXPECT_EQ(CurrentLabel(), "walk");
}

TEST_F(SelectableStateTest, StartLoadsTheSavedUnlockOfEachState) {
    const struct {
        // Without an entry under its unlock key a state counts as unlocked; only a saved false
        // locks it, as for id 2.
        int stateId;
        std::optional<ProgressEntry> saved;
        bool unlocked;
    } cases[] = {
        {1, std::nullopt, true},
        {2, ProgressEntry{SelectableState::UnlockKey(2), false}, false},
        {3, ProgressEntry{SelectableState::UnlockKey(3), true}, true},
        // An entry under the bare id is some other record.
        {4, ProgressEntry{"4", false}, true},
    };
    std::vector<ProgressEntry> saved;
    for (const auto& c : cases) {
        if (c.saved)
            saved.push_back(*c.saved);
    }
    // Stored before the states exist, so the entries are in place when the first step reads them.
    SaveStore::StoreProgressEntries(saved);
    std::vector<engine::Ref<ScriptedState>> states;
    for (const auto& c : cases) {
        states.push_back(AddState("s" + std::to_string(c.stateId), c.stateId, true));
        // The id has to be set before the first step, because the saved entry is looked up by it.
        states.back()->SetStateId(c.stateId);
    }
    selector = AddSelector();
    // Adding the components reads nothing from the store yet: state 2 is still unlocked here and
    // turns locked in the step below.
    for (const auto& state : states)
        EXPECT_TRUE(state->unlocked()) << "before start";
    world.Step();
    for (std::size_t i = 0; i < states.size(); ++i)
        EXPECT_EQ(states[i]->unlocked(), cases[i].unlocked) << cases[i].stateId;
}

TEST_F(SelectableStateTest, RefreshUnlockedPicksUpAnUnlockSavedLater) {
    SaveStore::SetGuestMode();
    auto glide = AddState("glide", 1, true);
    glide->SetStateId(7);
    SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(7), false});
    world.Step();
    EXPECT_FALSE(glide->unlocked());

    SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(7), true});
    // The first step has already loaded the flag as locked, so the newer entry is brought in by
    // this call.
    glide->RefreshUnlocked();
    EXPECT_TRUE(glide->unlocked());
}

// Both states last one second, so a length in seconds and a share of the state's length are the
// same number in these tests.
constexpr const char* kSpinController = R"({
  "layers": [ {
    "name": "Base Layer",
    "states": [
      { "name": "Idle", "length": 1.0, "loop": true },
      { "name": "Spin", "length": 1.0, "loop": true }
    ] } ]
})";

class StateAnimationTest : public CharacterFixture {
protected:
    // The base class has already created the character by the time this runs. The state is never
    // activated, as the animation helpers need only the animator.
    StateAnimationTest() {
        animator = character->AddComponent<engine::Animator>();
        animator->SetRuntimeAnimatorController(
            engine::AnimatorController::Parse(kSpinController, "test.json"));
        state = AddState("spin", 1, true);
        state->SetAnimator(animator);
    }

    engine::Ref<engine::Animator> animator;
    engine::Ref<ScriptedState> state;
};

TEST_F(StateAnimationTest, PlayStateCrossFadesToAStateTheLayerHas) {
    // A name the layer lacks is skipped quietly, with no transition and no warning in the log.
    state->PlayState("Missing", 0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_FALSE(world.log().Contains(engine::LogLevel::Warning, "Missing"));

    state->PlayState("Spin", 0.25f);
    EXPECT_TRUE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetNextAnimatorStateInfo(0).IsName("Spin"));
    // 0.3 seconds is more than the fade of 0.25, so one update finishes the transition.
    animator->Update(0.3f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Spin"));
}

TEST_F(StateAnimationTest, LoopingStateIsFinishedNearTheEndOfEveryPass) {
    const struct {
        // Counts whole passes before the point and the place within a pass after it. Only the
        // fraction matters: 1.2 is 0.2 into the second pass and not finished, while 2.97 is 0.97
        // into the third and finished. The limit of 0.95 is included.
        float normalizedTime;
        bool finished;
    } cases[] = {{0.5f, false}, {0.94f, false}, {0.95f, true}, {0.99f, true}, {1.2f, false}, {2.97f, true}};
    for (const auto& c : cases) {
        animator->Play("Spin", 0, c.normalizedTime);
        EXPECT_EQ(state->IsStateFinished("Spin"), c.finished) << c.normalizedTime;
        // Idle is not the state being played, so it is not finished however far Spin has come.
        EXPECT_FALSE(state->IsStateFinished("Idle")) << c.normalizedTime;
    }
}

TEST_F(StateAnimationTest, NotFinishedDuringATransition) {
    animator->Play("Spin", 0, 0.97f);
    ASSERT_TRUE(state->IsStateFinished("Spin"));
    // Spin stands at 0.97 and counted as finished a moment ago; the fade that starts here is
    // enough to turn the answer to false.
    state->PlayState("Idle", 0.5f);
    EXPECT_FALSE(state->IsStateFinished("Spin"));
}

TEST_F(StateAnimationTest, MissingAnimatorIsANullReference) {
    state->SetAnimator(nullptr);
    EXPECT_THROW(state->PlayState("Spin", 0.1f), engine::NullReferenceError);
    EXPECT_THROW(state->IsStateFinished("Spin"), engine::NullReferenceError);
}

}  // namespace
}  // namespace brenloch::test

/*
 * Exercises PlayerBody on the fixture's player: spawn choice, permission to act, interpolation and
 * its grace time, the kinematic hold, state lookup, footsteps and the reload after death. The
 * player object is inactive at first, so a test adds its states, relays and stored checkpoints,
 * then calls Wake(), which adds the selector and the body and activates the player. Settings made
 * on the body itself come after Wake(), since the body does not exist before it. Results are read
 * from the body, the rigidbody and the world's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/DuplicateKeyError.h"
#include "platform/core/scene/SceneManager.h"
#include "platform/physics/bodies/RigidbodyInterpolation.h"
#include "src/foundation/loading/startup/SceneLoader.h"
#include "src/foundation/save/SaveStore.h"
#include "src/foundation/windows/UiModeController.h"
#include "src/foundation/windows/WindowManager.h"
#include "src/level/effects/SurfaceEffectProbe.h"
#include "src/player/body/ActingStates.h"
#include "src/player/body/AnimationEventRelay.h"
#include "tests/src/player/body/PlayerFixture.h"
#include "tests/src/player/framework/ScriptedState.h"

namespace brenloch {
namespace {

using engine::RigidbodyInterpolation;
using engine::Vector3;
using test::ScriptedState;

// A state class derived from the scripted one, so a list naming ScriptedState includes it.
class DerivedScriptedState : public ScriptedState {};
// A sibling of DerivedScriptedState that no test adds to the player. A list naming it therefore
// leaves out the states that AddState creates.
class UnrelatedState : public ScriptedState {};

class PlayerBodyTest : public test::PlayerFixture {
protected:
    // Call it before Wake(), which adds the selector and the body after the states. With canEnter
    // false the state is present but cannot become the current one.
    engine::Ref<ScriptedState> AddState(int id, bool canEnter = true) {
        auto state = player->AddComponent<DerivedScriptedState>();
        state->Setup("state " + std::to_string(id), 1, canEnter, &journal);
        state->SetStateId(id);
        return state;
    }

    // The info lines logged since the last clear.
    std::vector<std::string> Messages() {
        std::vector<std::string> messages;
        for (const engine::LogEntry& entry : world.log().entries()) {
            if (entry.level == engine::LogLevel::Info) {
                messages.push_back(entry.message);
            }
        }
        return messages;
    }

    test::Journal journal;
};

// One pair per stored record, in stored order: first whether it was reached, then whether it is
// marked current.
struct SpawnCase {
    std::string name;
    std::vector<std::pair<bool, bool>> reachedAndCurrent;
    Vector3 expected;
};

class SpawnTest : public PlayerBodyTest, public ::testing::WithParamInterface<SpawnCase> {};

// Records get x = 1, 2, 3 in order, so the x of the result tells which one was chosen. With
// {false, true}, {true, false}, {true, true} the second wins and the spawn is (2, 2, 3): the
// current mark has no say. Without a reached record the spawn is the place where the player stood,
// which defaultSpawn keeps in each case.
TEST_P(SpawnTest, StartsAtTheFirstReachedCheckpointInStoredOrder) {
    std::vector<CheckpointRecord> records;
    float x = 1.0f;
    for (const auto& [reached, current] : GetParam().reachedAndCurrent) {
        CheckpointRecord record;
        record.sceneName = engine::SceneManager::GetActiveScene().name();
        record.id = "checkpoint " + std::to_string(records.size());
        record.position = {x, 2.0f, 3.0f};
        record.reached = reached;
        record.current = current;
        records.push_back(record);
        x += 1.0f;
    }
    SaveStore::StoreCheckpoints(records);
    Wake();
    world.Step();

    EXPECT_EQ(body->GetSpawnPosition(), GetParam().expected);
    EXPECT_EQ(body->defaultSpawn(), Vector3(0.0f, kStandingHeight, 0.0f));
}

INSTANTIATE_TEST_SUITE_P(
    Records, SpawnTest,
    ::testing::Values(
        SpawnCase{"none", {}, {0.0f, test::PlayerFixture::kStandingHeight, 0.0f}},
        SpawnCase{"noneReached",
                  {{false, true}, {false, false}},
                  {0.0f, test::PlayerFixture::kStandingHeight, 0.0f}},
        SpawnCase{"firstReachedNotCurrent", {{false, true}, {true, false}, {true, true}}, {2.0f, 2.0f, 3.0f}},
        SpawnCase{"onlyReached", {{true, true}}, {1.0f, 2.0f, 3.0f}}),
    [](const auto& info) { return info.param.name; });

TEST_F(PlayerBodyTest, ThePlayerIsPlacedAtTheSpawnOnItsFirstFrame) {
    CheckpointRecord record;
    record.sceneName = engine::SceneManager::GetActiveScene().name();
    record.id = "gate";
    record.position = {4.0f, 1.0f, 5.0f};
    record.reached = true;
    SaveStore::StoreCheckpoints({record});
    Wake();
    world.Step();
    EXPECT_NEAR(player->transform().position().x, 4.0f, 1e-3f);
    EXPECT_NEAR(player->transform().position().z, 5.0f, 1e-3f);
}

// The camera is taken away after Wake() has set it but before the first frame. Five frames must
// then give a single error, not one per frame.
TEST_F(PlayerBodyTest, ABodyWithoutAPlayerCameraSaysSoOnce) {
    Wake();
    body->playerCamera = nullptr;
    world.Step(5);
    EXPECT_EQ(world.log().Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Error, "'Player' needs its playerCamera set"));
    EXPECT_EQ(world.log().Count(engine::LogLevel::Exception), 0u);
}

// The row "free" meets all conditions, and each other row breaks just one of them, so a failure
// points at the condition that was ignored.
struct CanActCase {
    std::string name;
    bool kinematic;
    bool hold;
    float graceSeconds;
    bool classListed;
    bool expected;
};

class CanActTest : public PlayerBodyTest, public ::testing::WithParamInterface<CanActCase> {};

TEST_P(CanActTest, ActsOnlyWhenFreeOutOfGraceInAListedState) {
    const CanActCase& c = GetParam();
    AddState(1);
    Wake();
    body->SetActingStates(c.classListed ? ActingStates::Of<ScriptedState>()
                                        : ActingStates::Of<UnrelatedState>());
    // The selector picks its state during this frame. The conditions are set afterwards, so no
    // frame runs between them and the CanAct query.
    world.Step();
    rigidbody->SetIsKinematic(c.kinematic);
    body->SetKinematicHold(c.hold);
    body->SuspendInterpolation(c.graceSeconds);
    ASSERT_NE(selector->current(), nullptr);
    EXPECT_EQ(body->CanAct(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Conditions, CanActTest,
                         ::testing::Values(CanActCase{"free", false, false, 0.0f, true, true},
                                           CanActCase{"kinematic", true, false, 0.0f, true, false},
                                           CanActCase{"holdFlag", false, true, 0.0f, true, false},
                                           CanActCase{"inGrace", false, false, 1.0f, true, false},
                                           CanActCase{"classNotListed", false, false, 0.0f, false, false}),
                         [](const auto& info) { return info.param.name; });

// SetActingStates is not called here, so the list is the one the body starts with. The assertion
// on the current state shows that the refusal comes from the list and not from a missing state.
TEST_F(PlayerBodyTest, NoStateActsWithThePlayersOwnList) {
    AddState(1);
    Wake();
    world.Step(3);
    ASSERT_NE(selector->current(), nullptr);
    EXPECT_FALSE(body->CanAct());
}

// The list would admit the state's class, but the state refuses entry, so nothing is current.
TEST_F(PlayerBodyTest, NoCurrentStateCannotAct) {
    AddState(1, false);
    Wake();
    body->SetActingStates(ActingStates::Of<ScriptedState>());
    world.Step();
    EXPECT_FALSE(body->CanAct());
}

// On waking the body saves the rigidbody's interpolation and switches it off. The suspension lasts
// 2 s: after the teleport, 1.9 s is still inside it, and 0.2 s more passes its end, when the saved
// mode returns. A teleport that shortened the suspension would bring it back too early.
TEST_F(PlayerBodyTest, InterpolationStaysOffForTheWholeSuspensionDespiteALaterTeleport) {
    rigidbody->SetInterpolation(RigidbodyInterpolation::Interpolate);
    AddState(1);
    Wake();
    body->SetActingStates(ActingStates::Of<ScriptedState>());
    EXPECT_EQ(body->savedInterpolation(), RigidbodyInterpolation::Interpolate);
    EXPECT_EQ(rigidbody->interpolation(), RigidbodyInterpolation::None);
    world.Step();
    body->SuspendInterpolation(2.0f);
    world.Step();
    body->TeleportTo({1.0f, kStandingHeight, 0.0f});
    world.StepSeconds(1.9);
    EXPECT_EQ(rigidbody->interpolation(), RigidbodyInterpolation::None);
    world.StepSeconds(0.2);
    EXPECT_EQ(rigidbody->interpolation(), RigidbodyInterpolation::Interpolate);
}

// One second is well past the 0.5 s grace, so only the current state's absence from the acting
// list still keeps interpolation off.
TEST_F(PlayerBodyTest, AScriptedStateKeepsInterpolationOffAfterTheGraceEnd) {
    rigidbody->SetInterpolation(RigidbodyInterpolation::Interpolate);
    AddState(1);
    Wake();
    body->SetActingStates(ActingStates::Of<UnrelatedState>());
    body->SuspendInterpolation(0.5f);
    world.StepSeconds(1.0);
    EXPECT_EQ(rigidbody->interpolation(), RigidbodyInterpolation::None);
}

// No frame runs between the calls, so the later 0.5 s request would end before the 2 s one. The
// later end is kept, and the teleport in between does not change it either.
TEST_F(PlayerBodyTest, TheGraceEndNeverMovesBackwards) {
    Wake();
    body->SuspendInterpolation(2.0f);
    const float graceEnd = body->graceEnd();
    body->TeleportToWithRotation({0.0f, 2.0f, 0.0f}, engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    body->SuspendInterpolation(0.5f);
    EXPECT_EQ(body->graceEnd(), graceEnd);
    EXPECT_NEAR(player->transform().rotation().eulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(PlayerBodyTest, TheKinematicSwitchKeepsTheHoldFlagWithTheBody) {
    Wake();
    body->MakeKinematic();
    EXPECT_TRUE(rigidbody->isKinematic());
    EXPECT_TRUE(body->kinematicHold());
    body->MakeDynamic();
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_FALSE(body->kinematicHold());
}

// The rigidbody outlives the destroyed body, so its kinematic flag still shows whether a handler
// of the body ran on the second EnterUiMode.
TEST_F(PlayerBodyTest, TheUserInterfaceHoldsTheBodyKinematicUntilPlayResumes) {
    auto modes = engine::GameObject::Create("Modes")->AddComponent<UiModeController>();
    Wake();
    world.Step();
    modes->EnterUiMode();
    EXPECT_TRUE(rigidbody->isKinematic());
    EXPECT_TRUE(body->kinematicHold());
    modes->ExitUiMode();
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_FALSE(body->kinematicHold());
    engine::Object::DestroyImmediate(body.get());
    modes->EnterUiMode();
    EXPECT_FALSE(rigidbody->isKinematic()) << "a destroyed body no longer listens";
}

TEST_F(PlayerBodyTest, StatesAreFoundById) {
    auto first = AddState(7);
    auto second = AddState(9);
    Wake();
    EXPECT_EQ(body->GetStateById(7), first);
    EXPECT_EQ(body->GetStateById(9), second);
    EXPECT_EQ(body->GetStateById(8), nullptr);
}

// The duplicate is found while the player wakes, and the error ends up in the log instead of
// reaching the test. The relay was handed over, so its zero handler counts show that the body had
// not subscribed by then.
TEST_F(PlayerBodyTest, ADuplicateStateIdIsLoggedAndLeavesTheRelaysUnsubscribed) {
    auto model = engine::GameObject::Create("Model");
    auto relay = model->AddComponent<AnimationEventRelay>();
    // Set before Wake(), which copies the list to the body.
    eventRelays = {relay};
    AddState(4);
    AddState(4);
    Wake();

    EXPECT_TRUE(world.log().Contains(engine::LogLevel::Exception, "two states of the player have the id 4"));
    EXPECT_EQ(relay->event(AnimationEventRelay::kPrimaryFootstepEvent).handlerCount(), 0u);
    EXPECT_EQ(relay->event(AnimationEventRelay::kSecondaryFootstepEvent).handlerCount(), 0u);
}

TEST_F(PlayerBodyTest, FootstepsOfEveryRelayReachTheBodyUntilItIsDestroyed) {
    auto model = engine::GameObject::Create("Model");
    auto relay = model->AddComponent<AnimationEventRelay>();
    eventRelays = {relay};
    Wake();
    EXPECT_EQ(relay->event(AnimationEventRelay::kSecondaryFootstepEvent).handlerCount(), 1u);
    engine::Object::DestroyImmediate(body.get());
    EXPECT_EQ(relay->event(AnimationEventRelay::kPrimaryFootstepEvent).handlerCount(), 0u);
    EXPECT_EQ(relay->event(AnimationEventRelay::kSecondaryFootstepEvent).handlerCount(), 0u);
}

// Left answers both footsteps and Right only the secondary one. A primary step thus logs one probe
// line, and a secondary step logs the body's own line followed by two probe lines.
TEST_F(PlayerBodyTest, FootstepsRunTheProbesUnderThePlayerInOrderAfterTheSecondaryLine) {
    const auto addProbe = [this](const std::string& name, bool primary, bool secondary) {
        auto probe = engine::GameObject::Create(name)->AddComponent<SurfaceEffectProbe>();
        probe->transform().SetParent(&player->transform());
        probe->reference = &player->transform();
        probe->primaryEnabled = primary;
        probe->secondaryEnabled = secondary;
    };
    addProbe("Left", true, true);
    addProbe("Right", false, true);
    Wake();
    world.Step();
    // Drops what was logged while waking, so that Messages() returns only the lines of the
    // footstep that follows.
    world.log().Clear();

    body->OnPrimaryFootstep();
    EXPECT_EQ(Messages(), std::vector<std::string>{std::string(SurfaceEffectProbe::kProbeLine)});
    world.log().Clear();
    body->OnSecondaryFootstep();
    const std::string probeLine(SurfaceEffectProbe::kProbeLine);
    EXPECT_EQ(Messages(), (std::vector<std::string>{std::string(PlayerBody::kSecondaryFootstepLine),
                                                    probeLine, probeLine}));
}

// The scene loader's transition screen opens the curtain window, which this scene lacks: the error
// naming it shows when the reload began.
TEST_F(PlayerBodyTest, DeathReloadsTheSceneFiveSecondsLaterInRealTime) {
    engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
    engine::GameObject::Create("Windows")->AddComponent<WindowManager>();
    Wake();
    world.Step();
    // With game time stopped, a delay counted in scaled time would not run out. The reload must
    // still be absent at 4.9 s and begun by 5.1 s.
    engine::Time::SetTimeScale(0.0f);
    health->Die();
    const auto curtainMissing = [this] {
        return world.log().Contains(engine::LogLevel::Error, std::string(WindowManager::kCurtainWindowName));
    };
    world.StepSeconds(4.9);
    EXPECT_FALSE(curtainMissing());
    world.StepSeconds(0.2);
    EXPECT_TRUE(curtainMissing());
}

}  // namespace
}  // namespace brenloch

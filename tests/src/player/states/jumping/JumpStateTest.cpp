/*
 * Tests a force-driven jump against a forward walk of lower priority, using real key events and
 * stepped physics. Each test may pose the player first, then calls Configure, which sets both
 * states up, wakes the player and lets five steps settle, and only afterwards presses Space. The
 * selector shows which state has control, and the jump's own times show how long it held it.
 */
#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/events/InputEvent.h"
#include "src/player/states/jumping/JumpState.h"
#include "src/player/states/movement/ForwardMoveState.h"
#include "tests/src/player/body/PlayerFixture.h"

namespace brenloch {
namespace {

// The states with their priority and id settable, as a scene sets them.
template <class State>
class Configurable : public State {
public:
    // The this-> is required: State is a template parameter, so names from that base are not found
    // by plain lookup.
    void Setup(int priority, int id) {
        this->SetPriority(priority);
        this->SetStateId(id);
    }
};

// The player with a forward walk and a jump of higher priority.
class JumpStateTest : public test::PlayerFixture {
protected:
    JumpStateTest() {
        walk = player->AddComponent<Configurable<ForwardMoveState>>();
        jump = player->AddComponent<Configurable<JumpState>>();
    }
    // Call once per test, after placing the player. Priorities, ids and forces have to be set
    // before Wake.
    void Configure(int walkPriority, int jumpPriority, float jumpForce) {
        walk->Setup(walkPriority, 1);
        walk->speed = 1.0f;
        jump->Setup(jumpPriority, 2);
        jump->jumpForce = jumpForce;
        Wake();
        world.Step(5);
    }
    // The release is queued after the step, so Space is down for one whole step and is released in
    // the next one the test runs.
    void PressSpace() {
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyDown(engine::Key::Space));
        world.Step();
        engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(engine::Key::Space));
    }

    engine::Ref<Configurable<ForwardMoveState>> walk;
    engine::Ref<Configurable<JumpState>> jump;
};

TEST_F(JumpStateTest, SpaceInTheAirDoesNotJump) {
    player->transform().SetPosition({0.0f, 5.0f, 0.0f});
    // Keeps the player hanging at 5 m through the settling steps, so Space is pressed in the air.
    rigidbody->SetIsKinematic(true);
    Configure(1, 2, 300.0f);
    PressSpace();
    EXPECT_FALSE(jump->isActive());
    EXPECT_NE(selector->current(), jump);
}

TEST_F(JumpStateTest, AJumpThatStaysOnTheGroundEndsOnceTheGuardHasPassed) {
    // Without force the player never leaves the ground, which leaves the deactivation guard as the
    // one thing that keeps the jump active.
    Configure(1, 2, 0.0f);
    PressSpace();
    ASSERT_TRUE(jump->isActive());
    world.Step(4);
    EXPECT_TRUE(jump->isActive()) << "0.08 s after the push";
    world.Step(2);
    EXPECT_FALSE(jump->isActive());
    const float lasted = jump->deactivatedAt() - jump->activatedAt();
    EXPECT_GE(lasted, SelectableState::kDeactivateGuardSeconds);
    // The end is noticed on a step, so it may come up to one step of 0.02 s late; 0.001 s is left
    // for rounding.
    EXPECT_LE(lasted, SelectableState::kDeactivateGuardSeconds + 0.021f);
}

TEST_F(JumpStateTest, AJumpLeavesTheGroundAndTheWalkResumesAfterLanding) {
    Configure(1, 2, 300.0f);
    ASSERT_EQ(selector->current(), walk);
    PressSpace();
    ASSERT_TRUE(jump->isActive());
    world.StepSeconds(0.3);
    EXPECT_GT(player->transform().position().y, kStandingHeight + 0.3f);
    EXPECT_TRUE(jump->isActive());
    world.StepSeconds(2.0);
    EXPECT_FALSE(jump->isActive());
    EXPECT_EQ(selector->current(), walk);
}

TEST_F(JumpStateTest, TheWalkMovesAlongTheForwardDirection) {
    // A yaw of 90 degrees turns forward from +z to +x, so the walk shows up in x.
    player->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    Configure(1, 2, 300.0f);
    // Read after Configure, because the five settling steps already walk up to 0.1 m, more than
    // the 0.05 m tolerance.
    const float startX = player->transform().position().x;
    world.StepSeconds(1.0);
    EXPECT_NEAR(player->transform().position().x - startX, 1.0f, 0.05f);
}

}  // namespace
}  // namespace brenloch

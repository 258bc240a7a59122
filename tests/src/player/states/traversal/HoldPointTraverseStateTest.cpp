/*
 * Takes the player through a traverse between two anchors of a hold point: entering the trigger
 * offers the point, interact starts the state, and an animation event sets the player moving. From
 * there it goes over three legs, first anchor to front point, on to the back point and then to the
 * second anchor, after which the state ends by itself. Trigger and event calls are made by hand,
 * so each test decides their order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/states/traversal/HoldPoint.h"
#include "src/player/states/traversal/HoldPointTraverseState.h"
#include "tests/src/player/states/AbilityFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

// A hold point facing +z with its first anchor at (0, 1, 3) and its second at (0, 1, 9), pushed out by
// 1 m at a height of 3 m: front point (0, 3, 4), back point (0, 3, 8); legs at 2 m/s.
class HoldPointTraverseStateTest : public test::AbilityFixture {
protected:
    HoldPointTraverseStateTest() {
        traverse = AddState<HoldPointTraverseState>(5);
        auto object = engine::GameObject::Create("HoldPoint");
        // Its trigger is entered by hand, so it stands away from the player.
        object->transform().SetPosition({0.0f, 0.0f, 30.0f});
        holdCollider = object->AddComponent<engine::BoxCollider>();
        holdCollider->SetIsTrigger(true);
        point = object->AddComponent<HoldPoint>();
        point->speed = 2.0f;
        point->distance = 1.0f;
        point->fixedHeight = 3.0f;
        point->anchorA = &engine::GameObject::Create("AnchorA")->transform();
        point->anchorA->SetPosition({0.0f, 1.0f, 3.0f});
        point->anchorB = &engine::GameObject::Create("AnchorB")->transform();
        point->anchorB->SetPosition({0.0f, 1.0f, 9.0f});
        point->promptObject = engine::GameObject::Create("Prompt");
        point->promptObject->SetActive(false);
    }

    // Calls the trigger handler directly, so no physics overlap with the far-off box is needed.
    void EnterPoint() { traverse->OnTriggerEnter(*holdCollider); }
    void RaiseTraverseStart() { eventRelays[0]->Raise(HoldPointTraverseState::kTraverseStartEvent); }
    Vector3 PlayerAt() const { return player->transform().position(); }
    bool PromptShown() const { return point->promptObject->activeSelf(); }

    engine::Ref<test::Prioritised<HoldPointTraverseState>> traverse;
    engine::Ref<engine::BoxCollider> holdCollider;
    engine::Ref<HoldPoint> point;
};

TEST_F(HoldPointTraverseStateTest, TheTriggerOffersTheHoldPointOnlyWhileTheTraverseIsNotCurrent) {
    WakeAndSettle();
    Tap(Key::F);
    EXPECT_NE(Current(), traverse) << "interact outside any hold point does nothing";
    EnterPoint();
    EXPECT_EQ(traverse->holdPoint(), point);
    EXPECT_TRUE(PromptShown());
    traverse->OnTriggerExit(*holdCollider);
    EXPECT_EQ(traverse->holdPoint(), nullptr);
    EXPECT_FALSE(PromptShown());

    EnterPoint();
    Tap(Key::F);
    ASSERT_EQ(Current(), traverse);
    EXPECT_FALSE(PromptShown());
    traverse->OnTriggerExit(*holdCollider);
    EXPECT_EQ(traverse->holdPoint(), point) << "ignored during the traverse";
    EXPECT_FALSE(Acts());
}

TEST_F(HoldPointTraverseStateTest, TheStartEventLeadsThePlayerAlongTheThreeLegsAndStandsItUpAtTheEnd) {
    WakeAndSettle();
    EnterPoint();
    Tap(Key::F);
    ASSERT_EQ(Current(), traverse);
    // Kinematic from the entry on, so gravity cannot pull the player off the path; the body is
    // handed back to physics when the state ends.
    EXPECT_TRUE(rigidbody->isKinematic());
    test::ExpectNear(PlayerAt(), {0.0f, 1.0f, 3.0f});
    // It waits at the first anchor for the event.
    world.StepSeconds(1.0);
    test::ExpectNear(PlayerAt(), {0.0f, 1.0f, 3.0f});

    // From (0, 1, 3) to (0, 3, 4) is 2 m up and 1 m ahead, so sqrt(5) m, about 1.12 s at 2 m/s;
    // the last leg is as long. The middle leg covers 4 m in 2 s, which the two 1 s steps below
    // split in half. The extra 0.02 s lets a slanted leg finish.
    const double slantLeg = std::sqrt(5.0) / 2.0;
    RaiseTraverseStart();
    world.StepSeconds(slantLeg + 0.02);
    test::ExpectNear(PlayerAt(), {0.0f, 3.0f, 4.0f}, 0.05f);
    EXPECT_NEAR(player->transform().eulerAngles().x, HoldPointTraverseState::kTiltDegrees, 1.0f);
    world.StepSeconds(1.0);
    test::ExpectNear(PlayerAt(), {0.0f, 3.0f, 6.0f}, 0.1f);
    world.StepSeconds(1.0);
    test::ExpectNear(PlayerAt(), {0.0f, 3.0f, 8.0f}, 0.1f);
    EXPECT_EQ(Current(), traverse);
    world.StepSeconds(slantLeg + 0.02);
    test::ExpectNear(PlayerAt(), {0.0f, 1.0f, 9.0f}, 0.1f);
    EXPECT_NE(Current(), traverse);
    EXPECT_NEAR(player->transform().eulerAngles().x, 0.0f, 0.01f);
    EXPECT_FALSE(rigidbody->isKinematic());
    EXPECT_EQ(traverse->holdPoint(), nullptr) << "the next traverse needs the trigger again";
}

TEST_F(HoldPointTraverseStateTest, AReplacedTraverseStopsMovingThePlayer) {
    WakeAndSettle();
    EnterPoint();
    Tap(Key::F);
    RaiseTraverseStart();
    world.StepSeconds(0.5);
    traverse->ForceDeactivate();
    ASSERT_NE(Current(), traverse);
    EXPECT_FALSE(rigidbody->isKinematic());
    // With gravity out of play, a leg that kept running would be what moves the player. About 3.7
    // s of the 4.2 s path were left, so 5 s would show it.
    rigidbody->SetIsKinematic(true);
    const Vector3 stopped = PlayerAt();
    world.StepSeconds(5.0);
    test::ExpectNear(PlayerAt(), stopped);
}

TEST_F(HoldPointTraverseStateTest, AStartEventWhileNotCurrentMovesNothing) {
    WakeAndSettle();
    EnterPoint();
    // Holds the player still by hand, so that movement in the next 2 s would have to come from the
    // event.
    rigidbody->SetIsKinematic(true);
    RaiseTraverseStart();
    world.StepSeconds(2.0);
    test::ExpectNear(PlayerAt(), {0.0f, kStandingHeight, 0.0f}, 0.05f);
}

}  // namespace
}  // namespace brenloch

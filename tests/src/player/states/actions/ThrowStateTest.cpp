/*
 * Drives ThrowState through a simulated world: T opens the state, a projectile leaves the launch
 * point after kThrowDelay, and a throw-end event closes the state. ThrowStateTest builds the
 * scene, and the parameterised ThrowAimTest moves two boxes through the camera's line to see where
 * the marker goes. The projectile and the state end separately, so the tests step time and raise
 * the event by hand and check each on its own. Tuning values and launch points are set before
 * WakeAndSettle starts the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "platform/render/camera/Camera.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/states/actions/ThrowState.h"
#include "tests/src/player/states/AbilityFixture.h"
#include "tests/support/VectorExpectations.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

constexpr int kThrowAimLayer = 9;
// Where an aimable box stands out of the camera's view.
const Vector3 kThrowOutOfView{30.0f, 2.0f, 5.0f};

// The main camera 10 m behind the player looking along +z at eye height, two aimable boxes (A and B)
// out of its view, a launch point above the player, and a held object.
class ThrowStateTest : public test::AbilityFixture {
protected:
    ThrowStateTest() {
        cameraObject->SetTag(engine::Camera::kMainCameraTag);
        cameraObject->transform().SetPosition({0.0f, 2.0f, -10.0f});
        throwing = AddState<ThrowState>(5);
        // aimLayers is a bit mask while SetLayer takes an index, so layer 9 becomes 1 << 9 = 512.
        // Both must come from the same constant, or the boxes could not be aimed at.
        throwing->aimLayers = 1 << kThrowAimLayer;
        throwing->aimRadius = 0.2f;
        throwing->speed = 10.0f;
        throwing->freeFlightTime = 1.5f;
        throwing->aimDistance = 30.0f;
        throwing->turnTime = 0.1f;
        auto launch = engine::GameObject::Create("Hand");
        launch->transform().SetParent(&player->transform(), false);
        launch->transform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        throwing->launchPoints = {&launch->transform()};
        throwing->projectilePrefab = engine::GameObject::Create("Stone");
        // The prefab is itself a live object in the scene, so it is parked 50 m down, far from the
        // player and the line of aim.
        throwing->projectilePrefab->transform().SetPosition({0.0f, -50.0f, 0.0f});
        throwing->markerPrefab = engine::GameObject::Create("Marker");
        held = engine::GameObject::Create("Sling");
        // Inactive from the start, so that finding it active after T shows that the state switched
        // it on.
        held->SetActive(false);
        throwing->heldObjects = {held};
        boxA = AimBox("A");
        boxB = AimBox("B");
    }

    static engine::Ref<engine::GameObject> AimBox(const char* name) {
        auto box = engine::GameObject::Create(name);
        box->SetLayer(kThrowAimLayer);
        box->transform().SetPosition(kThrowOutOfView);
        box->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 1.0f, 1.0f});
        return box;
    }
    void RaiseThrowEnd() { eventRelays[0]->Raise(ThrowState::kThrowEndEvent); }

    engine::Ref<test::Prioritised<ThrowState>> throwing;
    engine::Ref<engine::GameObject> held;
    engine::Ref<engine::GameObject> boxA;
    engine::Ref<engine::GameObject> boxB;
};

// Box positions for two successive steps: firstA holds in the first, thenA and thenB in the
// second. An empty position leaves the box out of view.
struct AimCase {
    const char* name;
    std::optional<Vector3> firstA;
    std::optional<Vector3> thenA;
    std::optional<Vector3> thenB;
    // Where the marker stands in the end; none when there is no marker.
    std::optional<Vector3> marker;
    // False covers both aiming at A and aiming at nothing; the marker tells those two apart.
    bool aimsAtB;
};

class ThrowAimTest : public ThrowStateTest, public testing::WithParamInterface<AimCase> {};

TEST_P(ThrowAimTest, TheMarkerHoversOverWhatIsAimedAt) {
    const AimCase& aim = GetParam();
    WakeAndSettle();
    boxA->transform().SetPosition(aim.firstA.value_or(kThrowOutOfView));
    // Lets the state take up the first aim, so that the next step tests a change from a known
    // target and not a first sighting.
    world.Step();
    boxA->transform().SetPosition(aim.thenA.value_or(kThrowOutOfView));
    boxB->transform().SetPosition(aim.thenB.value_or(kThrowOutOfView));
    world.Step();
    // Fatal on a mismatch, because the position check below would otherwise dereference a missing
    // marker.
    ASSERT_EQ(throwing->marker() != nullptr, aim.marker.has_value());
    if (aim.marker)
        test::ExpectNear(throwing->marker()->transform().position(), *aim.marker);
    EXPECT_EQ(throwing->aimed() == &boxB->transform(), aim.aimsAtB);
}

// The camera looks along y = 2, so a box at (0, 2, 5) is hit and its marker stands 1 m over the
// box's centre, at (0, 3, 5). The last case moves A to z = 7 while it stays the target, yet the
// marker is expected at z = 5: it is placed when the target changes and does not follow it.
INSTANTIATE_TEST_SUITE_P(Cases, ThrowAimTest,
                         testing::Values(AimCase{"none to A", std::nullopt, Vector3{0, 2, 5}, std::nullopt,
                                                 Vector3{0, 3, 5}, false},
                                         AimCase{"A to none", Vector3{0, 2, 5}, std::nullopt, std::nullopt,
                                                 std::nullopt, false},
                                         AimCase{"A straight to B", Vector3{0, 2, 5}, std::nullopt,
                                                 Vector3{0, 2, 8}, Vector3{0, 3, 8}, true},
                                         AimCase{"A moving in the aim", Vector3{0, 2, 5}, Vector3{0, 2, 7},
                                                 std::nullopt, Vector3{0, 3, 5}, false}),
                         test::CaseName());

TEST_F(ThrowStateTest, AThrowArcsOntoWhereTheTargetStoodAtTheThrow) {
    boxA->transform().SetPosition({0.0f, 2.0f, 5.0f});
    WakeAndSettle();
    Tap(Key::T);
    ASSERT_EQ(Current(), throwing);
    EXPECT_TRUE(held->activeSelf());
    EXPECT_TRUE(Acts());
    world.StepSeconds(ThrowState::kThrowDelay);
    const engine::Ref<engine::GameObject> stone = throwing->projectile();
    ASSERT_NE(stone, nullptr);
    const Vector3 start = stone->transform().position();
    // Flight time is the straight-line distance over the speed, whatever the arc adds: 5 m at 10
    // m/s would take 0.5 s.
    const float flight = Vector3::Distance(start, {0.0f, 2.0f, 5.0f}) / throwing->speed;
    // The box steps 3 m aside after the launch, while the landing check below keeps the old place.
    boxA->transform().SetPosition({3.0f, 2.0f, 5.0f});
    world.StepSeconds(flight * 0.5);
    EXPECT_GT(stone->transform().position().y, 2.5f) << "it flies in an arc";
    // Stops 0.02 s short of the end, while the projectile still exists. At 10 m/s that is about
    // 0.2 m from the target, inside the 0.3 m tolerance.
    world.StepSeconds(flight * 0.5 - 0.02);
    ASSERT_NE(throwing->projectile(), nullptr);
    test::ExpectNear(stone->transform().position(), {0.0f, 2.0f, 5.0f}, 0.3f);
    world.StepSeconds(0.1);
    EXPECT_EQ(throwing->projectile(), nullptr) << "destroyed when the flight is over";
    RaiseThrowEnd();
    EXPECT_NE(Current(), throwing);
    EXPECT_FALSE(held->activeSelf());
}

TEST_F(ThrowStateTest, AThrowAtNothingSpinsAtTheLaunchPointUntilItsFreeFlightEnds) {
    WakeAndSettle();
    Tap(Key::T);
    world.StepSeconds(ThrowState::kThrowDelay);
    const engine::Ref<engine::GameObject> stone = throwing->projectile();
    ASSERT_NE(stone, nullptr);
    const Vector3 start = stone->transform().position();
    test::ExpectNear(start, throwing->launchPoints[0]->position());
    // Closes the state while the stone is still there, so the refused tap below is due to the
    // projectile and not to a state still running.
    RaiseThrowEnd();
    world.StepSeconds(0.5);
    test::ExpectNear(stone->transform().position(), start);
    EXPECT_GT(std::abs(stone->transform().eulerAngles().z), 1.0f) << "it spins about its own z axis";
    Tap(Key::T);
    EXPECT_NE(Current(), throwing) << "one projectile at a time";
    // Together with the 0.5 s above this passes the 1.5 s of free flight; once the projectile is
    // gone, T is accepted again.
    world.StepSeconds(throwing->freeFlightTime);
    EXPECT_EQ(throwing->projectile(), nullptr);
    Tap(Key::T);
    EXPECT_EQ(Current(), throwing);
}

TEST_F(ThrowStateTest, WithoutAnActiveLaunchPointNothingIsThrownAndTheNextThrowMayFollow) {
    // Switches off the sole launch point. With no projectile in flight, the tap after the end
    // event can open the state again.
    throwing->launchPoints[0]->gameObject().SetActive(false);
    WakeAndSettle();
    Tap(Key::T);
    world.StepSeconds(0.3);
    EXPECT_EQ(throwing->projectile(), nullptr);
    RaiseThrowEnd();
    ASSERT_NE(Current(), throwing);
    Tap(Key::T);
    EXPECT_EQ(Current(), throwing);
}

TEST_F(ThrowStateTest, AThrowCutShortByAnotherStateStillLeavesTheHand) {
    WakeAndSettle();
    Tap(Key::T);
    // Cuts the state off before kThrowDelay has run. The held object is hidden at once, but the
    // pending launch survives the deactivation and the projectile still appears when the delay is
    // over.
    throwing->ForceDeactivate();
    EXPECT_NE(Current(), throwing);
    EXPECT_FALSE(held->activeSelf());
    world.StepSeconds(ThrowState::kThrowDelay);
    EXPECT_NE(throwing->projectile(), nullptr);
}

}  // namespace
}  // namespace brenloch

/*
 * Checks when a falling player may climb a ledge and how the climb runs. A sensor on the player
 * casts down onto box ledges placed at a chosen drop below it; entry needs a fall, the stick
 * pushed forward far enough, a flat enough surface, free room above it and a drop within the
 * limit. The drop also decides between the high and the low climb, told apart by their sounds, and
 * an animation event ends the climb. The last test covers how the settings are clamped on loading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/math/Mathf.h"
#include "platform/physics/colliders/BoxCollider.h"
#include "src/player/states/traversal/LedgeClimbState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;
using engine::Vector3;

// W pushes the stick forward by 0.5, E by 0.49.
constexpr const char* kStickJson = R"({"maps": [{"name": "Stick", "actions": [
    {"name": "Forward", "type": "Value", "bindings": [
        {"path": "<Keyboard>/w", "scale": 0.5}, {"path": "<Keyboard>/e", "scale": 0.49}]}]}]})";

constexpr float kPlayerHeight = 5.0f;
// With the player at 5 m, the sensor sits at 6.5 m, 0.8 m ahead.
const Vector3 kSensorOffset(0.0f, 1.5f, 0.8f);

// The player hangs in the air facing +z; the sensor is ahead of and above them.
class LedgeClimbStateTest : public test::AbilityFixture {
protected:
    LedgeClimbStateTest() {
        input->moveYAction =
            engine::InputActionProperty(engine::InputActionReference::Create(stick, "Stick/Forward"));
        ledge = AddState<LedgeClimbState>(5);
        auto sensor = engine::GameObject::Create("Sensor");
        sensor->transform().SetParent(&player->transform(), false);
        sensor->transform().SetLocalPosition(kSensorOffset);
        ledge->sensor = engine::Ref<engine::Transform>(&sensor->transform());
        ledge->ledgeLayers = ~0;
        ledge->rayLength = 2.0f;
        // Shorter than the 2 m ray, so a ledge 1.7 m down can be hit and still refused.
        ledge->maxDrop = 1.5f;
        ledge->highThreshold = 0.5f;
        ledge->lowUp = 0.3f;
        ledge->highUp = 0.2f;
        ListenForSounds({"ClimbHigh", "ClimbLow"});
    }

    void Hang() {
        Lift(kPlayerHeight);
        rigidbody->SetLinearVelocity({0.0f, -1.0f, 0.0f});
    }
    float SensorHeight() const { return kPlayerHeight + kSensorOffset.y; }
    // A ledge whose top lies `drop` below the sensor, tilted sideways by `tilt` degrees.
    void Ledge(float drop, float tilt = 0.0f) {
        auto block = engine::GameObject::Create("Ledge");
        // Tilting raises the top face over the block's centre from 0.5 to 0.5 / cos(tilt), so the
        // centre goes down by as much to keep the drop below the sensor. Untilted at drop 1, the
        // centre is at 6.5 - 1 - 0.5 = 5 m and the top at 5.5 m.
        const float halfHeight = 0.5f / std::cos(tilt * engine::Mathf::Deg2Rad);
        // The block spans z 0.7 to 2.7 and so reaches under the sensor at 0.8.
        block->transform().SetPosition({0.0f, SensorHeight() - drop - halfHeight, 1.7f});
        block->transform().SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, tilt));
        block->AddComponent<engine::BoxCollider>()->SetSize({2.0f, 1.0f, 2.0f});
    }
    // The player falls with the stick forward past a ledge 1 m below the sensor and begins the climb.
    void FallOntoALowLedge() {
        WakeAndSettle();
        KeyDown(Key::W);
        Lift(kPlayerHeight, true);
        Ledge(1.0f);
        world.StepSeconds(0.2);
        // A fatal assert returns from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_EQ(Current(), ledge);
    }
    void Blocker(float drop) {
        auto block = engine::GameObject::Create("Blocker");
        // Its centre is half its height above the ledge's top, so it stands on the ledge, in the
        // way of the climb.
        block->transform().SetPosition({0.0f, SensorHeight() - drop + 0.2f, 2.2f});
        block->AddComponent<engine::BoxCollider>()->SetSize({1.0f, 0.4f, 0.4f});
    }

    std::shared_ptr<engine::InputActionAsset> stick = engine::InputActionAsset::Parse(kStickJson, "stick");
    engine::Ref<test::Prioritised<LedgeClimbState>> ledge;
};

struct EnterCase {
    const char* setting;
    float velocityY;
    Key stickKey;
    float drop;
    float tilt;
    bool blocked;
    bool enters;
};

class LedgeEnterTest : public LedgeClimbStateTest, public testing::WithParamInterface<EnterCase> {};

TEST_P(LedgeEnterTest, ClimbsOnlyAFreeWalkableLedgeWhileFallingForward) {
    const EnterCase& entry = GetParam();
    WakeAndSettle();
    KeyDown(entry.stickKey);
    Hang();
    rigidbody->SetLinearVelocity({0.0f, entry.velocityY, 0.0f});
    Ledge(entry.drop, entry.tilt);
    if (entry.blocked)
        Blocker(entry.drop);
    // Gravity changes the speed during this step, so it is set again afterwards; the case with
    // speed 0 depends on it being exact.
    world.Step();
    rigidbody->SetLinearVelocity({0.0f, entry.velocityY, 0.0f});
    EXPECT_EQ(ledge->CanEnter(), entry.enters) << entry.setting;
}

// The surface normal's upward part is the cosine of the tilt: 59 degrees gives about 0.515 and
// passes 0.5, 61 degrees gives about 0.485 and does not. Each refused setting differs from the
// first in one value, which is then the cause.
INSTANTIATE_TEST_SUITE_P(
    Settings, LedgeEnterTest,
    testing::Values(EnterCase{"falling, stick 0.5", -1.0f, Key::W, 1.0f, 0.0f, false, true},
                    EnterCase{"not falling", 0.0f, Key::W, 1.0f, 0.0f, false, false},
                    EnterCase{"stick 0.49", -1.0f, Key::E, 1.0f, 0.0f, false, false},
                    EnterCase{"normal above 0.5", -1.0f, Key::W, 1.0f, 59.0f, false, true},
                    EnterCase{"normal below 0.5", -1.0f, Key::W, 1.0f, 61.0f, false, false},
                    EnterCase{"clearance blocked", -1.0f, Key::W, 1.0f, 0.0f, true, false},
                    EnterCase{"beyond maxDrop", -1.0f, Key::W, 1.7f, 0.0f, false, false}),
    [](const testing::TestParamInfo<EnterCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(LedgeClimbStateTest, NeverClimbsFromTheGround) {
    WakeAndSettle();
    KeyDown(Key::W);
    rigidbody->SetIsKinematic(true);
    rigidbody->SetLinearVelocity({0.0f, -1.0f, 0.0f});
    world.Step();
    EXPECT_FALSE(ledge->CanEnter());
}

// The player falls past a ledge with the stick forward; the selector enters the climb.
TEST_F(LedgeClimbStateTest, AHitExactlyAtTheThresholdClimbsHighAndJustBeyondItLow) {
    WakeAndSettle();
    KeyDown(Key::W);
    Hang();
    Ledge(0.8f);
    world.Step();
    rigidbody->SetLinearVelocity({0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(ledge->CanEnter());
    // Taken from the measured hit, so rounding in the placed ledge plays no part; equality counts
    // as high.
    ledge->highThreshold = ledge->ledgeHit().distance;
    ledge->Activate();
    EXPECT_EQ(Plays("ClimbHigh"), 1u);
    ledge->ForceDeactivate();

    rigidbody->SetLinearVelocity({0.0f, -1.0f, 0.0f});
    ASSERT_TRUE(ledge->CanEnter());
    // The next smaller float, which puts the same hit beyond the threshold by the least possible
    // amount.
    ledge->highThreshold = std::nextafter(ledge->ledgeHit().distance, 0.0f);
    ledge->Activate();
    EXPECT_EQ(Plays("ClimbLow"), 1u);
}

TEST_F(LedgeClimbStateTest, StaysCurrentUntilTheClimbEndEvent) {
    ASSERT_NO_FATAL_FAILURE(FallOntoALowLedge());
    EXPECT_EQ(Plays("ClimbLow"), 1u);
    world.StepSeconds(2.0);
    EXPECT_EQ(Current(), ledge);
    eventRelays[0]->event(LedgeClimbState::kClimbEndEvent).Invoke();
    EXPECT_NE(Current(), ledge);
}

TEST_F(LedgeClimbStateTest, WithItsDefaultCurvesTheClimbCarriesThePlayerOntoTheLedge) {
    ASSERT_NO_FATAL_FAILURE(FallOntoALowLedge());
    // Worked out before stepping on, while the hit is still the one the climb began with.
    const Vector3 onTheLedge =
        ledge->ledgeHit().point + player->transform().forward() * LedgeClimbState::kLedgeDepth;
    world.StepSeconds(1.0);
    // Over the ledge and on its top (the capsule may stand higher than the point the climb aims at).
    const Vector3 reached = player->transform().position();
    EXPECT_NEAR(reached.z, onTheLedge.z, 0.05f);
    EXPECT_GT(reached.y, onTheLedge.y - 0.05f);
    eventRelays[0]->event(LedgeClimbState::kClimbEndEvent).Invoke();
    // W is still held, so this second would show a climb that starts again from the top of the
    // ledge.
    world.StepSeconds(1.0);
    EXPECT_NE(Current(), ledge);
    EXPECT_EQ(Plays("ClimbLow"), 1u) << "the climb began once";
}

TEST(LedgeClimbSettingsTest, TheSettingsAreKeptInRangeWhenTheyLoad) {
    test::EngineWorld world;
    auto object = engine::GameObject::Create("Player");
    // Inactive while the fields are set, so that they are in place when the component wakes.
    object->SetActive(false);
    auto ledge = object->AddComponent<LedgeClimbState>();
    ledge->rayLength = 2.0f;
    ledge->maxDrop = 3.0f;
    ledge->highThreshold = 5.0f;
    object->SetActive(true);
    // The threshold 5 is cut to the drop of 3, and then the drop to the ray's 2. In the other
    // order the threshold would end at 2.
    EXPECT_FLOAT_EQ(ledge->highThreshold, 3.0f) << "clamped to the drop first";
    EXPECT_FLOAT_EQ(ledge->maxDrop, 2.0f);
}

}  // namespace
}  // namespace brenloch

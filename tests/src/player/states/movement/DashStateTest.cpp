/*
 * Drives a dash state inside a simulated world by pressing keys and raising its animation event by
 * hand, then checks which state is current, how far the player got and what the hub button shows.
 * The fixture adds the state and swaps the stick's x axis for one with two keys around the dead
 * zone. Tests set up what must exist before waking, call WakeAndSettle(), and after that press
 * keys and step time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/math/Quaternion.h"
#include "platform/input/actions/InputActionAsset.h"
#include "platform/input/actions/InputActionReference.h"
#include "src/foundation/save/SaveStore.h"
#include "src/player/body/AnimationEventRelay.h"
#include "src/player/controls/SceneReferences.h"
#include "src/player/joystick/HoldButton.h"
#include "src/player/states/movement/DashState.h"
#include "tests/src/player/states/AbilityFixture.h"

namespace brenloch {
namespace {

using engine::Key;

// The stick's x axis with two more keys: J pushes it exactly to the dead zone, K just past it.
constexpr const char* kDashStickJson = R"({"maps": [{"name": "DashStick", "actions": [
    {"name": "MoveX", "type": "Value", "bindings": [
        {"composite": "1DAxis", "parts": {"negative": "<Keyboard>/a", "positive": "<Keyboard>/d"}},
        {"path": "<Keyboard>/j", "scale": 0.2}, {"path": "<Keyboard>/k", "scale": 0.21}]}]}]})";

class DashStateTest : public test::AbilityFixture {
protected:
    DashStateTest() {
        dash = AddState<DashState>(5);
        dash->dashSpeed = 8.0f;
        input->moveXAction =
            engine::InputActionProperty(engine::InputActionReference::Create(stickAsset, "DashStick/MoveX"));
    }

    // Holds the stick key and taps dash.
    void DashWith(Key stick) {
        // The stick goes down first, because the dash depends on where the stick is when the tap
        // arrives.
        KeyDown(stick);
        Tap(Key::LeftShift);
    }
    void RaiseDashEnd() { eventRelays[0]->Raise(DashState::kDashEndEvent); }

    // Set by its initializer before the constructor body runs, which already needs it for the
    // stick action.
    std::shared_ptr<engine::InputActionAsset> stickAsset =
        engine::InputActionAsset::Parse(kDashStickJson, "dash-stick");
    engine::Ref<test::Prioritised<DashState>> dash;
};

struct DashEntryCase {
    const char* name;
    Key stick;
    bool airborne;
    bool locked;
    bool dashes;
};

class DashEntryTest : public DashStateTest, public testing::WithParamInterface<DashEntryCase> {};

TEST_P(DashEntryTest, DashesOnlyPastTheDeadZoneOnTheGroundWhenUnlocked) {
    const DashEntryCase& entry = GetParam();
    if (entry.locked)
        SaveStore::SaveProgressEntry(ProgressEntry{SelectableState::UnlockKey(dash->stateId()), false});
    WakeAndSettle();
    if (entry.airborne)
        Lift(5.0f);
    DashWith(entry.stick);
    EXPECT_EQ(Current() == dash, entry.dashes);
}

// The dead zone's edge does not count: 0.2 stays still and 0.21 dashes. The air and locked cases
// use K as well, so the stick cannot be what stops them.
INSTANTIATE_TEST_SUITE_P(Cases, DashEntryTest,
                         testing::Values(DashEntryCase{"exactly the dead zone", Key::J, false, false, false},
                                         DashEntryCase{"just past it", Key::K, false, false, true},
                                         DashEntryCase{"in the air", Key::K, true, false, false},
                                         DashEntryCase{"locked", Key::K, false, true, false}),
                         test::CaseName());

TEST_F(DashStateTest, TheDashKeepsItsDirectionAndHeadingWhenTheStickIsReleasedAndTheCameraTurns) {
    WakeAndSettle();
    DashWith(Key::D);
    ASSERT_EQ(Current(), dash);
    EXPECT_TRUE(dash->moving());
    EXPECT_FLOAT_EQ(dash->dashHeading(), 0.0f);
    KeyUp(Key::D);
    // Recomputed from the turned camera, stick right would point along -z instead of +x, and the z
    // check below would fail.
    cameraObject->transform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
    world.StepSeconds(0.5);
    const engine::Vector3 at = player->transform().position();
    EXPECT_GT(at.x, 1.0f) << "still along the camera's heading of the start";
    EXPECT_NEAR(at.z, 0.0f, 0.1f);
    EXPECT_EQ(Current(), dash);
    EXPECT_TRUE(Acts());
}

TEST_F(DashStateTest, TheEndEventStopsTheDashAndEndsTheStateFourTenthsLater) {
    WakeAndSettle();
    DashWith(Key::D);
    world.StepSeconds(0.3);
    RaiseDashEnd();
    EXPECT_FALSE(dash->moving());
    // Looks 0.05 s before the delay runs out and then 0.05 s after it, counted from the event and
    // not from the start of the dash.
    world.StepSeconds(DashState::kEndDelay - 0.05);
    EXPECT_EQ(Current(), dash);
    world.StepSeconds(0.1);
    EXPECT_NE(Current(), dash);
}

TEST_F(DashStateTest, AStaleEndFromAnEventOutsideTheDashDoesNotCutANewDashShort) {
    WakeAndSettle();
    RaiseDashEnd();
    EXPECT_TRUE(dash->IsInvoking("Deactivate")) << "the end is scheduled even while not current";
    // With the end due 0.4 s after the event, it would fall about 0.2 s into the dash; the check
    // comes 0.5 s into it.
    world.StepSeconds(0.2);
    DashWith(Key::D);
    ASSERT_EQ(Current(), dash);
    world.StepSeconds(0.5);
    EXPECT_EQ(Current(), dash);
    EXPECT_TRUE(dash->moving());
}

TEST_F(DashStateTest, TheHubButtonShowsWhileADashIsPossible) {
    auto hub = engine::GameObject::Create("Hub");
    // Kept inactive until button4 is set, so that the references wake with the button in place.
    hub->SetActive(false);
    auto references = hub->AddComponent<SceneReferences>();
    auto button = engine::GameObject::Create("DashButton");
    references->button4 = button->AddComponent<HoldButton>();
    hub->SetActive(true);
    WakeAndSettle();
    EXPECT_EQ(dash->hudObject(), button);
    EXPECT_TRUE(button->activeSelf());
    Lift(20.0f);
    world.Step();
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace
}  // namespace brenloch

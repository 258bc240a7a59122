/*
 * Checks objectives driven by switches and trigger relays, and a component that moves platforms in
 * turn. One objective wants its switches pressed in list order, another counts relay events
 * towards a total, including pickups saved as collected on an earlier visit. The tests press
 * plates or invoke the events directly, with no body entering a trigger, and read the trace,
 * counts and object states. The platform test uses no sequence and steps the world long enough for
 * a move to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/objectives/counts/ActivationCountObjective.h"
#include "src/gameplay/objectives/switches/SwitchCycler.h"
#include "src/gameplay/objectives/switches/SwitchOrderObjective.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/gameplay/switches/PressureSwitch.h"
#include "src/gameplay/switches/TriggerEventRelay.h"
#include "tests/src/gameplay/objectives/ObjectiveSequenceFixture.h"

namespace brenloch {
namespace {

class SwitchObjectivesTest : public test::objectives::ObjectiveSequenceFixture {
protected:
    static engine::Ref<PressureSwitch> AddSwitch(const std::string& name) {
        auto plate = engine::GameObject::Create(name);
        auto movingPart = engine::GameObject::Create(name + "Plate");
        movingPart->transform().SetParent(&plate->transform());
        auto made = plate->AddComponent<PressureSwitch>();
        made->movingPart = &movingPart->transform();
        return made;
    }
    static engine::Ref<TriggerEventRelay> AddRelay(const std::string& name) {
        return engine::GameObject::Create(name)->AddComponent<TriggerEventRelay>();
    }
    // A relay on a pickup whose collection was saved on an earlier visit; remembered or not.
    static engine::Ref<TriggerEventRelay> AddCollectedPickupRelay(const std::string& name, bool remembered) {
        engine::Ref<TriggerEventRelay> relay = AddRelay(name);
        auto pickup = relay->gameObject().AddComponent<ResourcePickup>();
        pickup->identifier = name;
        pickup->rememberCollected = remembered;
        // The record is saved whether or not the pickup remembers its collection, so the flag
        // alone decides between the two kinds of relay.
        SaveStore::SaveProgressEntry(ProgressEntry{pickup->progressKey(), true});
        return relay;
    }
};

TEST_F(SwitchObjectivesTest, AWrongPressStartsTheOrderOverAndTheLateResetStillRearmsEverySwitch) {
    auto order = AddObjective<SwitchOrderObjective>();
    AddObjective();
    std::vector<engine::Ref<PressureSwitch>> plates = {AddSwitch("A"), AddSwitch("B"), AddSwitch("C")};
    order->switches = plates;
    StartSequence();
    world.Step();
    plates[0]->Press();
    // After A the order expects B at index 1, so pressing C is wrong and the expected index falls
    // back to 0.
    plates[2]->Press();
    EXPECT_EQ(order->expectedIndex(), 0);
    world.StepSeconds(0.5);
    plates[0]->Press();
    plates[1]->Press();
    EXPECT_EQ(trace, "b0");
    plates[2]->Press();
    EXPECT_EQ(trace, "b0f0b1");
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
    // The order is already finished here, yet a second later all three plates must be up again.
    // The finish must not cancel the pending reset.
    world.StepSeconds(1.0);
    for (const auto& plate : plates)
        EXPECT_FALSE(plate->isPressed()) << plate->gameObject().name();
    plates[1]->Press();
    EXPECT_EQ(trace, "b0f0b1") << "presses after the finish are ignored";
}

TEST_F(SwitchObjectivesTest, ActivationsCountEarlyTwiceForARepeatedRelayAndShowTheirObjects) {
    AddObjective();
    auto activations = AddObjective<ActivationCountObjective>();
    AddObjective();
    auto first = AddRelay("First");
    auto second = AddRelay("Second");
    auto reward = engine::GameObject::Create("Reward");
    reward->SetActive(false);
    // The second entry names no object to show, which is allowed: the count does not depend on it.
    activations->entries = {ActivationEntry{first, reward}, ActivationEntry{second, {}}};
    StartSequence();
    world.Step();
    first->enterEvent.Invoke();
    EXPECT_TRUE(reward->activeSelf());
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(trace, "b0");
    // The first call switched the relay's object off, but the event is invoked directly and still
    // counts. One relay thus gives 2 of 2 although Second never fires, and since the counter is
    // objective 1, the total finishes objective 0.
    first->enterEvent.Invoke();
    EXPECT_EQ(activations->count(), 2);
    EXPECT_EQ(trace, "b0f0b1") << "the early total advances the current objective";
    EXPECT_EQ(DoneIds(), std::vector<std::string>{"objective-0"});
}

TEST_F(SwitchObjectivesTest, PickupsRememberedAsCollectedCountFromTheStartAndTheRestFinishTheCount) {
    auto activations = AddObjective<ActivationCountObjective>();
    AddObjective();
    auto taken = AddCollectedPickupRelay("Taken", true);
    auto forgotten = AddCollectedPickupRelay("Forgotten", false);
    auto left = AddRelay("Left");
    // Three entries make a total of 3. Taken counts at the start, Forgotten brings the count to 2
    // and leaves the objective open, and Left completes it.
    activations->entries = {ActivationEntry{taken, {}}, ActivationEntry{forgotten, {}},
                            ActivationEntry{left, {}}};
    StartSequence();
    world.Step();
    EXPECT_EQ(activations->count(), 1)
        << "the remembered pickup counts, the one not remembered lies there again";
    forgotten->enterEvent.Invoke();
    EXPECT_EQ(trace, "b0");
    left->enterEvent.Invoke();
    EXPECT_EQ(trace, "b0f0b1");
}

TEST_F(SwitchObjectivesTest, ACountFullOfPickupsCollectedBeforeCompletesWhenItBegins) {
    AddObjective();
    auto activations = AddObjective<ActivationCountObjective>();
    AddObjective();
    activations->entries = {ActivationEntry{AddCollectedPickupRelay("A", true), {}},
                            ActivationEntry{AddCollectedPickupRelay("B", true), {}}};
    StartSequence();
    world.Step();
    EXPECT_EQ(trace, "b0") << "a full count does not move on another objective";
    // Ends objective 0 so that the counter begins. Its count is already 2 of 2, so it finishes
    // within its own begin and objective 2 begins in the same call.
    sequence->Advance(true);
    EXPECT_EQ(trace, "b0f0b1f1b2");
}

TEST_F(SwitchObjectivesTest, TheCyclerLowersTheCurrentPlatformAndRaisesTheNextInTurn) {
    auto plate = AddSwitch("Plate");
    std::vector<engine::Ref<engine::Transform>> platforms;
    for (const char* name : {"P0", "P1", "P2"}) {
        platforms.push_back(&engine::GameObject::Create(name)->transform());
        platforms.back()->SetLocalPosition({0.0f, -15.0f, 0.0f});
    }
    // P0 starts raised at height 0 and the others lowered at -15, which matches a cycler whose
    // current index is 0.
    platforms[0]->SetLocalPosition({0.0f, 0.0f, 0.0f});
    auto cycler = test::window_scene::MakeComponent<SwitchCycler>("Cycler", [&](SwitchCycler& made) {
        made.pressureSwitch = plate;
        made.platforms = platforms;
    });
    world.Step();
    // One row per press, one column per platform. The first press lowers P0 and raises P1, the
    // second moves on to P2, and the third wraps round to P0, which is why the index ends at 0.
    const std::vector<std::vector<float>> heightsAfterPress = {
        {-15.0f, 0.0f, -15.0f}, {-15.0f, -15.0f, 0.0f}, {0.0f, -15.0f, -15.0f}};
    for (std::size_t press = 0; press < heightsAfterPress.size(); ++press) {
        plate->pressedEvent.Invoke();
        // Waits a little longer than one move, so the heights are final and the next press does
        // not catch a platform on its way.
        world.StepSeconds(SwitchCycler::kMoveSeconds + 0.1);
        for (std::size_t i = 0; i < platforms.size(); ++i)
            EXPECT_FLOAT_EQ(platforms[i]->localPosition().y, heightsAfterPress[press][i])
                << press << " " << i;
    }
    EXPECT_EQ(cycler->currentIndex(), 0);
}

}  // namespace
}  // namespace brenloch

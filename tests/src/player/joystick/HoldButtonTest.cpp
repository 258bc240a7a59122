/*
 * Checks how a HoldButton turns pointer events of an EventTrigger into its pressed, held and
 * released flags and its onReleased callback. MakeButton builds the object and runs one frame,
 * then Down and Up call the trigger directly, so no event system or canvas is involved. Stepping
 * the world ends a frame, which is what clears the pressed and released flags. The parameterised
 * cases leave out the trigger or some of its entries and expect the button to log an error and
 * disable itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/ui/events/EventTrigger.h"
#include "src/player/joystick/HoldButton.h"
#include "tests/support/CallbackOwner.h"
#include "tests/support/EngineWorld.h"

namespace brenloch {
namespace {

using engine::EventTriggerType;

// A hold button on an object whose event trigger has entries for `events`, started.
class HoldButtonTest : public ::testing::Test {
protected:
    // The trigger and its entries are in place before the button is added and the frame runs,
    // because the button needs them when it starts. Without a trigger, trigger_ stays null and
    // Down and Up must not be called.
    engine::Ref<HoldButton> MakeButton(const std::vector<EventTriggerType>& events, bool withTrigger = true) {
        auto object = engine::GameObject::Create("Hold");
        if (withTrigger) {
            trigger_ = object->AddComponent<engine::EventTrigger>();
            for (EventTriggerType event : events) {
                auto entry = std::make_shared<engine::EventTrigger::Entry>();
                entry->eventID = event;
                trigger_->triggers().push_back(entry);
            }
        }
        auto button = object->AddComponent<HoldButton>();
        button->onReleased.Add(brenloch::test::CallbackOwner(), [this] { ++releases_; });
        world_.Step();
        return button;
    }
    engine::Ref<HoldButton> MakeWorkingButton() {
        return MakeButton(
            {EventTriggerType::PointerExit, EventTriggerType::PointerDown, EventTriggerType::PointerUp});
    }

    void Down() { trigger_->OnPointerDown(pointer_); }
    void Up() { trigger_->OnPointerUp(pointer_); }

    struct Flags {
        bool pressed;
        bool held;
        bool released;
        // The defaulted comparison covers all three flags, so one expectation checks the whole
        // state.
        bool operator==(const Flags&) const = default;
    };
    static Flags FlagsOf(const HoldButton& button) {
        return {button.pressed(), button.held(), button.released()};
    }

    test::EngineWorld world_;
    engine::Ref<engine::EventTrigger> trigger_;
    engine::PointerEventData pointer_;
    int releases_ = 0;
};

TEST_F(HoldButtonTest, PressedAndReleasedLastOneFrameAndHeldLastsUntilTheRelease) {
    auto button = MakeWorkingButton();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, false, false}));

    Down();
    EXPECT_EQ(FlagsOf(*button), (Flags{true, true, false}));
    world_.Step();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, true, false}));
    world_.Step();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, true, false}));

    Up();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, false, true}));
    EXPECT_EQ(releases_, 1);
    world_.Step();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, false, false}));
    EXPECT_EQ(releases_, 1);
}

TEST_F(HoldButtonTest, APressAndAReleaseInOneFrameSetBothFrameFlagsUntilItEnds) {
    auto button = MakeWorkingButton();
    Down();
    Up();
    // Held is already false because the release came last, but the press must stay visible until
    // the frame ends, or a quick tap would be lost to code that polls once per frame.
    EXPECT_EQ(FlagsOf(*button), (Flags{true, false, true}));
    world_.Step();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, false, false}));
}

TEST_F(HoldButtonTest, ClearingTheFrameFlagsKeepsHeld) {
    auto button = MakeWorkingButton();
    Down();
    // Drops pressed at once, without a frame passing, while the finger still counts as down.
    button->ClearFrameFlags();
    EXPECT_EQ(FlagsOf(*button), (Flags{false, true, false}));
}

TEST_F(HoldButtonTest, ADestroyedButtonStopsListening) {
    auto button = MakeWorkingButton();
    // The trigger and its entries outlive the button here, so the events below would still reach a
    // callback that was left behind.
    engine::Object::DestroyImmediate(button.get());
    Down();
    Up();
    EXPECT_EQ(releases_, 0);
}

// The events are ignored when withTrigger is false.
struct MissingCase {
    std::string name;
    bool withTrigger;
    std::vector<EventTriggerType> events;
};

class HoldButtonMissingEntryTest : public HoldButtonTest,
                                   public ::testing::WithParamInterface<MissingCase> {};

TEST_P(HoldButtonMissingEntryTest, LogsAnErrorAndDisablesItself) {
    const MissingCase& c = GetParam();
    auto button = MakeButton(c.events, c.withTrigger);
    EXPECT_TRUE(world_.log().Contains(engine::LogLevel::Error, "hold button"));
    EXPECT_FALSE(button->enabled());
    // The case without a trigger has nothing to send events through, so it checks just the flags
    // and the count.
    if (trigger_ != nullptr) {
        Down();
        Up();
    }
    EXPECT_EQ(FlagsOf(*button), (Flags{false, false, false}));
    EXPECT_EQ(releases_, 0);
}

// The case names become part of the test names, so they must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, HoldButtonMissingEntryTest,
    ::testing::Values(MissingCase{"NoTrigger", false, {}}, MissingCase{"NoEntries", true, {}},
                      MissingCase{"NoUpEntry", true, {EventTriggerType::PointerDown}},
                      MissingCase{
                          "NoDownEntry", true, {EventTriggerType::PointerUp, EventTriggerType::PointerExit}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace brenloch

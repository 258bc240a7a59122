/*
 * Checks the input reader frame by frame: key events are queued, one world frame applies them, and
 * the answers are compared afterwards. Axes and held keys are read from the reader after the
 * frame. Press flags last for a single frame, so probes ask for them during Update and LateUpdate
 * and keep the answers. An expected vector is therefore a timeline with one element per frame
 * since the probe was added or cleared. Further tests switch the actions, the reader or its object
 * off and on, or give a text field the focus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/object/NullReferenceError.h"
#include "platform/input/events/InputEvent.h"
#include "platform/text/TextMeshProUGUI.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "platform/ui/events/EventSystem.h"
#include "tests/src/player/input/PlayerInputFixture.h"

namespace {

using brenloch::InputReader;
using brenloch::test::player_input::PlayerInputTest;
using engine::InputEvent;
using engine::Key;

// Ties a key of the test bindings to the query it should raise. The query is a member pointer, so
// one loop can go through all buttons.
struct ButtonCase {
    const char* name;
    Key key;
    bool (InputReader::*pressed)() const;
};

// The keys have to agree with the bindings in kActionsJson. Tests that use the table build one
// probe per entry in this order, so an index into it is also an index into their probes.
const ButtonCase kButtons[] = {
    {"jump", Key::Space, &InputReader::WasJumpPressed},
    {"effect action", Key::E, &InputReader::WasEffectActionPressed},
    {"throw", Key::T, &InputReader::WasThrowPressed},
    {"dive", Key::C, &InputReader::WasDivePressed},
    {"dash", Key::LeftShift, &InputReader::WasDashPressed},
    {"menu", Key::Escape, &InputReader::WasMenuPressed},
    {"interact", Key::F, &InputReader::WasInteractPressed},
    {"homing use", Key::H, &InputReader::WasHomingUsePressed},
};

using InputReaderTest = PlayerInputTest;

TEST_F(InputReaderTest, EachPressRaisesOnlyItsFlagForEveryReaderOfThatFrame) {
    std::vector<engine::Ref<brenloch::test::player_input::ReaderProbe>> probes;
    // The lambda copies the member pointer, so the probe does not depend on the loop variable
    // after the loop.
    for (const auto& button : kButtons)
        probes.push_back(Probe([pressed = button.pressed](InputReader& r) { return (r.*pressed)(); }));

    for (std::size_t pressedIndex = 0; pressedIndex < std::size(kButtons); ++pressedIndex) {
        SCOPED_TRACE(kButtons[pressedIndex].name);
        // Three frames per key: pressed, held, released. The flag belongs to the first one, and
        // both Update and LateUpdate of that frame see it.
        Frame({InputEvent::KeyDown(kButtons[pressedIndex].key)});
        Frame();  // still held
        Frame({InputEvent::KeyUp(kButtons[pressedIndex].key)});
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const bool isThis = i == pressedIndex;
            // For the pressed button this is true, false, false; for the other seven it is false
            // throughout.
            const std::vector<bool> expected{isThis, false, false};
            EXPECT_EQ(probes[i]->inUpdate, expected) << kButtons[i].name;
            EXPECT_EQ(probes[i]->inLateUpdate, expected) << kButtons[i].name;
            // The next key is compared with three fresh answers, so those of this key have to go.
            probes[i]->inUpdate.clear();
            probes[i]->inLateUpdate.clear();
        }
    }
}

TEST_F(InputReaderTest, AxesAreClampedToTheUnitRange) {
    // X and Z are bound with scales 1.7 and -3, so their raw values lie outside the range and must
    // come back as 1 and -1.
    const std::pair<Key, float> cases[] = {{Key::D, 1}, {Key::A, -1}, {Key::X, 1}, {Key::Z, -1}};
    for (const auto& [key, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(key));
        Frame({InputEvent::KeyDown(key)});
        EXPECT_FLOAT_EQ(reader->GetMoveX(), expected);
        Frame({InputEvent::KeyUp(key)});
        EXPECT_FLOAT_EQ(reader->GetMoveX(), 0);
    }
    // The axes are limited one by one and the vector is not normalised: D and S together give (1,
    // -1), which is longer than 1.
    Frame({InputEvent::KeyDown(Key::D), InputEvent::KeyDown(Key::S)});
    EXPECT_EQ(reader->GetMoveVector(), engine::Vector2(1, -1));
}

TEST_F(InputReaderTest, JumpAndSwingAreHeldUntilReleased) {
    Frame({InputEvent::KeyDown(Key::Space), InputEvent::KeyDown(Key::Q)});
    Frame();
    EXPECT_TRUE(reader->IsJumpHeld());
    EXPECT_TRUE(reader->IsSwingHeld());
    Frame({InputEvent::KeyUp(Key::Space), InputEvent::KeyUp(Key::Q)});
    EXPECT_FALSE(reader->IsJumpHeld());
    EXPECT_FALSE(reader->IsSwingHeld());
}

TEST_F(InputReaderTest, SwingPressedAndReleasedInOneFrameEndsNotHeld) {
    // Both events fall into one input update, and the later one decides whether swing counts as
    // held.
    Frame({InputEvent::KeyDown(Key::Q), InputEvent::KeyUp(Key::Q)});
    EXPECT_FALSE(reader->IsSwingHeld());
}

TEST_F(InputReaderTest, PressReleasedInItsFrameStillCountsForThatFrame) {
    auto probe = Probe([](InputReader& r) { return r.WasJumpPressed(); });
    // The release is applied before Update runs, yet the press must still be seen there. The
    // second frame shows that it does not linger.
    Frame({InputEvent::KeyDown(Key::Space), InputEvent::KeyUp(Key::Space)});
    Frame();
    EXPECT_EQ(probe->inUpdate, (std::vector<bool>{true, false}));
    EXPECT_FALSE(reader->IsJumpHeld());
}

TEST_F(InputReaderTest, SecondPressInTheSameFrameEndsWithTheFirst) {
    auto probe = Probe([](InputReader& r) { return r.WasDashPressed(); });
    // Dash goes down, up and down again within one frame, which gives a single true. The key is
    // still held in the second frame, and the second press must not surface there.
    Frame({InputEvent::KeyDown(Key::LeftShift), InputEvent::KeyUp(Key::LeftShift),
           InputEvent::KeyDown(Key::LeftShift)});
    Frame();
    Frame({InputEvent::KeyUp(Key::LeftShift)});
    EXPECT_EQ(probe->inUpdate, (std::vector<bool>{true, false, false}));
}

TEST_F(InputReaderTest, ConsumerCanTakeTheMenuPress) {
    auto taker = Probe([](InputReader&) { return false; });
    // Reads the menu flag and then clears it on the reader, so whoever asks later in the same
    // frame gets false.
    taker->query = [](InputReader& r) {
        const bool pressed = r.WasMenuPressed();
        r.SetWasMenuPressed(false);
        return pressed;
    };
    // Added after taker to the same object, so it updates after it; the expected false depends on
    // that order.
    auto later = Probe([](InputReader& r) { return r.WasMenuPressed(); });
    Frame({InputEvent::KeyDown(Key::Escape)});
    EXPECT_EQ(taker->inUpdate, (std::vector<bool>{true}));
    EXPECT_EQ(later->inUpdate, (std::vector<bool>{false}));
}

TEST_F(InputReaderTest, DisabledActionsIgnoreInputAndKeepTheirCallbacksWhenEnabledAgain) {
    auto probe = Probe([](InputReader& r) { return r.WasJumpPressed(); });
    // The press and release while disabled account for the first two false answers. The third
    // frame shows that enabling is enough and nothing has to be subscribed again.
    reader->DisableActions();
    Frame({InputEvent::KeyDown(Key::Space)});
    Frame({InputEvent::KeyUp(Key::Space)});
    EXPECT_FLOAT_EQ(reader->GetMoveX(), 0);
    reader->EnableActions();
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(probe->inUpdate, (std::vector<bool>{false, false, true}));
}

TEST_F(InputReaderTest, DisablingActionsKeepsAFlagUntilTheEndOfItsFrame) {
    auto probe = Probe([](InputReader& r) {
        const bool pressed = r.WasJumpPressed();
        // The query runs in Update and again in LateUpdate. The actions are already disabled after
        // the first call, but the flag of that frame still has to reach the second.
        r.DisableActions();
        return pressed;
    });
    Frame({InputEvent::KeyDown(Key::Space)});
    EXPECT_EQ(probe->inLateUpdate, (std::vector<bool>{true}));
    Frame();
    EXPECT_EQ(probe->inLateUpdate, (std::vector<bool>{true, false}));
}

TEST_F(InputReaderTest, DisabledReaderHasNoActionsOrCallbacks) {
    auto probe = Probe([](InputReader& r) { return r.WasThrowPressed(); });
    // This turns off the whole component, not just its actions. The probe is a component of its
    // own and goes on recording, so the frame with the unseen press adds a false.
    reader->SetEnabled(false);
    EXPECT_FALSE(reader->throwAction.action()->enabled());
    Frame({InputEvent::KeyDown(Key::T)});
    reader->SetEnabled(true);
    // T went down while the reader was off, so it is released first to make the next KeyDown a new
    // press.
    Frame({InputEvent::KeyUp(Key::T)});
    Frame({InputEvent::KeyDown(Key::T)});
    EXPECT_EQ(probe->inUpdate, (std::vector<bool>{false, false, true}));
}

TEST_F(InputReaderTest, PressCutShortByDeactivationIsGoneWhenTheReaderReturns) {
    // Switching the object off inside Update cuts the frame short while the jump flag is raised
    // and LateUpdate is still to come.
    auto deactivator = Probe([](InputReader& r) {
        r.gameObject().SetActive(false);
        return true;
    });
    Frame({InputEvent::KeyDown(Key::Space)});
    deactivator->SetEnabled(false);
    Frame();
    // Space has not been released, so neither the old flag nor the key still being down may count
    // as a press when the object returns.
    reader->gameObject().SetActive(true);
    EXPECT_FALSE(reader->WasJumpPressed());
}

TEST_F(InputReaderTest, KeysTypedIntoAFocusedFieldMoveAndPressNothingButTheMenu) {
    auto* events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>().get();
    auto fieldObject = engine::GameObject::Create("Field");
    auto field = fieldObject->AddComponent<engine::TMP_InputField>();
    field->SetTextComponent(fieldObject->AddComponent<engine::TextMeshProUGUI>());
    // The field gets its focus by being the selected object of the event system, which is why the
    // test builds one before sending keys.
    events->SetSelectedGameObject(fieldObject.get());
    ASSERT_TRUE(field->isFocused());
    std::vector<engine::Ref<brenloch::test::player_input::ReaderProbe>> probes;
    for (const auto& button : kButtons)
        probes.push_back(Probe([pressed = button.pressed](InputReader& r) { return (r.*pressed)(); }));

    // Escape, the menu key, comes last: it also gives the field's keyboard back.
    for (const auto& button : kButtons) {
        if (button.key != Key::Escape)
            Frame({InputEvent::KeyDown(button.key), InputEvent::KeyUp(button.key)});
    }
    // Sent without releases, so D, W, Space and Q stay down through the checks below. The text
    // event supplies the characters; the key events before it left none, as the exact match with
    // "dw q" shows.
    Frame({InputEvent::KeyDown(Key::D), InputEvent::KeyDown(Key::W), InputEvent::KeyDown(Key::Space),
           InputEvent::KeyDown(Key::Q), InputEvent::Text("dw q")});
    EXPECT_EQ(reader->GetMoveVector(), engine::Vector2(0, 0));
    EXPECT_FALSE(reader->IsJumpHeld());
    EXPECT_FALSE(reader->IsSwingHeld());
    EXPECT_EQ(field->text(), "dw q") << "the keys typed their characters";
    Frame({InputEvent::KeyDown(Key::Escape), InputEvent::KeyUp(Key::Escape)});
    // Counts the presses over all frames so far: one for the menu and none for the others,
    // although each of their keys went down.
    for (std::size_t i = 0; i < probes.size(); ++i) {
        const bool menu = kButtons[i].pressed == &InputReader::WasMenuPressed;
        EXPECT_EQ(std::count(probes[i]->inUpdate.begin(), probes[i]->inUpdate.end(), true), menu ? 1 : 0)
            << kButtons[i].name;
    }

    events->SetSelectedGameObject(nullptr);
    Frame();
    EXPECT_EQ(reader->GetMoveVector(), engine::Vector2(1, 1)) << "the held keys move once the field lets go";
    EXPECT_TRUE(reader->IsJumpHeld());
}

TEST_F(InputReaderTest, MissingActionIsANullReferenceError) {
    // An empty property has no action behind it. Reading the axis and enabling the whole set must
    // both throw instead of treating the axis as zero.
    reader->moveYAction = {};
    EXPECT_THROW(reader->GetMoveY(), engine::NullReferenceError);
    EXPECT_THROW(reader->EnableActions(), engine::NullReferenceError);
}

}  // namespace

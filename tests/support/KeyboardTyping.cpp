/*
 * Feeds text to the focused input field, either as queued input events that the next frame takes
 * or as a direct paste. TypeText and TypeWithKeys split UTF-8 text into code points and pass them
 * to TypeInFrame one by one, so a test sees the field change frame by frame.
 */
#include "tests/support/KeyboardTyping.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/input/InputSystem.h"
#include "platform/input/devices/Key.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/events/EventSystem.h"

namespace brenloch::test {

void TypeInFrame(EngineWorld& world, const std::vector<engine::InputEvent>& events) {
    for (const engine::InputEvent& event : events)
        engine::InputSystem::QueueEvent(event);
    world.Step();
    // Releases are queued after the step so that press and release fall in different frames. After
    // the last character the release is still waiting, and the key stays down until the test runs
    // another frame.
    for (const engine::InputEvent& event : events) {
        if (event.type == engine::InputEventType::KeyDown)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(event.key));
    }
}

void TypeText(EngineWorld& world, std::string_view text) {
    for (char32_t c : engine::Utf8::Decode(text))
        TypeInFrame(world, {engine::InputEvent::Text(engine::Utf8::Encode(std::u32string(1, c)))});
}

void TypeWithKeys(EngineWorld& world, std::string_view text) {
    // Typing "a" and a line feed takes two frames: the first gets the key press and the text "a",
    // the second the release of that key and the press of Enter.
    for (char32_t c : engine::Utf8::Decode(text)) {
        if (c == U'\n') {
            TypeInFrame(world, {engine::InputEvent::KeyDown(engine::Key::Enter)});
            continue;
        }
        const std::string typed = engine::Utf8::Encode(std::u32string(1, c));
        // Space is chosen directly, while other characters are looked up by their own text. An
        // empty result leaves the text event to go out without a press.
        const std::optional<engine::Key> key = c == U' ' ? engine::Key::Space : engine::KeyFromName(typed);
        std::vector<engine::InputEvent> events;
        if (key)
            events.push_back(engine::InputEvent::KeyDown(*key));
        events.push_back(engine::InputEvent::Text(typed));
        TypeInFrame(world, events);
    }
}

void PasteIntoFocused(EngineWorld& world, std::string_view text) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    engine::InputFieldBase* field =
        selected != nullptr ? selected->GetComponent<engine::InputFieldBase>().get() : nullptr;
    // Checked before pasting because a selected object may have no input field, or one that is not
    // being edited; the test then fails without running a frame.
    if (field == nullptr || !field->isFocused()) {
        ADD_FAILURE() << "no input field is focused to paste into";
        return;
    }
    field->Paste(text);
    world.Step();
}

}  // namespace brenloch::test

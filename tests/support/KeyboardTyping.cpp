#include "tests/support/KeyboardTyping.h"

#include <gtest/gtest.h>

#include "platform/input/InputSystem.h"
#include "platform/text/Utf8.h"
#include "platform/ui/controls/InputFieldBase.h"
#include "platform/ui/events/EventSystem.h"

namespace brenloch::test {

void TypeInFrame(EngineWorld& world, const std::vector<engine::InputEvent>& events) {
    for (const engine::InputEvent& event : events)
        engine::InputSystem::QueueEvent(event);
    world.Step();
    for (const engine::InputEvent& event : events) {
        if (event.type == engine::InputEventType::KeyDown)
            engine::InputSystem::QueueEvent(engine::InputEvent::KeyUp(event.key));
    }
}

void TypeText(EngineWorld& world, std::string_view text) {
    for (char32_t c : engine::Utf8::Decode(text))
        TypeInFrame(world, {engine::InputEvent::Text(engine::Utf8::Encode(std::u32string(1, c)))});
}

void PasteIntoFocused(EngineWorld& world, std::string_view text) {
    engine::EventSystem* events = engine::EventSystem::current();
    engine::GameObject* selected = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    engine::InputFieldBase* field =
        selected != nullptr ? selected->GetComponent<engine::InputFieldBase>().get() : nullptr;
    if (field == nullptr || !field->isFocused()) {
        ADD_FAILURE() << "no input field is focused to paste into";
        return;
    }
    field->Paste(text);
    world.Step();
}

}  // namespace brenloch::test

#include "tests/support/KeyboardTyping.h"

#include "platform/input/InputSystem.h"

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

}  // namespace brenloch::test

/*
 * Turns queued device events into changes of the devices' controls and then into action callbacks.
 * All calls share one state, created on first use, which also hooks Update into the frame's input
 * stage. An update marks the start for the devices, evaluates the enabled actions once, then
 * applies the events one by one with an evaluation after each. Devices are owned here, while
 * enabled actions are plain pointers that the actions register and unregister themselves.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>

#include "platform/core/loop/Engine.h"
#include "platform/core/memory/KeptVector.h"
#include "platform/input/actions/InputAction.h"
#include "platform/input/devices/Keyboard.h"
#include "platform/input/devices/Mouse.h"
#include "platform/input/devices/Touchscreen.h"
#include "platform/input/legacy/Input.h"

namespace engine {

namespace {

struct InputState {
    std::vector<std::unique_ptr<InputDevice>> devices;
    std::vector<InputEvent> queue;
    std::vector<InputAction*> enabledActions;
    // The events being applied and the enabled actions as they stood when an evaluation began, in lists
    // kept between frames.
    KeptVector<InputEvent> applying;
    KeptVector<InputAction*> evaluating;
    std::uint64_t updateCount = 0;
};

// Takes the state as a parameter because State() calls this while its static is still being
// initialized, when calling State() again would be undefined behavior.
void AddDefaultDevices(InputState& state) {
    state.devices.push_back(std::make_unique<Keyboard>());
    state.devices.push_back(std::make_unique<Mouse>());
    state.devices.push_back(std::make_unique<Touchscreen>());
}

InputState& State() {
    static InputState state = [] {
        InputState initial;
        AddDefaultDevices(initial);
        // From the first use of input on, every frame begins with an input update.
        Engine::Get().loop().AddStageHook(FrameStage::Input, &InputSystem::Update);
        return initial;
    }();
    return state;
}

// Looks for the pointer without following it, so it can be asked about an action that no longer
// exists.
bool IsEnabled(const InputAction* action) {
    const auto& enabled = State().enabledActions;
    return std::find(enabled.begin(), enabled.end(), action) != enabled.end();
}

}  // namespace

void InputSystem::Update() {
    auto& state = State();
    // Counting comes before the callbacks, so the presses and releases they cause are stamped with
    // this update and those of the last one stop matching.
    ++state.updateCount;
    for (auto& device : state.devices) {
        device->BeginUpdate();
    }
    // This pass catches what changed without an event: a Value action enabled since the last
    // update starts from zero readings and here reports a control that is already held.
    EvaluateEnabledActions();
    // Events queued from the callbacks below wait in the emptied queue for the next update.
    auto events = state.applying.Borrow();
    events->swap(state.queue);
    for (const auto& event : *events) {
        for (auto& device : state.devices) {
            device->Apply(event);
        }
        // Evaluating once after the whole batch would miss a press and release queued together,
        // since the control would end where it began.
        EvaluateEnabledActions();
    }
    Input::Update();
}

std::uint64_t InputSystem::updateCount() {
    return State().updateCount;
}

void InputSystem::QueueEvent(const InputEvent& event) {
    State().queue.push_back(event);
}

void InputSystem::AddDevice(std::unique_ptr<InputDevice> device) {
    State().devices.push_back(std::move(device));
}

void InputSystem::RemoveDevice(const InputDevice& device) {
    auto& devices = State().devices;
    // The list owns its devices, so this destroys the one passed in; `device` must not be used
    // afterwards.
    const auto removed =
        std::erase_if(devices, [&device](const auto& candidate) { return candidate.get() == &device; });
    if (removed > 0) {
        EvaluateEnabledActions();
    }
}

const std::vector<std::unique_ptr<InputDevice>>& InputSystem::devices() {
    return State().devices;
}

InputDevice* InputSystem::FindDevice(std::string_view layout) {
    const auto& all = devices();
    // The search runs from the back so that a device added later takes precedence over an earlier
    // one of the same layout.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if ((*it)->layout() == layout) {
            return it->get();
        }
    }
    return nullptr;
}

bool InputSystem::IsKnownControl(std::string_view layout, std::string_view controlPath) {
    // These prototypes stay apart from the live devices, so the answer does not depend on which
    // devices are present.
    static const Keyboard keyboard;
    static const Mouse mouse;
    static const Touchscreen touchscreen;
    for (const InputDevice* prototype :
         {static_cast<const InputDevice*>(&keyboard), static_cast<const InputDevice*>(&mouse),
          static_cast<const InputDevice*>(&touchscreen)}) {
        if (prototype->layout() == layout) {
            return prototype->TryGetControl(controlPath) != nullptr;
        }
    }
    return false;
}

void InputSystem::Reset() {
    auto& state = State();
    // The list is emptied before the actions are told, because ForgetEnabledState does not
    // unregister them. The update count is left running.
    for (auto* action : std::exchange(state.enabledActions, {})) {
        action->ForgetEnabledState();
    }
    state.queue.clear();
    state.devices.clear();
    AddDefaultDevices(state);
    Input::Reset();
}

void InputSystem::RegisterEnabled(InputAction& action) {
    State().enabledActions.push_back(&action);
}

void InputSystem::UnregisterEnabled(InputAction& action) {
    std::erase(State().enabledActions, &action);
}

void InputSystem::EvaluateEnabledActions() {
    auto& state = State();
    // Callbacks may enable or disable actions, which changes enabledActions and would break a loop
    // over it. An action enabled during the pass is first evaluated in the next one.
    auto snapshot = state.evaluating.Borrow();
    snapshot->assign(state.enabledActions.begin(), state.enabledActions.end());
    for (auto* action : *snapshot) {
        // A callback of an earlier action may have disabled or destroyed this one.
        if (IsEnabled(action)) {
            action->Evaluate();
        }
    }
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/devices/InputDevice.h"
#include "platform/input/events/InputEvent.h"

namespace engine {

class InputAction;

// The input system: its devices, the queue of device events for the next input update, and the enabled
// input actions, which it drives from those events.
//
// Update runs once per frame, before the frame's game code. It applies the queued events in order, and after
// each event raises the callbacks of every enabled action that event changed, so a press and a release in
// one frame give started and performed, then canceled. The older input manager (Input) then takes the
// update's outcome.
class InputSystem {
public:
    static void Update();
    // Number of input updates run so far; the frame flags of actions compare against it.
    static std::uint64_t updateCount();

    // Queues an event for the next Update. Events queued from an action callback wait for the update after.
    static void QueueEvent(const InputEvent& event);

    template <typename Device>
    static Device& AddDevice() {
        auto device = std::make_unique<Device>();
        Device& added = *device;
        AddDevice(std::move(device));
        return added;
    }
    // Removing a device cancels the actions that were actuated through it.
    static void RemoveDevice(const InputDevice& device);
    static const std::vector<std::unique_ptr<InputDevice>>& devices();
    // The most recently added device of that layout ("Keyboard", "Mouse", "Touchscreen"); null when none.
    static InputDevice* FindDevice(std::string_view layout);
    template <typename Device>
    static Device* GetDevice() {
        const auto& all = devices();
        for (auto it = all.rbegin(); it != all.rend(); ++it) {
            if (auto* device = dynamic_cast<Device*>(it->get())) {
                return device;
            }
        }
        return nullptr;
    }
    // Whether a device of that layout has a control at that path; for checking bindings without a device.
    static bool IsKnownControl(std::string_view layout, std::string_view controlPath);

    // Back to the state of a fresh start, for tests: a new keyboard, mouse and touchscreen, no queued events,
    // no enabled actions (actions still enabled are switched off without callbacks).
    static void Reset();

private:
    friend class InputAction;
    static void AddDevice(std::unique_ptr<InputDevice> device);
    static void RegisterEnabled(InputAction& action);
    static void UnregisterEnabled(InputAction& action);
    static void EvaluateEnabledActions();
};

}  // namespace engine

#pragma once

#include <cstddef>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/input/devices/InputDevice.h"
#include "platform/input/devices/TouchControl.h"

namespace engine {

// A touchscreen: the touches in progress (and those that ended in the current input update), and the
// primary touch, the one that began while no other was in progress, until it ends.
class Touchscreen : public InputDevice {
public:
    // The touchscreen added most recently to the input system; null when there is none.
    static Touchscreen* current();

    const std::vector<TouchControl>& touches() const { return touches_; }
    const TouchControl& primaryTouch() const { return primaryTouch_; }

    std::string_view layout() const override { return "Touchscreen"; }
    // "primaryTouch/position", "primaryTouch/delta", "primaryTouch/press" (with "/x" or "/y" on vectors),
    // and "position", "delta", "press" for the same controls of the primary touch.
    const InputControl* TryGetControl(std::string_view path) const override;
    void BeginUpdate() override;
    void Apply(const InputEvent& event) override;

private:
    TouchControl* FindTouch(int touchId);
    void BeginTouch(int touchId, Vector2 position);
    void Reindex();

    std::vector<TouchControl> touches_;
    // Where each touch stands in touches_ by its id, and how many are in progress, so that an event
    // costs the same however many fingers are down.
    std::unordered_map<int, std::size_t> indexById_;
    std::size_t inProgress_ = 0;
    TouchControl primaryTouch_;
    std::optional<int> primaryId_;
};

}  // namespace engine

/*
 * Owns the actions of one map and passes Enable and Disable on to each of them in list order. The
 * map keeps no enabled flag of its own: enabled() asks the actions, so it also sees one that was
 * switched on alone.
 */
#include "platform/input/actions/InputActionMap.h"

#include <algorithm>

namespace engine {

InputActionMap::InputActionMap(std::string name, std::string id)
    : name_(std::move(name)), id_(std::move(id)) {}

void InputActionMap::ReserveActions(std::size_t count) {
    actions_.reserve(count);
    index_.Reserve(count);
}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    // The action keeps a plain pointer back to its map, which owns it.
    action->map_ = this;
    // Must come before the append, while the size is still the new action's position.
    index_.Add(action->name(), action->id(), actions_.size());
    return *actions_.emplace_back(std::move(action));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    const auto position = index_.Find(nameOrId);
    return position ? actions_[*position].get() : nullptr;
}

void InputActionMap::Enable() {
    for (const auto& action : actions_) {
        action->Enable();
    }
}

void InputActionMap::Disable() {
    for (const auto& action : actions_) {
        action->Disable();
    }
}

bool InputActionMap::enabled() const {
    return std::any_of(actions_.begin(), actions_.end(),
                       [](const auto& action) { return action->enabled(); });
}

}  // namespace engine

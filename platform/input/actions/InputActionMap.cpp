#include "platform/input/actions/InputActionMap.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool NamesMatch(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char left, char right) {
        return std::tolower(static_cast<unsigned char>(left)) ==
               std::tolower(static_cast<unsigned char>(right));
    });
}

InputActionMap::InputActionMap(std::string name, std::string id)
    : name_(std::move(name)), id_(std::move(id)) {}

InputAction& InputActionMap::AddAction(std::unique_ptr<InputAction> action) {
    action->map_ = this;
    return *actions_.emplace_back(std::move(action));
}

InputAction* InputActionMap::FindAction(std::string_view nameOrId) const {
    for (const auto& action : actions_) {
        if (HasNameOrId(*action, nameOrId)) {
            return action.get();
        }
    }
    return nullptr;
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

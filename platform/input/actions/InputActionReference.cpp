/*
 * Ties an action to its asset, so that the raw action pointer stays valid while the reference
 * lives. Create looks the action up and gives null on failure; Unresolved makes an action of its
 * own instead, which the reference then keeps alive.
 */
#include "platform/input/actions/InputActionReference.h"

#include <string>

#include "platform/core/app/Debug.h"

namespace engine {

InputActionReference::InputActionReference(std::shared_ptr<InputActionAsset> asset, InputAction& action)
    : asset_(std::move(asset)), action_(&action) {}

std::shared_ptr<InputActionReference> InputActionReference::Create(std::shared_ptr<InputActionAsset> asset,
                                                                   std::string_view path) {
    InputAction* action = asset ? asset->FindAction(path) : nullptr;
    if (!action && asset && asset->unreadable())
        return nullptr;
    if (!action) {
        Debug::LogError("Input actions " + (asset ? asset->name() : std::string("(none)")) + ": no action '" +
                        std::string(path) + "'");
        return nullptr;
    }
    return std::make_shared<InputActionReference>(std::move(asset), *action);
}

std::shared_ptr<InputActionReference> InputActionReference::Unresolved(
    std::shared_ptr<InputActionAsset> asset, std::string_view path) {
    auto placeholder = std::make_shared<InputAction>(std::string(path), InputActionType::Button);
    auto reference = std::make_shared<InputActionReference>(std::move(asset), *placeholder);
    // The constructor stored only a raw pointer to the action, so without this the placeholder
    // would be destroyed on return. Moving the shared_ptr does not move the action itself.
    reference->placeholder_ = std::move(placeholder);
    return reference;
}

}  // namespace engine

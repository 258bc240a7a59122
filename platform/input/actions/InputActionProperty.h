#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/input/actions/InputActionReference.h"

namespace engine {

// A component's input action field: a reference to an action of an asset, or an action of its own
// (embedded), or nothing. Copies share the same action.
class InputActionProperty {
public:
    InputActionProperty() = default;
    explicit InputActionProperty(std::shared_ptr<InputActionReference> reference);
    explicit InputActionProperty(std::shared_ptr<InputAction> embedded);

    // From authored data: a text is the path of an action of asset ("Map/Action"), an object defines an
    // embedded action in the asset format. A path the asset lacks (or that an unreadable asset cannot
    // have) gives an unresolved reference (see InputActionReference::Unresolved), reported once at load
    // and reading as no input after. Other unusable data gives an empty property and an error naming
    // source.
    static InputActionProperty FromJson(const nlohmann::json& json,
                                        const std::shared_ptr<InputActionAsset>& asset,
                                        const std::string& source);

    // The action; null for an empty property.
    InputAction* action() const;
    // The action; throws NullReferenceError for an empty property.
    InputAction& RequireAction() const;
    const std::shared_ptr<InputActionReference>& reference() const { return reference_; }

private:
    std::shared_ptr<InputActionReference> reference_;
    std::shared_ptr<InputAction> embedded_;
};

}  // namespace engine

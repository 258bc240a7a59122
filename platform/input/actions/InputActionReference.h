#pragma once

#include <memory>
#include <string_view>

#include "platform/input/actions/InputActionAsset.h"

namespace engine {

// A reference to an action of an actions asset; it keeps the asset alive.
class InputActionReference {
public:
    InputActionReference(std::shared_ptr<InputActionAsset> asset, InputAction& action);

    // The action at path ("Map/Action", an action name or an id) of the asset; null with an error in the log
    // when the asset has no such action (none when the asset is unreadable: its own error said so).
    static std::shared_ptr<InputActionReference> Create(std::shared_ptr<InputActionAsset> asset,
                                                        std::string_view path);
    // A reference to an action the asset does not have: it keeps the asset alive, so the fields naming
    // it share one load (and one report), and stands for an action named by the path with no bindings,
    // which never actuates.
    static std::shared_ptr<InputActionReference> Unresolved(std::shared_ptr<InputActionAsset> asset,
                                                            std::string_view path);

    InputAction& action() const { return *action_; }
    const std::shared_ptr<InputActionAsset>& asset() const { return asset_; }

private:
    std::shared_ptr<InputActionAsset> asset_;
    std::shared_ptr<InputAction> placeholder_;
    InputAction* action_;
};

}  // namespace engine

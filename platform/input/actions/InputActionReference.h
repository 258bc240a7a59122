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
    // when the asset has no such action.
    static std::shared_ptr<InputActionReference> Create(std::shared_ptr<InputActionAsset> asset,
                                                        std::string_view path);

    InputAction& action() const { return *action_; }
    const std::shared_ptr<InputActionAsset>& asset() const { return asset_; }

private:
    std::shared_ptr<InputActionAsset> asset_;
    InputAction* action_;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/actions/InputAction.h"
#include "platform/input/actions/InputNameIndex.h"

namespace engine {

// A named set of actions of an actions asset, switched on and off together.
class InputActionMap {
public:
    explicit InputActionMap(std::string name, std::string id = {});

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    // Room for `count` actions in all, so that adding them grows neither the list nor its index.
    void ReserveActions(std::size_t count);
    InputAction& AddAction(std::unique_ptr<InputAction> action);
    // By name (ignoring case) or id; null when there is none.
    InputAction* FindAction(std::string_view nameOrId) const;

    void Enable();
    void Disable();
    // Whether any of its actions is enabled.
    bool enabled() const;

private:
    std::string name_;
    std::string id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    InputNameIndex index_;
};

}  // namespace engine

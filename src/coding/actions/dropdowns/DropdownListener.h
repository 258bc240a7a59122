#pragma once

#include <functional>
#include <optional>

#include "platform/core/object/Ref.h"
#include "platform/ui/controls/DropdownBase.h"

namespace brenloch {

// One listener an action keeps on a dropdown's value changes while its state is active.
class DropdownListener {
public:
    // Listens to the dropdown (after stopping any earlier listening).
    void Listen(const engine::Ref<engine::DropdownBase>& dropdown, engine::OwnedCallback<int> onChange) {
        Stop();
        dropdown_ = dropdown;
        id_ = dropdown->onValueChanged().AddListener(std::move(onChange));
    }
    // Removes the listener, when the dropdown is still there.
    void Stop() {
        if (id_.has_value() && dropdown_ != nullptr)
            dropdown_->onValueChanged().RemoveListener(*id_);
        id_.reset();
        dropdown_ = nullptr;
    }

private:
    engine::Ref<engine::DropdownBase> dropdown_;
    std::optional<engine::ListenerEvent<int>::HandlerId> id_;
};

}  // namespace brenloch

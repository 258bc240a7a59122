#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/ui/controls/Dropdown.h"
#include "src/coding/actions/ComponentAction.h"
#include "src/coding/actions/dropdowns/DropdownListener.h"

namespace brenloch {

// While its state is active, sends changedEvent on every change of the target dropdown's value.
class DropdownChangedEventAction : public ComponentAction<engine::Dropdown> {
public:
    ENGINE_REFLECTED(DropdownChangedEventAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmEvent changedEvent;

    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

private:
    DropdownListener listener_;
};

}  // namespace brenloch

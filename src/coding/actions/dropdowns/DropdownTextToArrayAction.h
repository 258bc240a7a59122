#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"
#include "src/coding/actions/dropdowns/DropdownListener.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace brenloch {

// Writes the chosen option's text of the target's dropdown into the texts array on entry and on every
// change while the state is active: appended, or at index (the array grows to reach it), after
// emptying the array when clearFirst is set.
class DropdownTextToArrayAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(DropdownTextToArrayAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmArray texts;
    engine::FsmBool append;
    engine::FsmInt index;
    engine::FsmBool clearFirst;

    void Reset() override;
    void OnEnter() override;
    void OnExit() override;

private:
    // Whether the array holds something other than texts (judged by its first element).
    bool HoldsOtherThanTexts() const;
    void Write();

    engine::Ref<engine::Dropdown> dropdown_;
    DropdownListener listener_;
};

}  // namespace brenloch

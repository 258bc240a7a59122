#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Reads the choice of the target's TMP_Dropdown, else its legacy Dropdown: the selected index into
// index and the option's text (empty outside the options) into text, optionally passed through a
// right-to-left fixer (fixMethod names one as "Type.Method"; otherwise the known fixers are tried and
// the last resort is the label reversed). Optionally every frame.
class GetDropdownSelectionAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GetDropdownSelectionAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmInt index;
    engine::FsmString text;
    engine::FsmBool fixRightToLeft;
    engine::FsmString fixMethod;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Read();
};

}  // namespace brenloch

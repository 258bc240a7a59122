#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmVar.h"
#include "platform/ui/controls/TMP_InputField.h"
#include "src/coding/actions/ComponentAction.h"

namespace brenloch {

// Sets the text of the target's text-mesh input field; with resetOnExit the field gets back the text
// it had on entry when the state is left.
class InputFieldTextAction : public ComponentAction<engine::TMP_InputField> {
public:
    ENGINE_REFLECTED(InputFieldTextAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    engine::FsmBool resetOnExit;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;

private:
    std::string savedText_;
};

}  // namespace brenloch

#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Stores the text of the TMP_InputField on editorObject; it finishes on entry.
class GetInputTextAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GetInputTextAction);

    engine::FsmGameObject editorObject;
    engine::FsmString store;

    void Reset() override;
    void OnEnter() override;

private:
    engine::Ref<engine::TMP_InputField> field_;
};

}  // namespace brenloch

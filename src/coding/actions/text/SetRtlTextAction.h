#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class RtlText;
}  // namespace engine

namespace brenloch {

// Sets the text of the target's right-to-left text component, else of its first active descendant's.
// The component found first is kept; while none is found each run warns.
class SetRtlTextAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SetRtlTextAction);

    engine::FsmOwnerDefault gameObject;
    engine::FsmString text;
    engine::FsmBool everyFrame;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Apply();

    engine::Ref<engine::RtlText> textComponent_;
};

}  // namespace brenloch

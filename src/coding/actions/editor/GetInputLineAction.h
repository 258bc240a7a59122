#pragma once

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class TMP_InputField;
}

namespace brenloch {

// Stores one line of the target's TMP_InputField (the text cut at line feeds); an index outside the
// lines stores the empty text. Optionally every frame. A target that is none keeps the field found
// on an earlier entry.
class GetInputLineAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(GetInputLineAction);

    engine::FsmOwnerDefault target;
    engine::FsmString store;
    engine::FsmInt lineIndex;
    bool everyFrame = false;

    void Reset() override;
    void OnEnter() override;
    void OnUpdate() override;

private:
    void Run();

    engine::Ref<engine::TMP_InputField> field_;
};

}  // namespace brenloch

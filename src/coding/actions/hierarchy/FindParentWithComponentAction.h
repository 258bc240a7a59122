#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmEvent.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Stores the component of the type named typeName on the nearest ancestor of the target (never the target
// itself) and sends found; otherwise stores none and sends notFound. A name that is no component type is
// an error.
class FindParentWithComponentAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(FindParentWithComponentAction);

    engine::FsmOwnerDefault target;
    engine::FsmString typeName;
    engine::FsmObject store;
    engine::FsmEvent found;
    engine::FsmEvent notFound;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch

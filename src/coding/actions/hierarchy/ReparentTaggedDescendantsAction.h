#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmOwnerDefault.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace brenloch {

// Moves the descendants of source that carry tag under the parent of target (or the scene root with
// allowRoot). The walk skips inactive objects unless includeInactive, and skips the subtree of a child
// named "Frame"; an object whose parent is named "Slots" stays.
class ReparentTaggedDescendantsAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(ReparentTaggedDescendantsAction);

    engine::FsmOwnerDefault source;
    engine::FsmOwnerDefault target;
    engine::FsmString tag;
    engine::FsmBool includeInactive;
    engine::FsmBool worldPositionStays;
    engine::FsmBool allowRoot;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch

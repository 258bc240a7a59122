#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"

namespace brenloch {

// Makes one left-to-right pass over the slots: an empty slot takes the first child of the slot after it
// (keeping its world position, then moving onto the slot in 0.1 s). Absent slots are skipped.
class PullNextSlotChildAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(PullNextSlotChildAction);

    engine::FsmArray slots;

    void Reset() override;
    void OnEnter() override;

private:
    void Run();
};

}  // namespace brenloch

/*
 * On entry, one pass pulls children leftwards along the row, and the action finishes without
 * waiting for the tweens. Run reads the array once but asks each slot for its child count as it
 * goes, so a slot emptied by one step can be filled by the next.
 */
#include "src/coding/actions/slots/PullNextSlotChildAction.h"

#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/slots/SlotMarks.h"

namespace brenloch {

void PullNextSlotChildAction::Reflect(engine::TypeBuilder<PullNextSlotChildAction>& type) {
    type.Field("slots", &PullNextSlotChildAction::slots);
}
ENGINE_REFLECTION(PullNextSlotChildAction);

void PullNextSlotChildAction::Reset() {
    slots = {};
}

void PullNextSlotChildAction::OnEnter() {
    Run();
    Finish();
}

void PullNextSlotChildAction::Run() {
    const std::vector<engine::FsmValue> values = slots.Values();
    // With one child per filled slot, [empty, A, B] becomes [A, B, empty], but [empty, empty, A]
    // becomes only [empty, A, empty], because the first pair has nothing to pull.
    for (std::size_t i = 0; i + 1 < values.size(); ++i) {
        const engine::Ref<engine::GameObject> slot = ArrayValues::ObjectOf(values[i]);
        const engine::Ref<engine::GameObject> next = ArrayValues::ObjectOf(values[i + 1]);
        if (slot == nullptr || next == nullptr || !SlotMarks::IsEmpty(*slot) || SlotMarks::IsEmpty(*next))
            continue;
        engine::Transform& child = next->transform().GetChild(0);
        child.SetParent(&slot->transform(), true);
        engine::TransformTweens::LocalMove(child, engine::Vector3::zero(), 0.1f);
    }
}

}  // namespace brenloch

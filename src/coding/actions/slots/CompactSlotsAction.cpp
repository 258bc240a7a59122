/*
 * Closes the gaps in a row of slots, where a slot's own state machine holds its block in a named
 * variable. Schedule only queues the work; when the delay is over, Compact moves the nearest later
 * block into an empty slot and updates both slots' variables. With everyFrame a further call is
 * queued on each update, without waiting for earlier ones to run.
 */
#include "src/coding/actions/slots/CompactSlotsAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweens.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/actions/ArrayValues.h"

namespace brenloch {

namespace {

constexpr float kCompactMoveSeconds = 0.1f;

}  // namespace

void CompactSlotsAction::Reflect(engine::TypeBuilder<CompactSlotsAction>& type) {
    type.Field("slots", &CompactSlotsAction::slots)
        .Field("slotFsmName", &CompactSlotsAction::slotFsmName)
        .Field("itemVariable", &CompactSlotsAction::itemVariable)
        .Field("delay", &CompactSlotsAction::delay)
        .Field("everyFrame", &CompactSlotsAction::everyFrame);
}
ENGINE_REFLECTION(CompactSlotsAction);

void CompactSlotsAction::OnEnter() {
    Schedule();
    if (!everyFrame)
        Finish();
}

void CompactSlotsAction::OnUpdate() {
    Schedule();
}

void CompactSlotsAction::Schedule() {
    // The call may run after the state was left; it reads the slots and names as they are then. Its owner
    // holds the machine, and with it this action, while it runs.
    engine::Tweens::DelayedCall(delay, {callbackOwner(), [this] { Compact(); }});
}

void CompactSlotsAction::Compact() {
    std::vector<engine::Ref<engine::GameObject>> row;
    for (const engine::FsmValue& value : slots.Values())
        row.push_back(ArrayValues::ObjectOf(value));
    const std::string fsmName = slotFsmName.Value();
    const std::string variable = itemVariable.Value();
    std::vector<std::optional<engine::FsmGameObject>> blocks;
    // Keeps blocks in step with row, one entry per slot at the same index. An entry without a
    // value stands for a null slot or one without the machine; such a slot is neither filled nor
    // taken from.
    for (const engine::Ref<engine::GameObject>& slot : row)
        blocks.push_back(cache_.BlockVariable(slot, fsmName, variable));
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!blocks[i] || blocks[i]->Value() != nullptr)
            continue;
        // Takes the nearest block to the right, which keeps the blocks in order. A, empty, empty,
        // B, C becomes A, B, C, empty, empty: index 1 takes B from 3, then index 2 takes C from 4.
        for (std::size_t j = i + 1; j < row.size(); ++j) {
            const engine::Ref<engine::GameObject> block = blocks[j] ? blocks[j]->Value() : nullptr;
            if (block == nullptr)
                continue;
            engine::TransformTweens::Move(block->transform(), row[i]->transform().position(),
                                          kCompactMoveSeconds);
            // The variables change at once, while the block is still on its way, so the next empty
            // slot in this pass finds slot j vacated and does not take the same block again.
            blocks[i]->SetValue(block);
            blocks[j]->SetValue(nullptr);
            break;
        }
    }
}

std::optional<engine::FsmGameObject> CompactSlotsAction::MachineCache::BlockVariable(
    const engine::Ref<engine::GameObject>& slot, const std::string& fsmName, const std::string& variable) {
    if (slot == nullptr)
        return std::nullopt;
    // The last machine is reused while slot and name stay the same. A failed search is not
    // remembered: with lastMachine null the next call searches again, so a machine added later can
    // be found. Only one slot is remembered, so moving on to a different slot means a new search.
    if (slot != lastSlot || fsmName != lastName || lastMachine == nullptr) {
        lastSlot = slot;
        lastName = fsmName;
        lastMachine = ActionHelpers::GetGameObjectFsm(slot, fsmName);
    }
    if (lastMachine == nullptr)
        return std::nullopt;
    // The variable is looked up by name on each call, as only the machine is kept.
    return lastMachine->fsmVariables().GetFsmGameObject(variable);
}

}  // namespace brenloch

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
    // The call may outlive the action and its machine: it holds copies of what it needs.
    std::vector<engine::Ref<engine::GameObject>> row;
    for (const engine::FsmValue& value : slots.Values())
        row.push_back(ArrayValues::ObjectOf(value));
    engine::Tweens::DelayedCall(delay, {callbackOwner(), [row = std::move(row), fsmName = slotFsmName.Value(),
                                                          variable = itemVariable.Value(), cache = cache_] {
                                            Compact(row, fsmName, variable, *cache);
                                        }});
}

void CompactSlotsAction::Compact(const std::vector<engine::Ref<engine::GameObject>>& row,
                                 const std::string& fsmName, const std::string& variable,
                                 MachineCache& cache) {
    std::vector<std::optional<engine::FsmGameObject>> blocks;
    for (const engine::Ref<engine::GameObject>& slot : row)
        blocks.push_back(cache.BlockVariable(slot, fsmName, variable));
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (!blocks[i] || blocks[i]->Value() != nullptr)
            continue;
        for (std::size_t j = i + 1; j < row.size(); ++j) {
            const engine::Ref<engine::GameObject> block = blocks[j] ? blocks[j]->Value() : nullptr;
            if (block == nullptr)
                continue;
            engine::TransformTweens::Move(block->transform(), row[i]->transform().position(),
                                          kCompactMoveSeconds);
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
    if (slot != lastSlot || fsmName != lastName || lastMachine == nullptr) {
        lastSlot = slot;
        lastName = fsmName;
        lastMachine = ActionHelpers::GetGameObjectFsm(slot, fsmName);
    }
    if (lastMachine == nullptr)
        return std::nullopt;
    return lastMachine->fsmVariables().GetFsmGameObject(variable);
}

}  // namespace brenloch

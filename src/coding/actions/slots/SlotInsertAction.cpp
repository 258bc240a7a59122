/*
 * Works out where a dragged block belongs in a row by comparing world x positions and, when
 * shifting is on, sends the blocks right of it to later slots. Run first gathers the slots'
 * variables through VariablesOf, leaves early when the row is full, counts the blocks on either
 * side, stores the index and then calls MoveBlock for each block with a usable target. The blocks
 * to move are collected before any variable is written, so overwriting a slot's variable loses
 * none of them.
 */
#include "src/coding/actions/slots/SlotInsertAction.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "platform/tween/TransformTweens.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/slots/SlotMarks.h"

namespace brenloch {

namespace {

constexpr float kMoveSeconds = 0.1f;

// False both when the slot gave no variable and when its variable holds no object.
bool Holds(const std::optional<engine::FsmGameObject>& variable) {
    return variable && variable->Value() != nullptr;
}

}  // namespace

void SlotInsertAction::Reflect(engine::TypeBuilder<SlotInsertAction>& type) {
    type.Field("draggedItem", &SlotInsertAction::draggedItem)
        .Field("slots", &SlotInsertAction::slots)
        .Field("slotFsmName", &SlotInsertAction::slotFsmName)
        .Field("itemVariable", &SlotInsertAction::itemVariable)
        .Field("shiftItems", &SlotInsertAction::shiftItems)
        .Field("resultIndex", &SlotInsertAction::resultIndex)
        .Field("everyFrame", &SlotInsertAction::everyFrame)
        .Field("fullEvent", &SlotInsertAction::fullEvent);
}
ENGINE_REFLECTION(SlotInsertAction);

void SlotInsertAction::OnEnter() {
    Run();
    if (!everyFrame)
        Finish();
}

void SlotInsertAction::OnUpdate() {
    Run();
}

void SlotInsertAction::Run() {
    const engine::Ref<engine::GameObject> dragged = draggedItem.Value();
    std::vector<SlotVariables> row;
    // Absent slots stay in the row as empty entries, so an index into row is also an index into
    // slots.
    for (const engine::FsmValue& value : slots.Values())
        row.push_back(VariablesOf(ArrayValues::ObjectOf(value)));
    if (dragged == nullptr || row.empty())
        return;
    const bool paired = IsPaired(dragged);
    // Only the last slot decides whether the row is full, and its second object counts only for a
    // paired block. resultIndex keeps its earlier value on this path.
    if (Holds(row.back().block) || (paired && Holds(row.back().second))) {
        fsm().Event(fullEvent);
        return;
    }
    const float x = dragged->transform().position().x;
    int left = 0;
    int right = 0;
    std::vector<engine::Ref<engine::GameObject>> rightBlocks;
    std::vector<engine::Ref<engine::GameObject>> leftSeconds;
    int secondsAlone = 0;
    for (const SlotVariables& slot : row) {
        if (Holds(slot.block)) {
            // Both comparisons are strict: a block at exactly the dragged x counts on neither side
            // and is not moved.
            const float blockX = slot.block->Value()->transform().position().x;
            left += x > blockX ? 1 : 0;
            if (x < blockX) {
                ++right;
                rightBlocks.push_back(slot.block->Value());
            }
        }
        if (Holds(slot.second) && x > slot.second->Value()->transform().position().x)
            leftSeconds.push_back(slot.second->Value());
    }
    for (const SlotVariables& slot : row) {
        // Second objects matter only for a paired block, and only in slots without a block;
        // otherwise the block stands for its slot.
        if (!paired || Holds(slot.block) || !Holds(slot.second))
            continue;
        const bool isLeft =
            std::find(leftSeconds.begin(), leftSeconds.end(), slot.second->Value()) != leftSeconds.end();
        // When shifting, only places left of the dragged block may raise the index; without
        // shifting, each such slot counts as occupied.
        secondsAlone += shiftItems.Value() ? (isLeft ? 1 : 0) : 1;
    }
    if (!shiftItems.Value()) {
        resultIndex.SetValue(left + right + secondsAlone);
        return;
    }
    // Blocks at x 0, 1 and 2 in the first three of four slots and a drag at 0.5 give index 1; the
    // blocks at 1 and 2 then go to slots 2 and 3.
    const int firstFree = left + secondsAlone;
    resultIndex.SetValue(firstFree);
    for (std::size_t j = 0; j < rightBlocks.size(); ++j) {
        const std::size_t to = static_cast<std::size_t>(firstFree) + j + 1;
        if (to < row.size() && row[to].block)
            MoveBlock(rightBlocks[j], row[to]);
    }
}

SlotInsertAction::SlotVariables SlotInsertAction::VariablesOf(
    const engine::Ref<engine::GameObject>& slot) const {
    const engine::Ref<engine::FsmComponent> machine =
        slot != nullptr ? ActionHelpers::GetGameObjectFsm(slot, slotFsmName.Value()) : nullptr;
    if (machine == nullptr)
        return {};
    return {slot, machine->fsmVariables().GetFsmGameObject(itemVariable.Value()),
            machine->fsmVariables().GetFsmGameObject(SlotMarks::kPairFlagName)};
}

bool SlotInsertAction::IsPaired(const engine::Ref<engine::GameObject>& block) {
    const engine::Ref<engine::FsmComponent> machine =
        ActionHelpers::GetGameObjectFsm(block, std::string(ActionTags::kItemTag));
    // This bool shares its name with the slot's second-object variable but is read from the
    // block's machine; a block without a machine is not paired.
    return machine != nullptr && machine->fsmVariables().GetFsmBool(SlotMarks::kPairFlagName).Value();
}

void SlotInsertAction::MoveBlock(const engine::Ref<engine::GameObject>& block,
                                 const SlotVariables& slot) const {
    engine::FsmGameObject variable = *slot.block;
    variable.SetValue(block);
    engine::Transform& transform = block->transform();
    engine::Transform* oldParent = transform.parent();
    // A block whose parent has a machine found by the slot name is reparented and tweened locally.
    // Any other block keeps its parent and is tweened to the slot's world position.
    const bool inSlot = oldParent != nullptr && ActionHelpers::GetGameObjectFsm(
                                                    engine::Ref<engine::GameObject>(&oldParent->gameObject()),
                                                    slotFsmName.Value()) != nullptr;
    if (inSlot) {
        transform.SetParent(&slot.slot->transform(), true);
        engine::TransformTweens::LocalMove(transform, engine::Vector3::zero(), kMoveSeconds);
    } else {
        engine::TransformTweens::Move(transform, slot.slot->transform().position(), kMoveSeconds);
    }
}

}  // namespace brenloch

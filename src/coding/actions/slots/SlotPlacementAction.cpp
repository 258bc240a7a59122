/*
 * On entry, picks the slot for a dropped piece, stores it and finishes. ChooseSlot first lets
 * PlaceByPosition settle a slot from the piece's x, which may move other pieces between slots;
 * then either FreeSlotFrom searches on from that slot, or ShiftForItem reorders tagged siblings.
 * The first step changes parents, the last one sibling indices, and both act on the scene at once,
 * so later steps see what earlier ones moved. The piece itself is not reparented here.
 */
#include "src/coding/actions/slots/SlotPlacementAction.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/core/app/Debug.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmComponent.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionHelpers.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"
#include "src/coding/actions/slots/SlotMarks.h"
#include "src/coding/language/TextRules.h"

namespace brenloch {
namespace {

constexpr std::string_view kHeaderShiftLog = "SlotPlacementAction: shifting at header ";
constexpr std::string_view kLoopShiftLog = "SlotPlacementAction: shifting at loop ";
constexpr std::string_view kIndexSeparator = " - ";

float XOf(const engine::GameObject& object) {
    return object.transform().position().x;
}

bool WantsFreeSlot(const engine::Ref<engine::GameObject>& piece) {
    const engine::Ref<engine::FsmComponent> machine =
        ActionHelpers::GetGameObjectFsm(piece, std::string(SlotMarks::kItemFsmName));
    // A piece without a machine takes the ordinary path.
    return machine != nullptr && machine->fsmVariables().GetFsmBool(SlotMarks::kItemFlagName).Value();
}

// Moves the first piece of every filled slot from `first` on one slot to the right, from the right
// end; the caller makes sure the last slot is empty.
void MakeRoom(const std::vector<engine::Ref<engine::GameObject>>& row, std::size_t first) {
    // k runs from the second-last slot down to first inclusive. Going from the right, each piece
    // enters a slot that is empty or was just vacated.
    for (std::size_t k = row.size() - 1; k-- > first;) {
        if (SlotMarks::IsEmpty(*row[k]))
            continue;
        engine::Transform& piece = row[k]->transform().GetChild(0);
        piece.SetParent(&row[k + 1]->transform(), true);
        piece.SetLocalPosition(engine::Vector3::zero());
    }
}

}  // namespace

void SlotPlacementAction::Reflect(engine::TypeBuilder<SlotPlacementAction>& type) {
    type.Field("slots", &SlotPlacementAction::slots)
        .Field("item", &SlotPlacementAction::item)
        .Field("result", &SlotPlacementAction::result);
}
ENGINE_REFLECTION(SlotPlacementAction);

void SlotPlacementAction::Reset() {
    slots = {};
    item = {};
    result = {};
}

void SlotPlacementAction::OnEnter() {
    result.SetValue(ChooseSlot());
    Finish();
}

engine::Ref<engine::GameObject> SlotPlacementAction::ChooseSlot() {
    const engine::Ref<engine::GameObject> piece = item.Value();
    const Objects row = ArrayValues::Objects(slots);
    if (piece == nullptr || row.empty())
        return nullptr;
    const float x = XOf(*piece);
    const engine::Ref<engine::GameObject> chosen = PlaceByPosition(row, x);
    if (chosen == nullptr)
        return nullptr;
    // Pieces may already have been moved to make room by now, so the free-slot search sees the row
    // after that move.
    if (WantsFreeSlot(piece))
        return FreeSlotFrom(chosen);
    ShiftForItem(row, x);
    return chosen;
}

engine::Ref<engine::GameObject> SlotPlacementAction::PlaceByPosition(const Objects& row, float x) {
    // A gap directly before a filled slot wins whatever the piece's x is. When there is none, the
    // filled slots form an unbroken run from the left with the empty ones after it.
    for (std::size_t i = 0; i + 1 < row.size(); ++i)
        if (SlotMarks::IsEmpty(*row[i]) && !SlotMarks::IsEmpty(*row[i + 1]))
            return row[i];
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (SlotMarks::IsEmpty(*row[j]))
            return row[j];
        if (x > XOf(*row[j]))
            continue;
        // Making room needs an empty last slot; a full row has none.
        if (!SlotMarks::IsEmpty(*row.back()))
            return nullptr;
        // With four slots at x 0 to 3, the first two filled and the piece at 0.5, j stops at 1:
        // the piece of slot 1 moves to slot 2 and slot 1 is returned empty. At x 5 the loop would
        // instead reach slot 2, already empty.
        MakeRoom(row, j);
        return row[j];
    }
    // Reached when every slot is filled and the piece lies right of them all.
    return nullptr;
}

engine::Ref<engine::GameObject> SlotPlacementAction::FreeSlotFrom(
    const engine::Ref<engine::GameObject>& slot) const {
    engine::Transform* parent = slot->transform().parent();
    if (parent == nullptr)
        return nullptr;
    const std::vector<engine::GameObject*> siblings = Hierarchy::Children(parent->gameObject());
    // The search starts at the given slot's own sibling index, so that slot is returned itself if
    // it qualifies. A free slot has no machine, no children and no header just before it.
    for (auto at = siblings.begin() + slot->transform().GetSiblingIndex(); at != siblings.end(); ++at)
        if (!SlotMarks::HasMachine(**at) && !FollowsHeaderSlot(**at) && SlotMarks::IsEmpty(**at))
            return engine::Ref<engine::GameObject>(*at);
    return nullptr;
}

bool SlotPlacementAction::FollowsHeaderSlot(const engine::GameObject& slot) {
    const int index = slot.transform().GetSiblingIndex();
    engine::Transform* parent = slot.transform().parent();
    // The first sibling has no predecessor, and index - 1 would be negative.
    if (index == 0 || parent == nullptr)
        return false;
    return SlotMarks::CarriesMachine(
        engine::Ref<engine::GameObject>(&parent->GetChild(index - 1).gameObject()),
        SlotMarks::kHeaderMachineName);
}

void SlotPlacementAction::ShiftForItem(const Objects& row, float x) const {
    engine::Transform* parent = row.front()->transform().parent();
    if (parent == nullptr)
        return;
    const Objects tagged = Hierarchy::TaggedChildren(parent->gameObject(), ActionTags::kItemTag);
    // A separate list, because blocks left of the piece are erased while tagged is walked by
    // index. At a header or loop slot it still holds that slot and all later tagged blocks,
    // including ones not yet compared with x. If neither kind is met, nothing shifts.
    Objects moving = tagged;
    for (std::size_t i = 0; i < tagged.size(); ++i) {
        const engine::Ref<engine::GameObject>& t = tagged[i];
        if (x > XOf(*t)) {
            moving.erase(std::find(moving.begin(), moving.end(), t));
            continue;
        }
        if (SlotMarks::CarriesMachine(t, SlotMarks::kHeaderMachineName)) {
            engine::Debug::Log(TextRules::Concat({kHeaderShiftLog, t->name()}));
            ShiftRight(moving);
            return;
        }
        if (!SlotMarks::CarriesMachine(t, SlotMarks::kLoopMachineName))
            continue;
        // A loop slot shifts only when a piece lies between it and the tagged block before it; with no
        // tagged block before it there is nothing to measure and nothing moves.
        if (i == 0)
            return;
        const int low = tagged[i - 1]->transform().GetSiblingIndex();
        const int high = t->transform().GetSiblingIndex();
        // Both ends are excluded: low 2 and high 5 select siblings 3 and 4, while low 2 and high 3
        // select none, which ends the shift.
        const Objects between = SlotsBetween(row, low, high);
        if (between.empty() || SlotMarks::IsEmpty(*between.front()))
            return;
        engine::Debug::Log(TextRules::Concat({kLoopShiftLog, t->name()}));
        engine::Debug::Log(TextRules::Concat({std::to_string(low), kIndexSeparator, std::to_string(high)}));
        ShiftRight(moving);
        return;
    }
}

SlotPlacementAction::Objects SlotPlacementAction::SlotsBetween(const Objects& row, int low, int high) {
    Objects between;
    for (const engine::Ref<engine::GameObject>& slot : row) {
        const int sibling = slot->transform().GetSiblingIndex();
        if (sibling > low && sibling < high)
            between.push_back(slot);
    }
    return between;
}

void SlotPlacementAction::ShiftRight(const Objects& moving) {
    // Last to first matters: with siblings A, B, S and A and B moving, B goes first to give A, S,
    // B, then A to give S, A, B. Starting with A would swap A and B and then swap them back.
    for (auto entry = moving.rbegin(); entry != moving.rend(); ++entry) {
        engine::Debug::Log((*entry)->name());
        engine::Transform& transform = (*entry)->transform();
        transform.SetSiblingIndex(transform.GetSiblingIndex() + 1);
    }
}

}  // namespace brenloch

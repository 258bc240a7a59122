/*
 * Collects the container's tagged children, then walks the row of slots and moves the blocks that
 * stand after an empty slot up by one sibling place. Sibling places are read live, so a move
 * changes what the following comparisons see. blocks_ is refilled on a run with a container, and
 * Anchored finds the block before a given one in it.
 */
#include "src/coding/actions/slots/ArrangeTaggedChildrenAction.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/fsm/Fsm.h"
#include "platform/fsm/FsmFieldCodecs.h"
#include "src/coding/actions/ActionTags.h"
#include "src/coding/actions/ArrayValues.h"
#include "src/coding/actions/hierarchy/Hierarchy.h"
#include "src/coding/actions/slots/SlotMarks.h"

namespace brenloch {

void ArrangeTaggedChildrenAction::Reflect(engine::TypeBuilder<ArrangeTaggedChildrenAction>& type) {
    type.Field("container", &ArrangeTaggedChildrenAction::container)
        .Field("slots", &ArrangeTaggedChildrenAction::slots);
}
ENGINE_REFLECTION(ArrangeTaggedChildrenAction);

void ArrangeTaggedChildrenAction::Reset() {
    container = {};
    slots = {};
}

void ArrangeTaggedChildrenAction::OnEnter() {
    Run();
    Finish();
}

void ArrangeTaggedChildrenAction::Run() {
    const engine::Ref<engine::GameObject> holder = container.Value();
    if (holder == nullptr)
        return;
    blocks_ = Hierarchy::TaggedChildren(*holder, ActionTags::kItemTag);
    const std::vector<engine::FsmValue> row = slots.Values();
    if (blocks_.empty())
        return;
    // Written as i + 1 < size because size - 1 would wrap around for an empty row. The last slot
    // is not handled, as it has no next entry to check.
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
        const engine::Ref<engine::GameObject> slot = ArrayValues::ObjectOf(row[i]);
        if (slot == nullptr || ArrayValues::ObjectOf(row[i + 1]) == nullptr || !SlotMarks::IsEmpty(*slot))
            continue;
        // With the slot at place 2, a block at 3 moves to 2 and pushes the slot to 3; a block at 4
        // is then compared with the slot's new place and moves to 3.
        for (std::size_t k = 0; k < blocks_.size(); ++k)
            if (blocks_[k] != nullptr && SiblingOf(blocks_[k]) > SiblingOf(slot) && !Anchored(k))
                blocks_[k]->transform().SetSiblingIndex(SiblingOf(blocks_[k]) - 1);
    }
}

int ArrangeTaggedChildrenAction::SiblingOf(const engine::Ref<engine::GameObject>& object) {
    return object->transform().GetSiblingIndex();
}

bool ArrangeTaggedChildrenAction::Anchored(std::size_t k) const {
    if (k == 0 || blocks_[k - 1] == nullptr)
        return false;
    const int distance = SiblingOf(blocks_[k]) - SiblingOf(blocks_[k - 1]);
    // The distance counts sibling places, so 2 allows one other child in between. After a header
    // at place 4 a block at 6 stays and one at 7 moves; after a loop block at 4 only a block at 5
    // stays.
    if (SlotMarks::CarriesMachine(blocks_[k - 1], SlotMarks::kHeaderMachineName) && distance <= 2)
        return true;
    return SlotMarks::CarriesMachine(blocks_[k - 1], SlotMarks::kLoopMachineName) && distance <= 1;
}

}  // namespace brenloch

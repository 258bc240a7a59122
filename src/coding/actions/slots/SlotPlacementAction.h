#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/fsm/FsmArray.h"
#include "platform/fsm/FsmStateAction.h"
#include "platform/fsm/FsmVar.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Chooses the slot of a row (sibling objects, left to right, a placed piece being a slot's child) that
// receives a dropped piece, and stores it in result (none when the row has no room). It fills a gap
// before a filled slot first, otherwise follows the piece's x position, moving the pieces at and right
// of the chosen slot one slot on; a full row gets no slot and nothing moves. A piece whose "Item"
// machine has "FindFree" set gets the first free slot from there on instead. Otherwise the tagged
// blocks right of the piece move one sibling place on, unless a header or loop slot stops them.
class SlotPlacementAction : public engine::FsmStateAction {
public:
    ENGINE_REFLECTED(SlotPlacementAction);

    engine::FsmArray slots;
    engine::FsmGameObject item;
    engine::FsmGameObject result;

    void Reset() override;
    void OnEnter() override;

    engine::Ref<engine::GameObject> ChooseSlot();

private:
    using Objects = std::vector<engine::Ref<engine::GameObject>>;

    // The slot the position passes give, making room where needed; none for a full row.
    engine::Ref<engine::GameObject> PlaceByPosition(const Objects& row, float x);
    engine::Ref<engine::GameObject> FreeSlotFrom(const engine::Ref<engine::GameObject>& slot) const;
    static bool FollowsHeaderSlot(const engine::GameObject& slot);
    void ShiftForItem(const Objects& row, float x) const;
    static Objects SlotsBetween(const Objects& row, int low, int high);
    static void ShiftRight(const Objects& moving);
};

}  // namespace brenloch

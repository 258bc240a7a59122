/*
 * Reorders a pile by sibling index and moves the chosen item to the place of the one in front. The
 * trigger handler only finds the listed item for a collider and leaves the move to BringToFront.
 */
#include "src/ui/widgets/ItemStack.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"

namespace brenloch {

void ItemStack::Reflect(engine::TypeBuilder<ItemStack>& type) {
    type.Field("items", &ItemStack::items)
        .Field("itemHeight", &ItemStack::itemHeight)
        .Method("BringToFront", &ItemStack::BringToFront)
        .Method("BringToFrontOnTrigger", &ItemStack::BringToFrontOnTrigger);
}
ENGINE_REFLECTION(ItemStack);

void ItemStack::BringToFront(engine::Ref<engine::Component> item) {
    if (item == nullptr)
        return;
    engine::Component* front = nullptr;
    // Only listed items count as the front. When the first sibling is not in the list, front stays
    // null and the item changes its order but not its position.
    for (const engine::Ref<engine::Component>& listed : items) {
        if (listed != nullptr && listed->transform().GetSiblingIndex() == 0) {
            front = listed.get();
            break;
        }
    }
    // Read before the move: the front item's place is where this one goes.
    const engine::Vector3 frontPosition =
        front != nullptr ? front->transform().position() : engine::Vector3();
    item->transform().SetSiblingIndex(0);
    // With the front item at z 10 and a height of 224.4, the item lands at z 122.2.
    if (front != nullptr)
        item->transform().SetPosition(
            {frontPosition.x, frontPosition.y, frontPosition.z + itemHeight * 0.5f});
}

void ItemStack::BringToFrontOnTrigger(engine::Ref<engine::Collider> other) {
    if (other == nullptr)
        return;
    for (const engine::Ref<engine::Component>& listed : items) {
        // Compares the objects, as the collider and the listed component can be different
        // components of one object.
        if (listed != nullptr && &listed->gameObject() == &other->gameObject()) {
            BringToFront(listed);
            return;
        }
    }
}

}  // namespace brenloch

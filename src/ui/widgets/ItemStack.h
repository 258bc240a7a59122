#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// A pile of sibling items (cards) of which the first sibling is in front. Bringing an item to the front
// makes it the first sibling and puts it where the front item stood, half an item height nearer along z.
class ItemStack : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ItemStack);

    // Nothing for a missing item.
    void BringToFront(engine::Ref<engine::Component> item);
    // The listed item on the entering collider's object, if there is one.
    void BringToFrontOnTrigger(engine::Ref<engine::Collider> other);

    std::vector<engine::Ref<engine::Component>> items;
    float itemHeight = 224.4f;
};

}  // namespace brenloch

/*
 * Sends both public lookups through one static helper, so a set lookup and the fallback for an
 * unset one work the same way for either slot.
 */
#include "src/gameplay/utilities/data/ComponentMapper.h"

#include "platform/core/object/GameObject.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void ComponentMapper::Reflect(engine::TypeBuilder<ComponentMapper>&) {}
ENGINE_REFLECTION(ComponentMapper);

engine::Ref<engine::Component> ComponentMapper::MapFirst(engine::Component& component) const {
    return Map(first, component);
}

engine::Ref<engine::Component> ComponentMapper::MapSecond(engine::Component& component) const {
    return Map(second, component);
}

engine::Ref<engine::Component> ComponentMapper::Map(const Lookup& lookup, engine::Component& component) {
    // An empty std::function tests as false and is not called, since calling it would throw.
    return lookup ? lookup(component.gameObject()) : engine::Ref<engine::Component>(&component);
}

}  // namespace brenloch

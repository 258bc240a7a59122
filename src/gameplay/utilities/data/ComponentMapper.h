#pragma once

#include <functional>

#include "platform/core/object/Component.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// Two lookups that other code sets, each from a game object to one of its components; an unset lookup
// maps a component to itself.
class ComponentMapper : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ComponentMapper);

    using Lookup = std::function<engine::Ref<engine::Component>(engine::GameObject&)>;

    engine::Ref<engine::Component> MapFirst(engine::Component& component) const;
    engine::Ref<engine::Component> MapSecond(engine::Component& component) const;

    Lookup first;
    Lookup second;

private:
    static engine::Ref<engine::Component> Map(const Lookup& lookup, engine::Component& component);
};

}  // namespace brenloch

#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// A target of the homing use, on an object with a collider. Using it hides its object for
// kReshowDelay seconds of game time, plays its sound at its position and raises the used event.
class UseTarget : public engine::MonoBehaviour {
public:
    static constexpr float kReshowDelay = 5.0f;

    ENGINE_REFLECTED(UseTarget);

    void Use();
    // Shows the target's object again.
    void Reshow();

    engine::Ref<engine::Transform> usePoint;
    engine::ListenerEvent<> usedEvent;
    std::string sound = "UseTarget";
};

}  // namespace brenloch

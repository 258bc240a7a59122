#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Raises its scene event on every entry of the player into its trigger.
class PlayerTriggerEvent : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PlayerTriggerEvent);

    void OnTriggerEnter(engine::Collider& other) override;

    engine::ListenerEvent<> enteredEvent;
};

}  // namespace brenloch

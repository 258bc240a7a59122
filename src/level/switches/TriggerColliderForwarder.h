#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Passes on every collider that enters or leaves its trigger, whatever it is, to whoever listens.
class TriggerColliderForwarder : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TriggerColliderForwarder);

    void OnTriggerEnter(engine::Collider& other) override { Entered.Invoke(other); }
    void OnTriggerExit(engine::Collider& other) override { Exited.Invoke(other); }

    engine::MulticastEvent<engine::Collider&> Entered;
    engine::MulticastEvent<engine::Collider&> Exited;
};

}  // namespace brenloch

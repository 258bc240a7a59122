#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/ListenerEvent.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Turns the entries and exits of colliders with its tag into scene events.
class TriggerEventRelay : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TriggerEventRelay);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::ListenerEvent<> enterEvent;
    engine::ListenerEvent<> exitEvent;
    std::string tag;
};

}  // namespace brenloch

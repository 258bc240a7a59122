#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

// Opens the world panel under its key through the panel registry when the player walks into its trigger.
class PanelTrigger : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PanelTrigger);

    void OnTriggerEnter(engine::Collider& other) override;

    std::string key;
};

}  // namespace brenloch

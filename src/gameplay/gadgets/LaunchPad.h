#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
}

namespace brenloch {

// Throws the player straight up at the launch speed when the player's body lands on it: the player's
// animator relay plays its launch state, the air jump is given back and the pad plays its bounce state.
class LaunchPad : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(LaunchPad);

    void OnCollisionEnter(const engine::Collision& collision) override;

    engine::Ref<engine::Animator> animator;
    float launchSpeed = 0.0f;
};

}  // namespace brenloch

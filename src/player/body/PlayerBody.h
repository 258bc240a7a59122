#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

class InputReader;

// The player character of the scene, published as the single instance when it wakes. So far it holds
// what the camera rig reads of it: its input reader (and its transform, the player's facing).
class PlayerBody : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PlayerBody);

    // The body that woke last; none before, and none once it is destroyed.
    static engine::Ref<PlayerBody> Instance();

    void Awake() override;

    engine::Ref<InputReader> inputReader;
};

}  // namespace brenloch

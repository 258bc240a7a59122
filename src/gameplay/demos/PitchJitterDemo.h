#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace brenloch {

// Varies the pitch of its object's AudioSource once at start, by a random share of up to the
// percentage either way.
class PitchJitterDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PitchJitterDemo);

    void Start() override;

    float percentage = 10.0f;
};

}  // namespace brenloch

#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
}

namespace brenloch {

class PlayerBody;

// On a trigger collider of the player: tells touched objects that the player touched them and, while
// water is tracked, notes the water surface entered. Switched off (a ride does), it ignores triggers.
class PlayerTriggerRelay : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(PlayerTriggerRelay);

    void OnTriggerEnter(engine::Collider& other) override;

    void TrackWater() { trackWater = true; }
    float waterHeight() const { return waterHeight_; }
    void SetWaterHeight(float height) { waterHeight_ = height; }

    engine::Ref<PlayerBody> body;
    bool trackWater = false;

private:
    float waterHeight_ = 0.0f;
};

}  // namespace brenloch

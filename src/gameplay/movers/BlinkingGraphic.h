#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Tween.h"

namespace engine {
class Graphic;
}

namespace brenloch {

// Blinks a UI graphic while it is enabled: from full alpha it fades to 0 over the half period and back,
// for ever. Disabling stops the blink where it is; enabling again starts over from full alpha.
class BlinkingGraphic : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(BlinkingGraphic);

    void OnEnable() override;
    void OnDisable() override;

    engine::Ref<engine::Graphic> graphic;
    float halfPeriod = 0.3f;

private:
    engine::Tween blink_;
};

}  // namespace brenloch

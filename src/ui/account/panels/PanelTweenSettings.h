#pragma once

#include "platform/core/reflect/Reflected.h"
#include "platform/tween/Ease.h"

namespace brenloch {

// How a panel's scale tween runs: its length and delay in seconds and its ease.
struct PanelTweenSettings {
    ENGINE_REFLECTED(PanelTweenSettings);

    PanelTweenSettings() = default;
    PanelTweenSettings(float duration, engine::Ease ease) : duration(duration), ease(ease) {}

    float duration = 0.25f;
    float delay = 0.0f;
    engine::Ease ease = engine::Ease::OutQuad;
};

}  // namespace brenloch

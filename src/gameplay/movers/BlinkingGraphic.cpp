/*
 * Runs an endless alpha tween on a graphic: OnEnable starts it and keeps its handle in blink_,
 * which OnDisable uses to kill it.
 */
#include "src/gameplay/movers/BlinkingGraphic.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/UiTweens.h"
#include "platform/ui/canvas/Graphic.h"
#include "src/foundation/references/RequiredReference.h"

namespace brenloch {

void BlinkingGraphic::Reflect(engine::TypeBuilder<BlinkingGraphic>& type) {
    type.Field("graphic", &BlinkingGraphic::graphic)
        .Field("halfPeriod", &BlinkingGraphic::halfPeriod)
        .Required({"graphic"});
}
ENGINE_REFLECTION(BlinkingGraphic);

void BlinkingGraphic::OnEnable() {
    if (!HasRequiredReference(graphic, *this, "graphic"))
        return;
    // Resets only the alpha and keeps the tint. Without this, a blink stopped halfway would start
    // again from its leftover alpha and never reach full.
    engine::Color opaque = graphic->color();
    opaque.a = 1.0f;
    graphic->SetColor(opaque);
    // Yoyo plays every second loop backwards, so the default halfPeriod of 0.3 gives a full blink
    // every 0.6 seconds; -1 loops without end.
    blink_ = engine::UiTweens::Fade(*graphic, 0.0f, halfPeriod)
                 .SetEase(engine::Ease::Linear)
                 .SetLoops(-1, engine::LoopType::Yoyo);
}

void BlinkingGraphic::OnDisable() {
    blink_.Kill();
}

}  // namespace brenloch

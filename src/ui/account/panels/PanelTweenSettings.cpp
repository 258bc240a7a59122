/*
 * Registers the tween length, delay and ease for reflection, the type ScalePanel uses for its
 * showSettings and hideSettings fields.
 */
#include "src/ui/account/panels/PanelTweenSettings.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void PanelTweenSettings::Reflect(engine::TypeBuilder<PanelTweenSettings>& type) {
    type.Field("duration", &PanelTweenSettings::duration)
        .Field("delay", &PanelTweenSettings::delay)
        .Field("ease", &PanelTweenSettings::ease);
}
ENGINE_REFLECTION(PanelTweenSettings);

}  // namespace brenloch

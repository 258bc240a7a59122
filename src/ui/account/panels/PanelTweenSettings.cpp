#include "src/ui/account/panels/PanelTweenSettings.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

// The ease is chosen by each panel class, not by scenes.
void PanelTweenSettings::Reflect(engine::TypeBuilder<PanelTweenSettings>& type) {
    type.Field("duration", &PanelTweenSettings::duration).Field("delay", &PanelTweenSettings::delay);
}
ENGINE_REFLECTION(PanelTweenSettings);

}  // namespace brenloch

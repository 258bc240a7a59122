/*
 * Registers LensSettings with reflection, exposing its vertical field of view under the member's
 * name.
 */
#include "platform/render/camera/LensSettings.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void LensSettings::Reflect(TypeBuilder<LensSettings>& type) {
    type.Field("fieldOfView", &LensSettings::fieldOfView);
}
ENGINE_REFLECTION(LensSettings);

}  // namespace engine

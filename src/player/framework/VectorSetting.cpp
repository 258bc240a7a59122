/*
 * Registers the single field of VectorSetting with the engine's reflection under the name "value".
 */
#include "src/player/framework/VectorSetting.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void VectorSetting::Reflect(engine::TypeBuilder<VectorSetting>& type) {
    type.Field("value", &VectorSetting::value);
}
ENGINE_REFLECTION(VectorSetting);

}  // namespace brenloch

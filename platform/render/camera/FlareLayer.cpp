/*
 * Registers FlareLayer with reflection, which gets no fields of it.
 */
#include "platform/render/camera/FlareLayer.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void FlareLayer::Reflect(TypeBuilder<FlareLayer>&) {}
ENGINE_REFLECTION(FlareLayer);

}  // namespace engine

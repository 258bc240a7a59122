/*
 * Registers VirtualCamera with reflection, exposing the lens; the previousStateValid_ flag stays
 * out of it.
 */
#include "platform/render/camera/VirtualCamera.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void VirtualCamera::Reflect(TypeBuilder<VirtualCamera>& type) {
    type.Field("lens", &VirtualCamera::lens);
}
ENGINE_REFLECTION(VirtualCamera);

}  // namespace engine

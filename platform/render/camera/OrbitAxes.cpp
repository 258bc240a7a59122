/*
 * Registers OrbitAxes with reflection, exposing both axis values, which are stored without any
 * range check.
 */
#include "platform/render/camera/OrbitAxes.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void OrbitAxes::Reflect(TypeBuilder<OrbitAxes>& type) {
    type.Field("horizontalAxis", &OrbitAxes::horizontalAxis).Field("verticalAxis", &OrbitAxes::verticalAxis);
}
ENGINE_REFLECTION(OrbitAxes);

}  // namespace engine

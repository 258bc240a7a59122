/*
 * Registers the area name with reflection; it stays text until ground is collected and
 * AreaOfCollider looks up its number.
 */
#include "platform/nav/NavMeshArea.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void NavMeshArea::Reflect(TypeBuilder<NavMeshArea>& type) {
    type.Field("area", &NavMeshArea::area);
}
ENGINE_REFLECTION(NavMeshArea);

}  // namespace engine

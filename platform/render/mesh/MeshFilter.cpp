/*
 * Reflects the mesh as the property "sharedMesh", read and written through the accessor and the
 * setter.
 */
#include "platform/render/mesh/MeshFilter.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void MeshFilter::Reflect(TypeBuilder<MeshFilter>& type) {
    type.Property("sharedMesh", &MeshFilter::sharedMesh, &MeshFilter::SetSharedMesh);
}
ENGINE_REFLECTION(MeshFilter);

}  // namespace engine

/*
 * Exposes the collider's terrain data to reflection; it is held separately from the data of a
 * Terrain component.
 */
#include "platform/terrain/TerrainCollider.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void TerrainCollider::Reflect(TypeBuilder<TerrainCollider>& type) {
    type.Property("terrainData", &TerrainCollider::terrainData, &TerrainCollider::SetTerrainData);
}
ENGINE_REFLECTION(TerrainCollider);

}  // namespace engine

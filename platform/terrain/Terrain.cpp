/*
 * Exposes the terrain data to reflection through its getter and setter, not as a field.
 */
#include "platform/terrain/Terrain.h"

#include "platform/core/reflect/TypeBuilder.h"

namespace engine {

void Terrain::Reflect(TypeBuilder<Terrain>& type) {
    type.Property("terrainData", &Terrain::terrainData, &Terrain::SetTerrainData);
}
ENGINE_REFLECTION(Terrain);

}  // namespace engine

// Gives the terrain components the names scenes use for them and registers the loader of terrain data
// (JSON files of the content folder, by path), when the platform library is loaded.
#include "platform/core/assets/AssetRegistry.h"
#include "platform/core/assets/ContentFolder.h"
#include "platform/core/assets/TextAsset.h"
#include "platform/core/reflect/TypeRegistry.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"

namespace engine {
namespace {

const bool terrainTypesRegistered = [] {
    RegisterType<Terrain>("Terrain");
    RegisterType<TerrainCollider>("TerrainCollider");
    AssetRegistry::Register<TerrainData>([](const AssetAddress& address) {
        return TerrainData::Load(ContentFolder::RequireFile(TextAsset::RequirePath(address)));
    });
    return true;
}();

}  // namespace
}  // namespace engine

/*
 * Clone checks the source, copies its terrain data into a new data object, and builds a game
 * object around that copy.
 */
#include "src/gameplay/utilities/scene/TerrainCloner.h"

#include <memory>

#include "platform/core/app/Debug.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/terrain/Terrain.h"
#include "platform/terrain/TerrainCollider.h"
#include "platform/terrain/TerrainData.h"

namespace brenloch {
namespace {

// The prototypes go over before the layers and instances that index them: the data refuses a layer or
// an instance whose prototype is not there yet.
std::shared_ptr<engine::TerrainData> CopyTerrainData(const engine::TerrainData& from) {
    auto copy = std::make_shared<engine::TerrainData>();
    // The heights form a grid of this resolution, so the resolution is set first.
    copy->SetHeightmapResolution(from.heightmapResolution());
    copy->SetHeights(from.GetHeights());
    copy->SetSize(from.size());
    copy->SetDetailResolution(from.detailResolution(), from.detailResolutionPerPatch());
    copy->SetDetailPrototypes(from.detailPrototypes());
    // Layers match prototypes by index: 3 prototypes copy layers 0 to 2.
    for (int layer = 0; layer < static_cast<int>(from.detailPrototypes().size()); ++layer)
        copy->SetDetailLayer(layer, from.GetDetailLayer(layer));
    copy->SetTreePrototypes(from.treePrototypes());
    copy->SetTreeInstances(from.treeInstances());
    return copy;
}

}  // namespace

void TerrainCloner::Reflect(engine::TypeBuilder<TerrainCloner>& type) {
    type.Field("source", &TerrainCloner::source)
        .Field("position", &TerrainCloner::position)
        .Method("Clone", &TerrainCloner::Clone);
}
ENGINE_REFLECTION(TerrainCloner);

engine::Ref<engine::GameObject> TerrainCloner::Clone() {
    // The source is tested first, so its data is not asked for through a null reference.
    if (source == nullptr || source->terrainData() == nullptr) {
        engine::Debug::LogError("TerrainCloner: choose a source terrain with terrain data first", this);
        return nullptr;
    }
    const std::shared_ptr<engine::TerrainData> data = CopyTerrainData(*source->terrainData());
    // A source named "Hill" gives "Hill (Clone)".
    auto clone = engine::GameObject::Create(source->gameObject().name() + kCloneSuffix);
    // The terrain and its collider get the same data object, so the collision shape follows the
    // surface that is shown.
    clone->AddComponent<engine::Terrain>()->SetTerrainData(data);
    clone->AddComponent<engine::TerrainCollider>()->SetTerrainData(data);
    // Only the position is set; the source's rotation and scale are not carried over.
    clone->transform().SetPosition(position);
    engine::Debug::Log("TerrainCloner: the terrain was cloned");
    return clone;
}

}  // namespace brenloch

#pragma once

#include <memory>

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/terrain/TerrainData.h"

namespace engine {

// Shows its terrain data at its game object's position (the data's heightmap spans its size from there
// along +x and +z).
class Terrain final : public Behaviour {
public:
    ENGINE_REFLECTED(Terrain);

    const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { terrainData_ = std::move(data); }

private:
    std::shared_ptr<TerrainData> terrainData_;
};

}  // namespace engine

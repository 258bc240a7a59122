#pragma once

#include <memory>

#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/terrain/TerrainData.h"

namespace engine {

// Holds the terrain data its object collides with. Headless physics gives it no collision shape: bodies
// do not touch it.
class TerrainCollider final : public Behaviour {
public:
    ENGINE_REFLECTED(TerrainCollider);

    const std::shared_ptr<TerrainData>& terrainData() const { return terrainData_; }
    void SetTerrainData(std::shared_ptr<TerrainData> data) { terrainData_ = std::move(data); }

private:
    std::shared_ptr<TerrainData> terrainData_;
};

}  // namespace engine

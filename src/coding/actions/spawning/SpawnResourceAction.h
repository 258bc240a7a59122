#pragma once

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/spawning/PrefabSpawnAction.h"

namespace brenloch {

// Spawns a prefab of the resources folder.
class SpawnResourceAction : public PrefabSpawnAction {
public:
    ENGINE_REFLECTED(SpawnResourceAction);

protected:
    engine::Ref<engine::GameObject> LoadPrefab(const std::string& path) override;
    const char* missingError() const override { return "no resource prefab at "; }
};

}  // namespace brenloch

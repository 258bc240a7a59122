#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"
#include "src/coding/actions/spawning/PrefabSpawnAction.h"

namespace brenloch {

// Spawns a prefab of the content catalogue, loaded by its key within the frame and kept in a cache
// shared by all these actions until the engine resets.
class SpawnAddressableAction : public PrefabSpawnAction {
public:
    ENGINE_REFLECTED(SpawnAddressableAction);

    // The cached prefab of the key, else the one loaded now (the frame waits for it, a download
    // included); none when the catalogue has no prefab of the key or it cannot be loaded.
    static engine::Ref<engine::GameObject> LoadAddressablePrefab(const std::string& path);

protected:
    engine::Ref<engine::GameObject> LoadPrefab(const std::string& path) override {
        return LoadAddressablePrefab(path);
    }
    const char* missingError() const override { return "no addressable prefab at "; }
};

}  // namespace brenloch

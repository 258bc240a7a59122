/*
 * Loads and unloads a grid cell as an additive scene whose address is built from the cell's key. A
 * successful load leaves its handle in loadedScenes_, and the later unload needs that handle to
 * find the scene. Both routines report their outcome through the chunk's state.
 */
#include "src/foundation/streaming/AddressableChunkLoader.h"

#include "platform/content/Addressables.h"
#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/loading/services/SceneLoadingService.h"

namespace brenloch {

void AddressableChunkLoader::Reflect(engine::TypeBuilder<AddressableChunkLoader>& type) {
    type.Field("namePrefix", &AddressableChunkLoader::namePrefix)
        .Field("addressPrefix", &AddressableChunkLoader::addressPrefix);
}
ENGINE_REFLECTION(AddressableChunkLoader);

std::string AddressableChunkLoader::SceneNameOf(const ChunkKey& key) const {
    return namePrefix + "_" + std::to_string(key.x) + "_" + std::to_string(key.z);
}

std::string AddressableChunkLoader::AddressOf(const ChunkKey& key) const {
    // With the default prefixes, cell (3, 7) gives "Chunks/WorldChunk_3_7.scene".
    return addressPrefix + std::string(kAddressSeparator) + SceneNameOf(key) + std::string(kAddressSuffix);
}

engine::Coroutine AddressableChunkLoader::LoadChunk(StreamingChunk& chunk) {
    const std::string address = AddressOf(chunk.key);
    // A second additive load would bring in another copy of the scene and overwrite the handle of
    // the first.
    if (loadedScenes_.contains(chunk.key)) {
        chunk.state = ChunkState::Loaded;
        co_return;
    }
    const auto load = engine::Addressables::LoadSceneAsync(address, engine::LoadSceneMode::Additive, true,
                                                           SceneLoadingService::kLoadPriority);
    co_await load;
    if (load.Status() != engine::AsyncOperationStatus::Succeeded) {
        engine::Debug::LogError(std::string(kLoadFailedPrefix) + address, this);
        // The failed handle is released and not stored, so the map holds succeeded loads only.
        engine::Addressables::Release(load);
        chunk.state = ChunkState::Unloaded;
        co_return;
    }
    loadedScenes_[chunk.key] = load;
    chunk.state = ChunkState::Loaded;
}

engine::Coroutine AddressableChunkLoader::UnloadChunk(StreamingChunk& chunk) {
    const auto stored = loadedScenes_.find(chunk.key);
    if (stored != loadedScenes_.end()) {
        const auto unload = engine::Addressables::UnloadSceneAsync(stored->second, true);
        co_await unload;
        // Erases by key instead of through the iterator, which was taken before the routine was
        // suspended.
        loadedScenes_.erase(chunk.key);
    }
    chunk.state = ChunkState::Unloaded;
}

}  // namespace brenloch

#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/content/AsyncOperationHandle.h"
#include "platform/content/SceneInstance.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/streaming/ChunkLoaderBehaviour.h"

namespace brenloch {

// A cell's content is a scene of its own in the content system: loaded additively, and unloaded
// through the handle its load returned.
class AddressableChunkLoader : public ChunkLoaderBehaviour {
public:
    static constexpr std::string_view kDefaultNamePrefix = "WorldChunk";
    static constexpr std::string_view kDefaultAddressPrefix = "Chunks";
    static constexpr std::string_view kAddressSeparator = "/";
    static constexpr std::string_view kAddressSuffix = ".scene";
    static constexpr std::string_view kLoadFailedPrefix = "Chunk scene failed to load: ";

    ENGINE_REFLECTED(AddressableChunkLoader);

    engine::Coroutine LoadChunk(StreamingChunk& chunk) override;
    engine::Coroutine UnloadChunk(StreamingChunk& chunk) override;

    // "<namePrefix>_<x>_<z>".
    std::string SceneNameOf(const ChunkKey& key) const;
    // addressPrefix, the separator, the scene name and the suffix.
    std::string AddressOf(const ChunkKey& key) const;
    const std::map<ChunkKey, engine::AsyncOperationHandle<engine::SceneInstance>>& loadedScenes() const {
        return loadedScenes_;
    }

    std::string namePrefix{kDefaultNamePrefix};
    std::string addressPrefix{kDefaultAddressPrefix};

protected:
    void OnAllUnloaded() override { loadedScenes_.clear(); }

private:
    std::map<ChunkKey, engine::AsyncOperationHandle<engine::SceneInstance>> loadedScenes_;
};

}  // namespace brenloch

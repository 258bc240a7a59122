#pragma once

#include <string>

#include "platform/core/reflect/Reflected.h"
#include "src/foundation/streaming/ChunkLoaderBehaviour.h"

namespace brenloch {

// A cell's content is an object hierarchy already in the scene, named after the cell. Loading
// activates it a batch of objects at a time; unloading deactivates its root.
class SceneObjectChunkLoader : public ChunkLoaderBehaviour {
public:
    // The name of cell (x, z)'s object.
    static std::string CellObjectName(const ChunkKey& key);

    ENGINE_REFLECTED(SceneObjectChunkLoader);

    engine::Coroutine LoadChunk(StreamingChunk& chunk) override;
    engine::Coroutine UnloadChunk(StreamingChunk& chunk) override;

    int batchSize = 10;
    // Seconds of game time between batches (0: one frame). While the streamer's first load holds the
    // game with time stopped, the delay runs on real time instead, so the first load can finish.
    float batchDelay = 0.0f;
    // Where the cell objects are looked up; the active objects of the scenes when not set.
    engine::Ref<engine::Transform> root;

private:
    engine::Ref<engine::GameObject> FindCellObject(const ChunkKey& key) const;
    engine::Coroutine PauseBetweenBatches() const;
};

}  // namespace brenloch

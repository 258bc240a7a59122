/*
 * Marks a chunk loaded or unloaded without creating content; each coroutine sets the state first
 * and then yields one frame.
 */
#include "src/foundation/streaming/NullChunkLoader.h"

#include <string>

#include "platform/core/app/Debug.h"
#include "platform/core/async/NextFrame.h"

namespace brenloch {

engine::Coroutine NullChunkLoader::LoadChunk(StreamingChunk& chunk) {
    engine::Debug::LogWarning(std::string(kNothingLoadedWarning) + chunk.key.Text(), this);
    chunk.state = ChunkState::Loaded;
    co_await engine::NextFrame{};
}

engine::Coroutine NullChunkLoader::UnloadChunk(StreamingChunk& chunk) {
    // Drops the references the chunk still holds, so nothing stale is left for a later load.
    chunk.root = nullptr;
    chunk.objects.clear();
    chunk.state = ChunkState::Unloaded;
    co_await engine::NextFrame{};
}

}  // namespace brenloch

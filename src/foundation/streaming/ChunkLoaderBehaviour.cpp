/*
 * Awaits each unload before starting the next, then calls OnAllUnloaded, which also happens for an
 * empty list.
 */
#include "src/foundation/streaming/ChunkLoaderBehaviour.h"

namespace brenloch {

engine::Coroutine ChunkLoaderBehaviour::UnloadAll(std::vector<StreamingChunk*> chunks) {
    for (StreamingChunk* chunk : chunks)
        co_await UnloadChunk(*chunk);
    OnAllUnloaded();
}

void ChunkLoaderBehaviour::OnDisable() {
    StopAllCoroutines();
}

}  // namespace brenloch

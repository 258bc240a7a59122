/*
 * Unloads chunks one at a time in list order, waiting for each to finish, then calls
 * OnAllUnloaded; disabling the behaviour stops its coroutines.
 */
#include "foundation/ChunkLoaderBehaviour.h"

#include "platform/core/WaitWhile.h"

namespace brenloch {

engine::Coroutine ChunkLoaderBehaviour::UnloadAll(std::vector<StreamingChunk*> chunks) {
    for (StreamingChunk* chunk : chunks) {
        const engine::CoroutineHandle unload = StartCoroutine(UnloadChunk(*chunk));
        co_await engine::WaitWhile([unload] { return unload.running(); });
    }
    OnAllUnloaded();
}

void ChunkLoaderBehaviour::OnDisable() {
    StopAllCoroutines();
}

}  // namespace brenloch

/*
 * Switches cell hierarchies that already sit in the scene on and off. A load finds the cell's
 * root, lists its hierarchy in the chunk, then activates the listed objects with a pause after
 * each full batch. An unload deactivates only the root and empties the list, which a load still in
 * progress reads again after each pause.
 */
#include "src/foundation/streaming/SceneObjectChunkLoader.h"

#include <algorithm>

#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/async/WaitForSecondsRealtime.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/streaming/ChunkStreamer.h"

namespace brenloch {

namespace {

void CollectHierarchy(const engine::GameObject& top, std::vector<engine::Ref<engine::GameObject>>& objects) {
    // Passing true takes in inactive objects as well, which are the ones a load has to switch on.
    for (const auto& transform : top.GetComponentsInChildren<engine::Transform>(true))
        objects.emplace_back(&transform->gameObject());
}

bool GameIsHeldForFirstLoad() {
    const engine::Ref<ChunkStreamer> streamer = ChunkStreamer::Instance();
    return streamer != nullptr && streamer->holdingGame();
}

}  // namespace

std::string SceneObjectChunkLoader::CellObjectName(const ChunkKey& key) {
    return "Chunk_" + std::to_string(key.x) + "_" + std::to_string(key.z);
}

void SceneObjectChunkLoader::Reflect(engine::TypeBuilder<SceneObjectChunkLoader>& type) {
    type.Field("batchSize", &SceneObjectChunkLoader::batchSize)
        .Field("batchDelay", &SceneObjectChunkLoader::batchDelay)
        .Field("root", &SceneObjectChunkLoader::root);
}
ENGINE_REFLECTION(SceneObjectChunkLoader);

engine::Coroutine SceneObjectChunkLoader::LoadChunk(StreamingChunk& chunk) {
    // UnloadChunk keeps the root, so a reload needs no lookup; a search over active objects would
    // miss the root it deactivated.
    if (chunk.root == nullptr)
        chunk.root = FindCellObject(chunk.key);
    // A cell with no object in the scene counts as loaded at once, without waiting a frame.
    if (chunk.root == nullptr) {
        chunk.state = ChunkState::Loaded;
        co_return;
    }
    if (chunk.objects.empty())
        CollectHierarchy(*chunk.root, chunk.objects);
    chunk.root->SetActive(true);

    // At least 1, because the counter is compared after its increment and a batch of 0 would never
    // match, so no pause would come.
    const int batch = std::max(1, batchSize);
    int activated = 0;
    // By index: an unload meanwhile may empty the list.
    for (std::size_t i = 0; i < chunk.objects.size(); ++i) {
        const engine::Ref<engine::GameObject> object = chunk.objects[i];
        if (object == nullptr)
            continue;
        object->SetActive(true);
        // With 25 objects and a batch of 10, pauses follow the 10th and the 20th; the last 5 end
        // the loop without one.
        if (++activated == batch) {
            activated = 0;
            co_await PauseBetweenBatches();
        }
    }
    chunk.state = ChunkState::Loaded;
}

engine::Coroutine SceneObjectChunkLoader::UnloadChunk(StreamingChunk& chunk) {
    if (chunk.root != nullptr)
        chunk.root->SetActive(false);
    chunk.objects.clear();
    chunk.state = ChunkState::Unloaded;
    co_await engine::NextFrame{};
}

engine::Ref<engine::GameObject> SceneObjectChunkLoader::FindCellObject(const ChunkKey& key) const {
    const std::string name = CellObjectName(key);
    if (root == nullptr)
        return engine::GameObject::Find(name);
    engine::Transform* found = root->Find(name);
    return found != nullptr ? engine::Ref<engine::GameObject>(&found->gameObject()) : nullptr;
}

// Picks the clock anew at each pause, so batches go back to game time once the hold ends.
engine::Coroutine SceneObjectChunkLoader::PauseBetweenBatches() const {
    if (batchDelay <= 0.0f)
        co_await engine::NextFrame{};
    else if (GameIsHeldForFirstLoad())
        co_await engine::WaitForSecondsRealtime{batchDelay};
    else
        co_await engine::WaitForSeconds{batchDelay};
}

}  // namespace brenloch

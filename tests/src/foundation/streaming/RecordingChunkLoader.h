#pragma once

#include <set>
#include <vector>

#include "src/foundation/streaming/ChunkLoaderBehaviour.h"

namespace brenloch::test::chunk_scene {

// A chunk loader that finishes at once, records every call, and fails the first load of the cells in
// failOnce (it sets them back to Unloaded, as a real loader does when content is missing).
class RecordingChunkLoader : public brenloch::ChunkLoaderBehaviour {
public:
    engine::Coroutine LoadChunk(brenloch::StreamingChunk& chunk) override {
        loads.push_back(chunk.key);
        chunk.state =
            failOnce.erase(chunk.key) > 0 ? brenloch::ChunkState::Unloaded : brenloch::ChunkState::Loaded;
        co_return;
    }
    engine::Coroutine UnloadChunk(brenloch::StreamingChunk& chunk) override {
        unloads.push_back(chunk.key);
        chunk.state = brenloch::ChunkState::Unloaded;
        co_return;
    }

    int LoadsOf(const brenloch::ChunkKey& key) const {
        int count = 0;
        for (const auto& loaded : loads)
            count += loaded == key ? 1 : 0;
        return count;
    }

    std::vector<brenloch::ChunkKey> loads;
    std::vector<brenloch::ChunkKey> unloads;
    std::set<brenloch::ChunkKey> failOnce;
};

}  // namespace brenloch::test::chunk_scene

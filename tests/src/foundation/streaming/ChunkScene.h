#pragma once

#include <functional>
#include <set>

#include "platform/core/object/GameObject.h"
#include "src/foundation/streaming/ChunkStreamer.h"

namespace brenloch::test::chunk_scene {

// A streamer on a new object that first gets the loader L (none for void); configure runs before the
// streamer wakes, as scene data would be applied.
template <class L = void>
engine::Ref<brenloch::ChunkStreamer> MakeStreamer(
    const std::function<void(brenloch::ChunkStreamer&)>& configure) {
    auto object = engine::GameObject::Create("World");
    object->SetActive(false);
    if constexpr (!std::is_void_v<L>)
        object->AddComponent<L>();
    auto streamer = object->AddComponent<brenloch::ChunkStreamer>();
    configure(*streamer);
    object->SetActive(true);
    return streamer;
}

inline std::set<brenloch::ChunkKey> LoadedCells(const brenloch::ChunkStreamer& streamer) {
    std::set<brenloch::ChunkKey> loaded;
    for (const auto& [key, chunk] : streamer.Chunks()) {
        if (chunk.state == brenloch::ChunkState::Loaded)
            loaded.insert(key);
    }
    return loaded;
}

}  // namespace brenloch::test::chunk_scene

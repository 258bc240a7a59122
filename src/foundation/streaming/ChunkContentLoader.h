#pragma once

#include <vector>

#include "platform/core/async/Coroutine.h"
#include "src/foundation/streaming/StreamingChunk.h"

namespace brenloch {

// Makes one world cell's content present or absent. Each operation is a routine the caller runs to
// its end; a load that fails sets the chunk back to Unloaded.
class ChunkContentLoader {
public:
    virtual ~ChunkContentLoader() = default;

    virtual engine::Coroutine LoadChunk(StreamingChunk& chunk) = 0;
    virtual engine::Coroutine UnloadChunk(StreamingChunk& chunk) = 0;
    // Unloads the chunks one after another, in order.
    virtual engine::Coroutine UnloadAll(std::vector<StreamingChunk*> chunks) = 0;
};

}  // namespace brenloch

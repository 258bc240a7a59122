#pragma once

#include <string_view>

#include "src/foundation/streaming/ChunkLoaderBehaviour.h"

namespace brenloch {

// Loads nothing: it warns and reports the cell as loaded. Stands in where a level has no cell content.
class NullChunkLoader : public ChunkLoaderBehaviour {
public:
    static constexpr std::string_view kNothingLoadedWarning = "NullChunkLoader loads no content for chunk ";

    engine::Coroutine LoadChunk(StreamingChunk& chunk) override;
    engine::Coroutine UnloadChunk(StreamingChunk& chunk) override;
};

}  // namespace brenloch

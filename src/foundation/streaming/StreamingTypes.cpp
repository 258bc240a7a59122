/*
 * Registers the chunk streamer and three chunk loaders under fixed names.
 */
#include "src/foundation/streaming/StreamingTypes.h"

#include "platform/core/reflect/TypeRegistry.h"
#include "src/foundation/streaming/AddressableChunkLoader.h"
#include "src/foundation/streaming/ChunkStreamer.h"
#include "src/foundation/streaming/NullChunkLoader.h"
#include "src/foundation/streaming/SceneObjectChunkLoader.h"

namespace brenloch {

void RegisterStreamingTypes() {
    // These strings have to match the names stored in scenes and prefabs; renaming one here cuts
    // off the data that uses it.
    engine::RegisterType<ChunkStreamer>("ChunkStreamer");
    engine::RegisterType<SceneObjectChunkLoader>("SceneObjectChunkLoader");
    engine::RegisterType<AddressableChunkLoader>("AddressableChunkLoader");
    engine::RegisterType<NullChunkLoader>("NullChunkLoader");
}

}  // namespace brenloch

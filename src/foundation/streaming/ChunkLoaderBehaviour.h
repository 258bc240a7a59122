#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "src/foundation/streaming/ChunkContentLoader.h"

namespace brenloch {

// Base of the chunk loaders that are components: unloading a list runs the unloads one after another
// inside the caller's routine, and disabling the loader stops its coroutines.
class ChunkLoaderBehaviour : public engine::MonoBehaviour, public ChunkContentLoader {
public:
    engine::Coroutine UnloadAll(std::vector<StreamingChunk*> chunks) override;
    void OnDisable() override;

protected:
    // Called once every chunk of an UnloadAll is unloaded.
    virtual void OnAllUnloaded() {}
};

}  // namespace brenloch

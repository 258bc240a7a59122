#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "src/foundation/streaming/ChunkKey.h"
#include "src/foundation/streaming/ChunkState.h"

namespace engine {
class Camera;
}

namespace brenloch {

// One cell of the streamed world: where it is, its state, and the objects the scene-object loader
// found for it.
struct StreamingChunk {
    ChunkKey key;
    engine::Vector3 centre;
    engine::Vector3 halfSize;
    ChunkState state = ChunkState::Unloaded;
    engine::Ref<engine::GameObject> root;
    std::vector<engine::Ref<engine::GameObject>> objects;

    float DistanceTo(const engine::Vector3& point) const;
    // Whether the cell's box meets the camera's view volume.
    bool IsVisible(const engine::Camera& camera) const;
};

}  // namespace brenloch

#pragma once

namespace engine {

// The lighting technique a camera draws with, with the engine's numbers.
enum class RenderingPath : int {
    UsePlayerSettings = -1,
    VertexLit = 0,
    Forward = 1,
    DeferredLighting = 2,
    DeferredShading = 3,
};

}  // namespace engine

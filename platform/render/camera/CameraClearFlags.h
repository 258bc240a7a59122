#pragma once

namespace engine {

// What a camera fills its view with before drawing, with the engine's numbers.
enum class CameraClearFlags : int { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

}  // namespace engine

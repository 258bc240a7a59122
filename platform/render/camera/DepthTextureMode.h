#pragma once

namespace engine {

// The textures a camera renders besides its image, for shaders to read; a bit set.
enum class DepthTextureMode : int { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };

}  // namespace engine

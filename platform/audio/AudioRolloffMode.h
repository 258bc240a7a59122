#pragma once

namespace engine {

// How a 3D source's volume falls off with distance, with the engine's numeric values.
enum class AudioRolloffMode { Logarithmic = 0, Linear = 1, Custom = 2 };

}  // namespace engine

#pragma once

namespace engine {

// Which shadows the quality settings let lights cast, with the engine's numeric values.
enum class ShadowQuality { Disable = 0, HardOnly = 1, All = 2 };

}  // namespace engine

/*
 * Names the stages of a load, with fixed numeric values.
 */
#pragma once

#include <cstdint>

namespace brenloch {

enum class LoadPhase : std::int32_t { Preparing = 0, Downloading = 1, Loading = 2 };

}  // namespace brenloch

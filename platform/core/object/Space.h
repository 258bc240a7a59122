#pragma once

namespace engine {

// The frame a Transform operation works in.
enum class Space { World, Self };

}  // namespace engine

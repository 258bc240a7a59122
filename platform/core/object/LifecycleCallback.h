#pragma once

namespace engine {

// The per-frame messages a behaviour type can override; each has its own dispatch list.
enum class LifecycleCallback : unsigned { Update = 1u, FixedUpdate = 2u, LateUpdate = 4u };

}  // namespace engine

#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace engine {
class GameObject;
}

namespace brenloch {

// How long a produced or thrown item flies to where it lands.
inline constexpr float kItemFlightSeconds = 0.3f;

// Flies the item to the point in kItemFlightSeconds, linearly. An item with a navigation agent has the
// agent off while it flies, so the crowd does not hold it to the mesh, and on again when it lands.
engine::Tween ThrowItem(engine::GameObject& item, const engine::Vector3& point);

// A point around the anchor within the radius, on the anchor's height.
engine::Vector3 ScatterAround(const engine::Vector3& anchor, float radius);

}  // namespace brenloch

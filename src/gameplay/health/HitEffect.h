#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

// How long a spawned hit effect lives.
inline constexpr float kHitEffectSeconds = 1.0f;

// Spawns the effect at the point's position, unturned, and removes it after kHitEffectSeconds; nothing
// unless both exist.
void SpawnHitEffect(const engine::Ref<engine::GameObject>& effect,
                    const engine::Ref<engine::Transform>& point);

// Whether the object's tag is one of the texts.
bool HasAnyTag(const engine::GameObject& object, const std::vector<std::string>& tags);

}  // namespace brenloch

/*
 * Helpers for components that deal damage: one spawns a short-lived effect, the other compares an
 * object with a list of tags.
 */
#include "src/gameplay/health/HitEffect.h"

#include <algorithm>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"

namespace brenloch {

void SpawnHitEffect(const engine::Ref<engine::GameObject>& effect,
                    const engine::Ref<engine::Transform>& point) {
    if (effect == nullptr || point == nullptr)
        return;
    auto spawned = engine::Object::Instantiate(*effect, point->position(), engine::Quaternion::identity());
    // The removal is scheduled right at the spawn, so the caller has no handle to keep or clean
    // up.
    engine::Object::Destroy(spawned, kHitEffectSeconds);
}

// An empty list matches no object, because any_of over an empty range is false.
bool HasAnyTag(const engine::GameObject& object, const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(),
                       [&](const std::string& tag) { return object.CompareTag(tag); });
}

}  // namespace brenloch

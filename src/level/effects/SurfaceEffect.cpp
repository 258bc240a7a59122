/*
 * Lays a copy of a prefab on a surface and plays a sound there. Place works out the position and
 * rotation, then asks FindIdle for an inactive copy and adds a new one to the pool only when there
 * is none.
 */
#include "src/level/effects/SurfaceEffect.h"

#include <algorithm>

#include "platform/core/app/Debug.h"
#include "platform/core/object/Object.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/level/effects/SurfaceRotation.h"

namespace brenloch {
namespace {

// Lifts the effect off the surface so it does not flicker inside it.
constexpr float kLift = 0.01f;

}  // namespace

void SurfaceEffect::Place(engine::Vector3 point, const engine::Vector3& normal,
                          const engine::Transform& reference) {
    if (prefab == nullptr) {
        engine::Debug::LogError("surface effect '" + sound + "' has no prefab to place");
        return;
    }
    // The point is the method's own copy, so the caller's hit point stays unlifted for the next
    // effect.
    point.y += kLift;
    const engine::Quaternion rotation = SurfaceAlignedRotation(reference.forward(), normal);
    if (engine::GameObject* idle = FindIdle()) {
        idle->SetActive(true);
        idle->transform().SetPositionAndRotation(point, rotation);
    } else {
        // The new copy joins the pool at once, so it can be reused as soon as it goes inactive.
        pool.push_back(engine::Object::Instantiate(*prefab, point, rotation));
    }
    PlaySoundAt(sound, point);
}

engine::GameObject* SurfaceEffect::FindIdle() {
    // A copy destroyed elsewhere leaves a null reference behind; these have to go first, because
    // the search below dereferences every copy.
    std::erase_if(pool, [](const engine::Ref<engine::GameObject>& copy) { return copy == nullptr; });
    const auto idle = std::find_if(pool.begin(), pool.end(), [](const engine::Ref<engine::GameObject>& copy) {
        return !copy->activeInHierarchy();
    });
    return idle == pool.end() ? nullptr : idle->get();
}

void SurfaceEffect::Reflect(engine::TypeBuilder<SurfaceEffect>& type) {
    type.Field("sound", &SurfaceEffect::sound).Field("prefab", &SurfaceEffect::prefab);
}
ENGINE_REFLECTION(SurfaceEffect);

}  // namespace brenloch

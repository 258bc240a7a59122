/*
 * Makes a scaled copy of a particle effect, with a sound, where a solid collider enters the
 * trigger.
 */
#include "src/gameplay/gadgets/WaterSplash.h"

#include <algorithm>

#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/particles/ParticleSystem.h"
#include "src/foundation/audio/SoundPlayback.h"

namespace brenloch {

void WaterSplash::Reflect(engine::TypeBuilder<WaterSplash>& type) {
    type.Field("splash", &WaterSplash::splash).Field("sizeFactor", &WaterSplash::sizeFactor);
}
ENGINE_REFLECTION(WaterSplash);

void WaterSplash::OnTriggerEnter(engine::Collider& other) {
    if (other.isTrigger() || splash == nullptr)
        return;
    const engine::Bounds bounds = other.bounds();
    // The larger side sets one scale for all axes: a body 2 by 0.5 with a size factor of 1.5 gives
    // a scale of 3.
    const float size = std::max(bounds.size().x, bounds.size().z);
    const engine::Vector3 at{bounds.center.x, transform().position().y, bounds.center.z};
    const engine::Ref<engine::GameObject> made =
        Instantiate(splash->gameObject(), at, engine::Quaternion::identity());
    made->transform().SetLocalScale(engine::Vector3::one() * (size * sizeFactor));
    PlaySoundAt(kSplashSound, other.transform().position());
    const auto& main = splash->main;
    // A particle emitted at the very end of the duration still lives for its start lifetime, so
    // the two are added.
    Destroy(made, main.duration + main.startLifetime);
}

}  // namespace brenloch

/*
 * Tests a box for healths and damages each one once per enabling. OnEnable resets the hit list and
 * the clock and may test at once; Update repeats the test while continuous or inside the time
 * window. HitTest gathers colliders, TryHit decides on each health, and ReactToHit runs once per
 * successful test. The flag done_ stops both entry points; Rearm clears only that flag, so the hit
 * list and clock carry on until the next enabling.
 */
#include "src/gameplay/health/TimedHitVolume.h"

#include <algorithm>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/gameplay/health/HitEffect.h"
#include "src/level/health/Health.h"

namespace brenloch {

void TimedHitVolume::Awake() {
    windowEnd = std::max(windowEnd, windowStart);
}

void TimedHitVolume::OnEnable() {
    if (done_)
        return;
    hit_.clear();
    startTime_ = engine::Time::time();
    // Window mode with a start above 0 leaves the first test to Update, as does continuous. A
    // window starting at 0 is tested here too, and hit_ keeps the following Update from damaging
    // the same health again.
    const bool waitsForWindow = mode == kWindowMode && windowStart > 0.0f;
    if (!continuous && !waitsForWindow && HitTest())
        ReactToHit();
}

void TimedHitVolume::Update() {
    if (done_)
        return;
    if ((continuous || IsInWindow()) && HitTest())
        ReactToHit();
}

bool TimedHitVolume::IsInWindow() const {
    const float elapsed = Elapsed();
    // Both ends count: with a window from 0.2 to 0.5, elapsed times of 0.2 and 0.5 are inside. A
    // window of no length therefore matches only a frame that falls exactly on it.
    return mode == kWindowMode && windowStart <= elapsed && elapsed <= windowEnd;
}

float TimedHitVolume::Elapsed() const {
    return engine::Time::time() - startTime_;
}

bool TimedHitVolume::HitTest() {
    if (origin == nullptr)
        origin = &transform();
    engine::Vector3 forward = origin->forward();
    // Dropping the height keeps the box upright when the origin looks up or down. If it looks
    // straight up or down nothing is left to normalize, so world forward is used.
    forward.y = 0.0f;
    forward = forward.sqrMagnitude() < 1e-4f ? engine::Vector3::forward() : forward.normalized();
    // Half the depth ahead puts the near face at the origin. With size (2, 1, 2) at zero facing
    // +z, the centre is (0, 0, 1) and the box spans z from 0 to 2; in height it stays centred on
    // the origin.
    const engine::Vector3 centre = origin->position() + forward * (size.z * 0.5f);

    // Brings transforms moved since the last physics step into the physics scene, so the query
    // sees current positions.
    engine::Physics::SyncTransforms();
    const int found = engine::Physics::OverlapBoxNonAlloc(centre, size * 0.5f, colliders_,
                                                          engine::Quaternion::LookRotation(forward), mask,
                                                          engine::QueryTriggerInteraction::Collide);
    bool hitAny = false;
    // Only the first found entries belong to this query; later slots can still hold colliders from
    // an earlier one.
    for (int index = 0; index < found; ++index) {
        const auto& collider = colliders_[static_cast<std::size_t>(index)];
        // TryHit stands left of the || on purpose: the other way round, the first hit would
        // short-circuit the call and spare the remaining healths.
        if (collider != nullptr && HasAnyTag(collider->gameObject(), tags))
            hitAny = TryHit(collider->GetComponentInParent<Health>()) || hitAny;
    }
    return hitAny;
}

bool TimedHitVolume::TryHit(const engine::Ref<Health>& health) {
    if (health == nullptr || std::find(hit_.begin(), hit_.end(), health) != hit_.end())
        return false;
    if (owner != nullptr && health->transform().IsChildOf(*owner))
        return false;
    // Recorded before the damage, so another collider of the same health is refused, in this test
    // or a later one.
    hit_.push_back(health);
    health->TakeDamage(damage, &transform());
    return true;
}

void TimedHitVolume::ReactToHit() {
    SpawnHitEffect(hitEffect, effectPoint);
    if (!hitSound.empty())
        PlaySoundAt(hitSound, transform().position());
    if (destroyOnHit)
        engine::Object::Destroy(gameObject());
    // Ends testing after this hit, and enabling the object again does not undo it; only Rearm
    // does.
    if (once)
        done_ = true;
}

void TimedHitVolume::Reflect(engine::TypeBuilder<TimedHitVolume>& type) {
    type.Field("tags", &TimedHitVolume::tags)
        .Field("mask", &TimedHitVolume::mask)
        .Field("damage", &TimedHitVolume::damage)
        .Field("origin", &TimedHitVolume::origin)
        .Field("size", &TimedHitVolume::size)
        .Field("hitEffect", &TimedHitVolume::hitEffect)
        .Field("effectPoint", &TimedHitVolume::effectPoint)
        .Field("destroyOnHit", &TimedHitVolume::destroyOnHit)
        .Field("once", &TimedHitVolume::once)
        .Field("hitSound", &TimedHitVolume::hitSound)
        .Field("owner", &TimedHitVolume::owner)
        .Field("mode", &TimedHitVolume::mode)
        .Field("windowStart", &TimedHitVolume::windowStart)
        .Field("windowEnd", &TimedHitVolume::windowEnd)
        .Field("continuous", &TimedHitVolume::continuous)
        .Method("Stop", &TimedHitVolume::Stop)
        .Method("Rearm", &TimedHitVolume::Rearm);
}
ENGINE_REFLECTION(TimedHitVolume);

}  // namespace brenloch

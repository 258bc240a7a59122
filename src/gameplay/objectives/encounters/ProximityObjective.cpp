/*
 * Works through a shrinking list of props. Begin watches their healths, and each death removes its
 * prop from trackedProps; how many remain decides what follows. One left gets the final jump
 * settings, none left sets off the burst and, after a delay, completes the step. The watches are
 * dropped on Finish and on destruction, and also at the start of Begin, so beginning again does
 * not subscribe twice.
 */
#include "src/gameplay/objectives/encounters/ProximityObjective.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "platform/animation/Animator.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/physics/layers/LayerMaskCodec.h"
#include "platform/tween/Tweens.h"
#include "src/gameplay/props/BreakableProp.h"
#include "src/level/health/Health.h"

namespace brenloch {

void ProximityObjective::Reflect(engine::TypeBuilder<ProximityObjective>& type) {
    type.Inherits<Objective>()
        .Field("trackedProps", &ProximityObjective::trackedProps)
        .Field("animators", &ProximityObjective::animators)
        .Field("finalTarget", &ProximityObjective::finalTarget)
        .Field("centre", &ProximityObjective::centre)
        .Field("burstCollider", &ProximityObjective::burstCollider)
        .Field("burstBehaviour", &ProximityObjective::burstBehaviour)
        .Field("damageTags", &ProximityObjective::damageTags)
        .Field("layerMask", &ProximityObjective::layerMask)
        .Field("radius", &ProximityObjective::radius)
        .Field("damage", &ProximityObjective::damage);
}
ENGINE_REFLECTION(ProximityObjective);

void ProximityObjective::OnDestroy() {
    UnwatchAll();
}

void ProximityObjective::Begin() {
    Objective::Begin();
    UnwatchAll();
    for (const engine::Ref<BreakableProp>& prop : trackedProps) {
        if (prop != nullptr && prop->health != nullptr)
            watches_.push_back(
                {prop->health, prop->health->Died.Add(*this, [this](Health& dead) { OnPropDied(dead); })});
    }
    PlayOnAnimators(kBeginState);
}

void ProximityObjective::Finish(bool notify) {
    Objective::Finish(notify);
    UnwatchAll();
    PlayOnAnimators(kFinishState);
}

void ProximityObjective::OnPropDied(Health& dead) {
    // Props that have become null are removed along with the dead one, so they do not hold up the
    // end: of three props with one already null, a single death leaves one.
    std::erase_if(trackedProps, [&dead](const engine::Ref<BreakableProp>& prop) {
        return prop == nullptr || prop->health == &dead;
    });
    const auto watch =
        std::ranges::find_if(watches_, [&dead](const Watch& entry) { return entry.health == &dead; });
    if (watch != watches_.end()) {
        // Removing the handler keeps a second death of the same health from running this again.
        dead.Died.Remove(watch->handler);
        watches_.erase(watch);
    }
    // With three props, the first death leaves two and changes nothing more, the second aims the
    // last prop, and the third bursts. A list that starts with a single prop goes straight from
    // one to none, so that prop keeps its own jump settings.
    if (trackedProps.size() == 1) {
        AimLastProp();
        return;
    }
    if (!trackedProps.empty())
        return;
    Burst();
    // The callback uses a plain this pointer, so the call is bound to this objective and linked to
    // its game object.
    engine::Tweens::DelayedCall(kCompleteDelaySeconds, {*this, [this] { CompleteStep(); }})
        .SetLink(gameObject());
}

void ProximityObjective::AimLastProp() {
    if (finalTarget == nullptr)
        return;
    // The front entry cannot be null here, as OnPropDied has just removed the null ones. The
    // values are set while this prop is still waiting for its own death.
    BreakableProp& last = *trackedProps.front();
    last.jumpTarget = finalTarget->transform().position();
    last.jumpDuration = kFinalJumpSeconds;
    last.jumpPower = kFinalJumpPower;
}

void ProximityObjective::Burst() {
    // The centre gives both the query position and the damage source, so without it there is no
    // burst at all, and the collider and behaviour stay as they are.
    if (centre == nullptr)
        return;
    if (burstCollider != nullptr)
        burstCollider->SetEnabled(true);
    if (burstBehaviour != nullptr)
        burstBehaviour->SetEnabled(true);
    // Brings the physics scene up to date with transforms changed since the last step, so the
    // query sees current positions.
    engine::Physics::SyncTransforms();
    std::array<engine::Ref<engine::Collider>, kBurstCapacity> hits;
    // At most kBurstCapacity colliders are returned; further ones in the sphere go unhurt.
    // Triggers are included.
    const int count = engine::Physics::OverlapSphereNonAlloc(centre->position(), radius, hits, layerMask,
                                                             engine::QueryTriggerInteraction::Collide);
    std::unordered_set<const Health*> damaged;
    for (int i = 0; i < count; ++i) {
        const engine::Ref<engine::Collider>& hit = hits[static_cast<std::size_t>(i)];
        if (hit == nullptr || !CarriesDamageTag(*hit))
            continue;
        const engine::Ref<Health> health = hit->GetComponent<Health>();
        // insert reports false for a health already in the set, so one reached through three
        // colliders is damaged once.
        if (health == nullptr || !damaged.insert(health.get()).second)
            continue;
        health->TakeDamage(damage, centre);
    }
}

bool ProximityObjective::CarriesDamageTag(const engine::Collider& hit) const {
    // With no tags listed this is false for every collider, and the burst damages nothing.
    return std::ranges::any_of(damageTags, [&hit](const std::string& tag) { return hit.CompareTag(tag); });
}

void ProximityObjective::PlayOnAnimators(const char* state) {
    for (const engine::Ref<engine::Animator>& animator : animators) {
        if (animator != nullptr)
            animator->Play(state);
    }
}

void ProximityObjective::UnwatchAll() {
    for (const Watch& watch : watches_) {
        // The health may have been destroyed since it was watched, and then there is no event left
        // to remove the handler from.
        if (watch.health != nullptr)
            watch.health->Died.Remove(watch.handler);
    }
    // Emptying the list makes a repeated call do nothing, which matters because destruction can
    // follow Finish.
    watches_.clear();
}

}  // namespace brenloch

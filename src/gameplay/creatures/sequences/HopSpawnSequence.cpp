/*
 * Drives a boss through rounds of hopping and item throwing, using a coroutine for the timing and
 * health events for the reactions. Hop makes the boss invulnerable, moves it from point to point
 * and lets each finished move call Throw, which records the item and watches its death. OnItemDied
 * keeps the item list and the alive count in step, and when the count runs out it sends the boss
 * to its final destination, where it becomes vulnerable again. Damage taken once ready_ is set
 * then starts a new round or hands over.
 */
#include "src/gameplay/creatures/sequences/HopSpawnSequence.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/app/Debug.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/ItemFlight.h"
#include "src/gameplay/creatures/parts/ScatterPoint.h"
#include "src/gameplay/props/BreakableProp.h"
#include "src/gameplay/utilities/data/RandomPick.h"
#include "src/level/health/Health.h"

namespace brenloch {

void HopSpawnSequence::Reflect(engine::TypeBuilder<HopSpawnSequence>& type) {
    type.Inherits<ChainedSequence>()
        .Field("itemPrefabs", &HopSpawnSequence::itemPrefabs)
        .Field("spawnPoint", &HopSpawnSequence::spawnPoint)
        .Field("anchors", &HopSpawnSequence::anchors)
        .Field("restPoint", &HopSpawnSequence::restPoint)
        .Field("finalDestination", &HopSpawnSequence::finalDestination)
        .Field("lastItemReturns", &HopSpawnSequence::lastItemReturns)
        .Field("scatterRadius", &HopSpawnSequence::scatterRadius)
        .Field("hopCount", &HopSpawnSequence::hopCount)
        .Field("hopSpeed", &HopSpawnSequence::hopSpeed)
        .Field("finalSpeed", &HopSpawnSequence::finalSpeed)
        .Field("clearedState", &HopSpawnSequence::clearedState)
        .Field("clearedEvent", &HopSpawnSequence::clearedEvent)
        .Field("startedEvent", &HopSpawnSequence::startedEvent);
}
ENGINE_REFLECTION(HopSpawnSequence);

void HopSpawnSequence::Awake() {
    // Taken once, before the hops move the boss, so that every later hop point is measured against
    // the same height instead of drifting.
    baseHeight_ = transform().position().y;
    HasRequiredReference(health, *this, "health");
}

// Subscribed while enabled, so a boss disabled and enabled again still reacts to its damage.
void HopSpawnSequence::OnEnable() {
    if (health == nullptr)
        return;
    // Keeps hold of the exact Health subscribed to, so OnDisable removes the handler from that one
    // even if the health field has been changed since.
    damageSource_ = health;
    damageHandler_ = damageSource_->Damaged.Add(*this, [this](float amount) { OnDamaged(amount); });
}

void HopSpawnSequence::OnDisable() {
    if (damageSource_ != nullptr)
        damageSource_->Damaged.Remove(damageHandler_);
    damageSource_ = nullptr;
    StopAllCoroutines();
}

void HopSpawnSequence::OnDestroy() {
    // Item watches last until destruction, not just until disabling, so items broken while the
    // boss is disabled are still counted. A watched Health may itself be gone by now, hence the
    // null check.
    for (const ItemWatch& watch : itemWatches_) {
        if (watch.health != nullptr)
            watch.health->Died.Remove(watch.handler);
    }
    itemWatches_.clear();
}

void HopSpawnSequence::OnEnter() {
    StartCoroutine(Hop());
}

void HopSpawnSequence::Tick() {
    TurnTowardPlayer(engine::Time::deltaTime() * kTurnRate, true);
}

// The active state is tested again after the waits, because the sequence can be left while the
// coroutine is suspended and must not move the boss after that.
engine::Coroutine HopSpawnSequence::Hop() {
    if (!isActive())
        co_return;
    engine::TransformTweens::Kill(transform());
    health->SetInvulnerable(true);
    startedEvent.Invoke();
    co_await engine::WaitForSeconds{kStartPauseSeconds};
    if (!isActive())
        co_return;
    // Brings the boss back to its base height before the first hop, and the wait below lasts
    // exactly as long as this tween.
    engine::TransformTweens::MoveY(transform(), baseHeight_, kSettleSeconds);
    co_await engine::WaitForSeconds{kSettleSeconds};
    for (int hop = 0; hop < hopCount; ++hop) {
        if (!isActive())
            co_return;
        const engine::Vector3 point = NextHopPoint();
        // The same duration drives the tween and the wait, so the throw falls on arrival and a
        // pause follows it. With 12 units to go at speed 6 the move takes 2 seconds and the next
        // hop starts after 2.5.
        const float seconds = TravelSeconds(point, hopSpeed);
        engine::TransformTweens::Move(transform(), point, seconds).OnComplete({*this, [this, point] {
                                                                                   Throw(point);
                                                                               }});
        co_await engine::WaitForSeconds{seconds + kHopPauseSeconds};
    }
    if (!isActive() || !HasRequiredReference(restPoint, *this, "rest point"))
        co_return;
    engine::TransformTweens::Move(transform(), restPoint->position(),
                                  TravelSeconds(restPoint->position(), hopSpeed));
    // Set as soon as the move to the rest point begins, so damage can get a reaction before the
    // boss has arrived there.
    ready_ = true;
}

engine::Vector3 HopSpawnSequence::NextHopPoint() const {
    // With no usable anchor the boss scatters around its own current position instead.
    const engine::Ref<engine::Transform> anchor = RandomPick(anchors);
    engine::Vector3 point =
        ScatterAround(anchor != nullptr ? anchor->position() : transform().position(), scatterRadius);
    // Drops whatever height the anchor or the scatter brought in, which keeps the hops level.
    point.y = baseHeight_;
    return point;
}

// A zero or negative speed gives a duration of 0 instead of a division by zero or a negative time.
// The error is logged once per component, not on every hop.
float HopSpawnSequence::TravelSeconds(const engine::Vector3& to, float speed) {
    if (speed > 0.0f)
        return (to - transform().position()).magnitude() / speed;
    if (!speedLogged_)
        engine::Debug::LogError(
            fmt::format("{}: a speed of {} moves nowhere; it goes there at once", name(), speed), this);
    speedLogged_ = true;
    return 0.0f;
}

void HopSpawnSequence::Throw(const engine::Vector3& point) {
    if (animator() != nullptr)
        animator()->SetTrigger(kThrowTrigger);
    PlaySoundAt(kThrowSoundName, transform().position());
    const engine::Ref<engine::GameObject> prefab = RandomPick(itemPrefabs);
    if (!HasRequiredReference(prefab, *this, "item prefabs") ||
        !HasRequiredReference(spawnPoint, *this, "spawn point"))
        return;
    // The item is created at the spawn point and then flown to the hop point, where the boss
    // itself has just arrived.
    const engine::Ref<engine::GameObject> item =
        Instantiate(*prefab, spawnPoint->position(), spawnPoint->rotation());
    ItemFlight::FlyTo(*item, point);
    thrownItems_.push_back(item);
    if (const engine::Ref<Health> itemHealth = item->GetComponent<Health>();
        HasRequiredReference(itemHealth, *this, "item health"))
        itemWatches_.push_back(
            {itemHealth, itemHealth->Died.Add(*this, [this](Health& dead) { OnItemDied(dead); })});
    ++aliveCount_;
}

// The order matters: the broken item leaves the list before its size is tested, so a size of 1
// means one item is left standing. With three items thrown and lastItemReturns set, the second
// break takes the list from 2 to 1 and aims the third at the boss.
void HopSpawnSequence::OnItemDied(Health& dead) {
    --aliveCount_;
    Unwatch(dead);
    if (const engine::Ref<BreakableProp> prop = dead.GetComponent<BreakableProp>())
        std::erase(thrownItems_, engine::Ref<engine::GameObject>(&prop->gameObject()));
    if (thrownItems_.size() == 1 && lastItemReturns)
        AimLastItemAtSelf();
    if (aliveCount_ > 0)
        return;
    if (!clearedState.empty() && animator() != nullptr)
        animator()->Play(clearedState);
    LeaveForFinalDestination();
}

void HopSpawnSequence::AimLastItemAtSelf() {
    const engine::Ref<engine::GameObject>& last = thrownItems_.front();
    const engine::Ref<BreakableProp> prop = last != nullptr ? last->GetComponent<BreakableProp>() : nullptr;
    if (!HasRequiredReference(prop, *this, "item breakable prop"))
        return;
    // Copies the boss's position at this moment, so the target does not follow the boss if it
    // moves later.
    prop->jumpTarget = transform().position();
    prop->jumpDuration = kReturnJumpSeconds;
    prop->jumpPower = kReturnJumpPower;
}

void HopSpawnSequence::LeaveForFinalDestination() {
    if (!HasRequiredReference(finalDestination, *this, "final destination"))
        return;
    // When the last item returns, the departure waits a second, matching the length of the item's
    // jump. A way of 60 units at speed 30 then ends 1 + 2 = 3 seconds after the last break, and
    // only then is the cleared event raised and the invulnerability lifted.
    engine::TransformTweens::Move(transform(), finalDestination->position(),
                                  TravelSeconds(finalDestination->position(), finalSpeed))
        .SetDelay(lastItemReturns ? kReturnDelaySeconds : 0.0f)
        .OnComplete({*this, [this] {
                         clearedEvent.Invoke();
                         health->SetInvulnerable(false);
                     }});
}

void HopSpawnSequence::OnDamaged(float) {
    // Damage before the first round has finished its hops, or while another state is active, is
    // ignored.
    if (!ready_ || !isActive())
        return;
    if (nextState == nullptr)
        StartCoroutine(Hop());
    else
        HandOver();
}

void HopSpawnSequence::Unwatch(Health& itemHealth) {
    // Entries are matched by the address of the Health, so two items made from the same prefab are
    // never confused.
    const auto watch = std::ranges::find_if(
        itemWatches_, [&itemHealth](const ItemWatch& entry) { return entry.health == &itemHealth; });
    if (watch == itemWatches_.end())
        return;
    itemHealth.Died.Remove(watch->handler);
    itemWatches_.erase(watch);
}

}  // namespace brenloch

/*
 * Takes a creature through a list of points, one tweened leg at a time, and can have it throw out
 * items at a stop. NextPoint is the single way forward: a timer, the point's event, damage or an
 * outside call lead to it, and it drops the old point's timer and handler before SetOutFor starts
 * the new leg. Arrival is reported by the tween's completion or by Tick's distance check,
 * whichever comes first. Arrive then starts Produce if the point asks for it.
 */
#include "src/gameplay/creatures/movement/PathFollowBehaviour.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/Physics.h"
#include "platform/physics/queries/RaycastHit.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/Facing.h"
#include "src/gameplay/creatures/parts/ItemFlight.h"
#include "src/gameplay/movers/PathPoint.h"
#include "src/gameplay/movers/SpeedMover.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {
namespace {

// A point's wait time above this schedules the next point; at it the creature waits for something else.
constexpr float kPathFollowNoTimedAdvance = -1.0f;

}  // namespace

void PathFollowBehaviour::Reflect(engine::TypeBuilder<PathFollowBehaviour>& type) {
    type.Inherits<SelectableState>()
        .Field("points", &PathFollowBehaviour::points)
        .Field("speed", &PathFollowBehaviour::speed)
        .Field("itemPrefabs", &PathFollowBehaviour::itemPrefabs)
        .Field("itemSpawnPoint", &PathFollowBehaviour::itemSpawnPoint)
        .Field("itemsPerStop", &PathFollowBehaviour::itemsPerStop)
        .Field("health", &PathFollowBehaviour::health)
        .Method("NextPoint", &PathFollowBehaviour::NextPoint)
        .Required({"points", "itemPrefabs", "itemSpawnPoint"});
}
ENGINE_REFLECTION(PathFollowBehaviour);

void PathFollowBehaviour::Start() {
    SelectableState::Start();
    NextPoint();
    // Health is optional; without it, damage cannot advance the path. The returned handler is kept
    // because OnDestroy needs it to unsubscribe.
    if (health != nullptr)
        damagedHandler_ = health->Damaged.Add(*this, &PathFollowBehaviour::OnDamaged);
}

void PathFollowBehaviour::OnDestroy() {
    // The tween, the point and the health can each still hold a callback into this object, so all
    // three are detached here.
    leg_.Kill();
    ReleaseCurrentPoint();
    if (health != nullptr)
        health->Damaged.Remove(damagedHandler_);
}

bool PathFollowBehaviour::CanEnter() {
    // The index is already one past the current point. With three points, 3 means that the last
    // one is current and none is left.
    return index_ < static_cast<int>(points.size());
}

void PathFollowBehaviour::NextPoint() {
    // Drops a timed advance still pending from the old point. Without this, leaving early through
    // an event or damage would let the old timer cut the next point short.
    CancelInvoke("NextPoint");
    ReleaseCurrentPoint();
    if (!CanEnter()) {
        Deactivate();
        return;
    }
    current_ = points[index_++];
    if (!HasRequiredReference(current_, *this, "points")) {
        // An empty entry is reported and skipped. The index has already moved on, so the recursion
        // ends at the latest when the list does.
        NextPoint();
        return;
    }
    SetOutFor(*current_);
}

void PathFollowBehaviour::SetOutFor(PathPoint& point) {
    point.entered = [self = engine::Ref<PathFollowBehaviour>(this)] {
        if (self != nullptr)
            self->OnPointEvent();
    };
    arrived_ = false;
    // A leg cut short must not complete later and mark an arrival at the new point.
    leg_.Kill();
    const float distance = engine::Vector3::Distance(transform().position(), point.Position());
    leg_ =
        engine::TransformTweens::Move(transform(), point.Position(), SpeedMover::DurationOf(distance, speed))
            .OnComplete({*this, [this] { Arrive(); }});
    // The wait counts from setting out, not from arriving: with a wait of 5 seconds and a leg of
    // 3, the creature stands at the point for 2. A wait of 0 still schedules an advance, while -1
    // leaves it to an event, damage or a direct call.
    if (point.waitTime > kPathFollowNoTimedAdvance)
        Invoke("NextPoint", point.waitTime);
}

void PathFollowBehaviour::ReleaseCurrentPoint() {
    // Once cleared, the point left behind can no longer advance the path through its event.
    if (current_ != nullptr)
        current_->entered = nullptr;
}

void PathFollowBehaviour::OnPointEvent() {
    if (current_ != nullptr && current_->advanceOnEvent)
        NextPoint();
}

void PathFollowBehaviour::OnDamaged(float) {
    if (current_ != nullptr && current_->advanceOnDamage)
        NextPoint();
}

void PathFollowBehaviour::Tick() {
    if (current_ == nullptr)
        return;
    if (current_->facePlayer)
        FacePlayer();
    // Closeness is enough to arrive, so the stop's work can begin shortly before the tween has
    // finished.
    if (!arrived_ &&
        engine::Vector3::Distance(transform().position(), current_->Position()) < kArrivalDistance)
        Arrive();
}

void PathFollowBehaviour::Arrive() {
    // Both the tween and Tick can report the same arrival; the flag lets only the first start
    // production. SetOutFor resets it for the next point.
    if (arrived_)
        return;
    arrived_ = true;
    if (current_ != nullptr && current_->produce)
        StartCoroutine(Produce());
}

void PathFollowBehaviour::FacePlayer() {
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (!HasRequiredReference(player, *this, "player body"))
        return;
    Facing::TurnToward(transform(), player->transform().position(), engine::Time::deltaTime() * kFacingRate);
}

engine::Coroutine PathFollowBehaviour::Produce() {
    // Runs as a coroutine of its own, so production does not hold up the path: if the creature
    // sets out again, the remaining items are still made.
    for (int item = 0; item < itemsPerStop; ++item) {
        if (HasRequiredReference(animator(), *this, "animator"))
            animator()->SetTrigger(kItemTrigger);
        const engine::Ref<engine::GameObject> made = MakeItem();
        // A missing prefab or spawn point ends the whole stop's production, not just this item.
        if (made == nullptr)
            co_return;
        ItemFlight::StopAgent(*made);
        engine::RaycastHit ground;
        // The probe starts from where the creature is now, so each item lands beneath its current
        // position. Without ground within the probe distance, both the flight and the pause are
        // skipped.
        if (!engine::Physics::Raycast(transform().position(), engine::Vector3::down(), ground,
                                      kGroundProbeDistance, engine::Physics::kAllLayers))
            continue;
        ItemFlight::FlyTo(*made, ground.point);
        co_await engine::WaitForSeconds(kItemPauseSeconds);
    }
}

engine::Ref<engine::GameObject> PathFollowBehaviour::MakeItem() {
    // The list must be known to hold something before a random index is drawn from its size.
    if (!HasRequiredReference(!itemPrefabs.empty(), *this, "itemPrefabs") ||
        !HasRequiredReference(itemSpawnPoint, *this, "itemSpawnPoint"))
        return nullptr;
    const engine::Ref<engine::GameObject> prefab = itemPrefabs[engine::Random::Index(itemPrefabs.size())];
    if (!HasRequiredReference(prefab, *this, "itemPrefabs"))
        return nullptr;
    return Instantiate(*prefab, itemSpawnPoint->position(), itemSpawnPoint->rotation());
}

}  // namespace brenloch

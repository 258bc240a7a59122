/*
 * Moves a creature each frame according to flags that Update reads in order: stopped_ ends the
 * update, noticed_ chooses between patrolling and going for the target, and idling_ holds back
 * both. WatchTarget runs first, because it stores the distance that later decides between running
 * and reacting. Idle and HoldReaction are coroutines that clear their flag after a wait, so Update
 * needs no timers of its own. Both kinds of walking go through MoveToward.
 */
#include "src/gameplay/creatures/movement/CreatureWander.h"

#include "platform/animation/Animator.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Random.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/Facing.h"

namespace brenloch {

void CreatureWander::Reflect(engine::TypeBuilder<CreatureWander>& type) {
    type.Field("waypoints", &CreatureWander::waypoints)
        .Field("target", &CreatureWander::target)
        .Field("walkSpeed", &CreatureWander::walkSpeed)
        .Field("runSpeed", &CreatureWander::runSpeed)
        .Field("noticeDistance", &CreatureWander::noticeDistance)
        .Field("reachDistance", &CreatureWander::reachDistance)
        .Field("idleChance", &CreatureWander::idleChance)
        .Field("idleTime", &CreatureWander::idleTime)
        .Field("viewAngle", &CreatureWander::viewAngle)
        .Method("React", &CreatureWander::React)
        .Method("Stop", &CreatureWander::Stop)
        .Method("PlayHit", &CreatureWander::PlayHit)
        .Method("CanSeeTarget", &CreatureWander::CanSeeTarget)
        .Method("ApproachOrReact", &CreatureWander::ApproachOrReact)
        .Required({"target", "waypoints"});
}
ENGINE_REFLECTION(CreatureWander);

void CreatureWander::Start() {
    animator_ = gameObject().GetComponent<engine::Animator>();
    if (!waypoints.empty())
        PickWaypoint();
}

void CreatureWander::Update() {
    if (stopped_ || !HasRequiredReference(target, *this, "target"))
        return;
    // The target is watched even while the creature idles, so it can be noticed then; the run
    // toward it begins once the idle ends.
    WatchTarget();
    if (!noticed_) {
        if (!idling_)
            Patrol();
        return;
    }
    if (!idling_)
        ApproachOrReact(distance_);
}

void CreatureWander::WatchTarget() {
    distance_ = engine::Vector3::Distance(transform().position(), target->position());
    // The view angle matters only for the first notice. With the defaults, a target 8 units away
    // that slips behind the creature stays noticed, and one at 11 units is forgotten.
    if (distance_ <= noticeDistance) {
        if (CanSeeTarget())
            noticed_ = true;
    } else {
        noticed_ = false;
    }
}

bool CreatureWander::CanSeeTarget() {
    if (!HasRequiredReference(target, *this, "target"))
        return false;
    direction_ = (target->position() - transform().position()).normalized();
    // The angle is measured from straight ahead to either side, so the default of 90 covers the
    // whole front half, with exactly 90 left out.
    return engine::Vector3::Angle(direction_, transform().forward()) < viewAngle;
}

void CreatureWander::ApproachOrReact(float distanceToTarget) {
    // A target at exactly the reach distance already gets a reaction.
    if (distanceToTarget > reachDistance) {
        if (HasRequiredReference(target, *this, "target"))
            MoveToward(target->position(), runSpeed);
        return;
    }
    React();
}

void CreatureWander::React() {
    // Update calls this every frame while the target is close. The flag keeps the trigger from
    // being set again until HoldReaction clears it a second later.
    if (reacting_)
        return;
    reacting_ = true;
    SetTrigger(kReactTrigger);
    StartCoroutine(HoldReaction());
}

void CreatureWander::Stop() {
    if (stopped_)
        return;
    stopped_ = true;
    SetTrigger(kStopTrigger);
    // Update does no more work after this, so the speed has to be zeroed here or the animator
    // would keep its last walking value.
    if (HasRequiredReference(animator_, *this, "animator"))
        animator_->SetFloat(kSpeedParameter, 0.0f);
}

void CreatureWander::PlayHit() {
    SetTrigger(kHitTrigger);
}

void CreatureWander::MoveToward(const engine::Vector3& point, float speed) {
    if (HasRequiredReference(animator_, *this, "animator"))
        animator_->SetFloat(kSpeedParameter, speed);
    const engine::Vector3 heading = (point - transform().position()).normalized();
    // Scaling by the frame time keeps the pace independent of the frame rate: at speed 4 a frame
    // of 0.02 seconds moves the creature 0.08 units, and the turn below covers 0.1 of what
    // remains.
    transform().SetPosition(transform().position() + heading * speed * engine::Time::deltaTime());
    Facing::TurnAlong(transform(), heading, engine::Time::deltaTime() * kTurnRate, Facing::Plane::Full,
                      Facing::Easing::Spherical);
}

void CreatureWander::Patrol() {
    if (waypoints.empty())
        return;
    const engine::Ref<engine::Transform> waypoint = waypoints[static_cast<std::size_t>(waypointIndex_)];
    if (!HasRequiredReference(waypoint, *this, "waypoints"))
        return;
    MoveToward(waypoint->position(), walkSpeed);
    if (engine::Vector3::Distance(transform().position(), waypoint->position()) >= kWaypointReach)
        return;
    // Either branch leads to a new waypoint: at once here, or at the end of Idle. At the default
    // chance of 0.1, about one arrival in ten idles.
    if (engine::Random::value() < idleChance)
        StartCoroutine(Idle());
    else
        PickWaypoint();
}

void CreatureWander::PickWaypoint() {
    const int count = static_cast<int>(waypoints.size());
    // With fewer than two waypoints there is no other index to draw, and the loop below would
    // never end.
    if (count < 2)
        return;
    int next = waypointIndex_;
    // Draws again until the index differs. From waypoint 1 of three, a draw of 1 is thrown away
    // and 0 or 2 is taken.
    while (next == waypointIndex_)
        next = engine::Random::Range(0, count);
    waypointIndex_ = next;
}

void CreatureWander::SetTrigger(const char* trigger) {
    if (HasRequiredReference(animator_, *this, "animator"))
        animator_->SetTrigger(trigger);
}

engine::Coroutine CreatureWander::Idle() {
    idling_ = true;
    SetTrigger(kIdleTrigger);
    co_await engine::WaitForSeconds(idleTime);
    idling_ = false;
    // Moving on only after the pause keeps the waypoint just reached current while idling.
    PickWaypoint();
}

engine::Coroutine CreatureWander::HoldReaction() {
    co_await engine::WaitForSeconds(kReactSeconds);
    reacting_ = false;
}

}  // namespace brenloch

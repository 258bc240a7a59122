/*
 * Chases a tagged player and attacks within range. A coroutine begun in Start gathers the
 * candidates and body parts over several frames and then sets ready_; from then on Update picks
 * target_ each frame, and target_ decides whether the state can be entered and when Tick leaves
 * it. While active, Tick steers, turns and starts or stops an attack loop that runs as a coroutine
 * of its own. The effect and line-of-sight methods stand apart from that cycle and work from the
 * current target and fields.
 */
#include "src/gameplay/creatures/chase/ChaseBehaviour.h"

#include "platform/core/async/NextFrame.h"
#include "platform/core/async/WaitForSeconds.h"
#include "platform/core/loop/Time.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/Physics.h"
#include "platform/physics/queries/RaycastHit.h"
#include "src/foundation/audio/SoundPlayback.h"
#include "src/foundation/references/RequiredReference.h"
#include "src/gameplay/creatures/parts/CreatureAttackAnimator.h"
#include "src/gameplay/creatures/parts/CreatureBody.h"
#include "src/gameplay/creatures/parts/Facing.h"
#include "src/gameplay/creatures/parts/NavDestination.h"
#include "src/level/health/Health.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {

void ChaseBehaviour::Reflect(engine::TypeBuilder<ChaseBehaviour>& type) {
    type.Inherits<SelectableState>()
        .Field("body", &ChaseBehaviour::body)
        .Field("targetTags", &ChaseBehaviour::targetTags)
        .Field("detectionRadius", &ChaseBehaviour::detectionRadius)
        .Field("attackInterval", &ChaseBehaviour::attackInterval)
        .Field("turnSpeed", &ChaseBehaviour::turnSpeed)
        .Field("attackRange", &ChaseBehaviour::attackRange)
        .Field("effectSound", &ChaseBehaviour::effectSound)
        .Field("effectObject", &ChaseBehaviour::effectObject)
        .Method("ShowEffect", &ChaseBehaviour::ShowEffect)
        .Method("HideEffect", &ChaseBehaviour::HideEffect)
        .Required({"body"});
}
ENGINE_REFLECTION(ChaseBehaviour);

void ChaseBehaviour::Start() {
    SelectableState::Start();
    StartCoroutine(CollectCandidates());
}

// The work is spread out, with a frame between tags, and ready_ is set last so that Update never
// searches a half-filled list. If the body is missing, the coroutine ends early, ready_ stays
// false and this class's Update picks no target.
engine::Coroutine ChaseBehaviour::CollectCandidates() {
    co_await engine::NextFrame{};
    candidates_.clear();
    co_await engine::NextFrame{};
    for (const std::string& tag : targetTags) {
        for (const engine::Ref<engine::GameObject>& found : engine::GameObject::FindGameObjectsWithTag(tag)) {
            // Tagged objects without a PlayerBody are passed over. A tag listed twice adds its
            // players twice, which does not change the outcome because FindTarget stops at the
            // first match.
            if (const engine::Ref<PlayerBody> player = found->GetComponent<PlayerBody>())
                candidates_.push_back({&found->transform(), player});
        }
        co_await engine::NextFrame{};
    }
    if (!HasRequiredReference(body, *this, "body"))
        co_return;
    destination_ = body->destination;
    co_await engine::NextFrame{};
    // The body is tested again because it may have gone during the frame just waited.
    if (body != nullptr)
        attackAnimator_ = engine::RefCast<CreatureAttackAnimator>(body->animator);
    ready_ = true;
}

void ChaseBehaviour::Update() {
    if (ready_)
        target_ = FindTarget();
}

engine::Ref<Health> ChaseBehaviour::FindTarget() const {
    // The first candidate that qualifies wins, in the order of targetTags, even if another is
    // nearer.
    for (const Candidate& candidate : candidates_) {
        if (Qualifies(candidate))
            return candidate.player->health;
    }
    return {};
}

bool ChaseBehaviour::Qualifies(const Candidate& candidate) const {
    if (candidate.transform == nullptr)
        return false;
    const engine::Vector3 offset = candidate.transform->position() - transform().position();
    // Comparing squares avoids a square root. With a radius of 5, an offset of (3, 0, 4) gives 25
    // against 25, so a player exactly on the edge is still noticed.
    if (offset.sqrMagnitude() > detectionRadius * detectionRadius)
        return false;
    const engine::Ref<PlayerBody>& player = candidate.player;
    if (player == nullptr || !player->gameObject().activeInHierarchy() || player->health == nullptr)
        return false;
    return !player->health->isDead();
}

bool ChaseBehaviour::CanEnter() {
    return target_ != nullptr;
}

void ChaseBehaviour::OnEnter() {
    // The agent halts at the same distance at which Tick begins to attack.
    if (HasRequiredReference(body, *this, "body") && HasRequiredReference(body->agent, *this, "body agent"))
        body->agent->SetStoppingDistance(attackRange);
}

void ChaseBehaviour::OnExit() {
    SelectableState::OnExit();
    // Tick starts a loop only while this is false, so leaving it set would keep the next chase
    // from attacking.
    attacking_ = false;
}

void ChaseBehaviour::Tick() {
    // Update clears target_ when the player dies, is deactivated or gets out of the detection
    // radius, and the chase ends here.
    if (target_ == nullptr) {
        Deactivate();
        return;
    }
    const engine::Vector3 goal = target_->transform().position();
    if (HasRequiredReference(destination_, *this, "body destination"))
        destination_->SetDestination(goal);
    TurnToward(goal);
    const float distance = engine::Vector3::Distance(transform().position(), goal);
    // The range includes its edge: with attackRange 2, a distance of exactly 2 attacks and
    // anything beyond stops the attack.
    if (attackRange >= distance && !attacking_) {
        attacking_ = true;
        // Each loop gets a fresh number, which AttackLoop passes to KeepsAttacking. A player who
        // steps out and back in while an old loop is still waiting starts a new one, and the
        // number tells the two apart.
        ++attackLoop_;
        StartCoroutine(Attack());
    } else if (attackRange < distance && attacking_) {
        attacking_ = false;
    }
}

void ChaseBehaviour::TurnToward(const engine::Vector3& point) {
    Facing::TurnToward(transform(), point, engine::Time::deltaTime() * turnSpeed);
}

engine::Coroutine ChaseBehaviour::Attack() {
    return AttackLoop(attackLoop_);
}

engine::Coroutine ChaseBehaviour::AttackLoop(int loop) {
    while (KeepsAttacking(loop)) {
        // The wait comes first, so the first attack follows one interval after the player comes
        // into range.
        co_await engine::WaitForSeconds(attackInterval);
        TriggerAttack();
    }
}

void ChaseBehaviour::TriggerAttack() const {
    if (attackAnimator_ != nullptr)
        attackAnimator_->TriggerAttack();
}

void ChaseBehaviour::TriggerAttackEnd() const {
    if (attackAnimator_ != nullptr)
        attackAnimator_->TriggerAttackEnd();
}

void ChaseBehaviour::ShowEffect() {
    if (effectObject != nullptr)
        effectObject->SetActive(true);
    // The sound plays even when there is no effect object to show.
    PlaySoundAt(effectSound, transform().position());
}

void ChaseBehaviour::HideEffect() {
    if (effectObject != nullptr)
        effectObject->SetActive(false);
}

// Checks the line from the muzzle to a point lift units above the target's origin, ignoring
// trigger colliders. With no target, or nothing in the way, the answer is false, so a false result
// alone does not prove that there is a target to see. The blocker is meaningful only when the line
// hit something.
bool ChaseBehaviour::SightBlocked(const engine::Transform& muzzle, int mask, float lift,
                                  engine::RaycastHit& blocker) const {
    if (target_ == nullptr ||
        !engine::Physics::Linecast(muzzle.position(),
                                   target_->transform().position() + engine::Vector3::up() * lift, blocker,
                                   mask, engine::QueryTriggerInteraction::Ignore))
        return false;
    // The line ends inside the target: meeting the target's own body first is seeing it.
    return blocker.transform == nullptr || !blocker.transform->IsChildOf(target_->transform());
}

// For callers that need only the answer and not what stands in the way.
bool ChaseBehaviour::SightBlocked(const engine::Transform& muzzle, int mask, float lift) const {
    engine::RaycastHit blocker;
    return SightBlocked(muzzle, mask, lift, blocker);
}

}  // namespace brenloch

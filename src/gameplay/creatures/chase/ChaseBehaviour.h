#pragma once

#include <string>
#include <vector>

#include "platform/core/async/Coroutine.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/SelectableState.h"

namespace engine {
struct RaycastHit;
class Transform;
}  // namespace engine

namespace brenloch {

class CreatureAttackAnimator;
class CreatureBody;
class Health;
class NavDestination;
class PlayerBody;

// A creature that hunts the player: the players carrying one of its target tags (collected once, a few
// frames after start) are its candidates; the first live one within the detection radius becomes its
// target, which it walks toward and turns to face. Within the attack range it runs an attack loop that
// waits the attack interval, then fires the attack trigger, for as long as the target stays in range.
// The state can be entered while it has a target and ends itself when the target is gone.
class ChaseBehaviour : public SelectableState {
public:
    ENGINE_REFLECTED(ChaseBehaviour);

    static constexpr const char* kDefaultEffectSound = "CreatureAttack";

    void Start() override;
    void Update() override;
    bool CanEnter() override;
    void Tick() override;

    // For authored events: shows the attack effect and plays its sound at the creature.
    void ShowEffect();
    void HideEffect();
    // The attack loop that the chase starts when the target comes into range.
    virtual engine::Coroutine Attack();

    const engine::Ref<Health>& target() const { return target_; }
    bool isAttacking() const { return attacking_; }
    bool isReady() const { return ready_; }

    engine::Ref<CreatureBody> body;
    std::vector<std::string> targetTags;
    float detectionRadius = 0.0f;
    float attackInterval = 0.0f;
    float turnSpeed = 0.0f;
    float attackRange = 0.0f;
    std::string effectSound = kDefaultEffectSound;
    engine::Ref<engine::GameObject> effectObject;

protected:
    void OnEnter() override;
    void OnExit() override;

    // The loop the latest Attack belongs to; an older loop ends at its next check.
    int attackLoop() const { return attackLoop_; }
    // Whether the loop started as `loop` goes on: the target is in range and no newer loop took over.
    bool KeepsAttacking(int loop) const { return attacking_ && loop == attackLoop_; }
    void TriggerAttack() const;
    void TriggerAttackEnd() const;
    // Whether something on the mask stands between the muzzle and the target's position lifted by
    // `lift`; triggers and the target's own colliders do not block. `blocker` receives what is in the
    // way.
    bool SightBlocked(const engine::Transform& muzzle, int mask, float lift,
                      engine::RaycastHit& blocker) const;
    bool SightBlocked(const engine::Transform& muzzle, int mask, float lift) const;

private:
    struct Candidate {
        engine::Ref<engine::Transform> transform;
        engine::Ref<PlayerBody> player;
    };

    engine::Coroutine CollectCandidates();
    engine::Coroutine AttackLoop(int loop);
    engine::Ref<Health> FindTarget() const;
    bool Qualifies(const Candidate& candidate) const;
    void TurnToward(const engine::Vector3& point);

    std::vector<Candidate> candidates_;
    engine::Ref<Health> target_;
    engine::Ref<NavDestination> destination_;
    engine::Ref<CreatureAttackAnimator> attackAnimator_;
    bool attacking_ = false;
    bool ready_ = false;
    int attackLoop_ = 0;
};

}  // namespace brenloch

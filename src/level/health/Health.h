#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

// Hit points of anything in a level that can be hurt: creatures, props, debris and the player. Damage,
// healing and death go through the virtual operations, so subclasses add their reactions (knock-back,
// animations, sounds) around the same bookkeeping; they call the base first. Healing revives a dead
// health, and a later death raises Died again.
class Health : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(Health);

    // Fills current up to the maximum.
    void Start() override;

    // Nothing while invulnerable or dead, or for an amount below 1; else takes the amount off current
    // (not below 0), raises Damaged with the whole amount and dies when current reached 0. The base
    // ignores the source.
    virtual void TakeDamage(int amount, engine::Ref<engine::Transform> source);
    // Nothing for an amount of 0 or less; else adds it (up to the maximum), clears dead and raises Healed.
    virtual void Heal(int amount);
    // Nothing when already dead; else sets dead and raises Died.
    virtual void Die();

    int current() const { return current_; }
    void SetCurrent(int current) { current_ = current; }
    bool isDead() const { return dead_; }
    void SetDead(bool dead) { dead_ = dead; }
    bool isInvulnerable() const { return invulnerable_; }
    void SetInvulnerable(bool invulnerable) { invulnerable_ = invulnerable; }

    engine::MulticastEvent<float> Damaged;
    engine::MulticastEvent<float> Healed;
    engine::MulticastEvent<Health&> Died;

    int maximum = 0;

private:
    int current_ = 0;
    bool dead_ = false;
    bool invulnerable_ = false;
};

}  // namespace brenloch

#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/Objective.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace brenloch {

class Health;

// An objective a scene event sets off: Detonate finishes it with its done entry saved, hurts every
// listed health from the damage source and plays the burst's particles and sound. It does not advance
// the sequence; whatever the scene wires next does.
class DamageBurstObjective : public Objective {
public:
    ENGINE_REFLECTED(DamageBurstObjective);

    static constexpr int kDamage = 3;

    void Detonate();

    std::vector<engine::Ref<Health>> healths;
    engine::Ref<engine::Transform> damageSource;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystems;
    engine::Ref<engine::AudioSource> audioSource;
};

}  // namespace brenloch

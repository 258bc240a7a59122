#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/render/particles/ParticleSystem.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class Health;

// On a particle system's object: hurts tagged objects its particles touch, at most once per cooldown
// however many particles collide. The first hit is allowed at once.
class ParticleDamage : public engine::MonoBehaviour, public engine::IParticleCollisionReceiver {
public:
    ENGINE_REFLECTED(ParticleDamage);

    void Start() override;
    void Update() override;
    void OnParticleCollision(engine::GameObject& other) override;

    // Stops hitting.
    void Disable() { done_ = true; }
    bool isDone() const { return done_; }

    std::vector<std::string> tags;
    int damage = 0;
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::Transform> effectPoint;
    bool destroyAfterHit = false;
    bool once = false;
    float cooldown = 0.0f;

private:
    void Hit(Health& health);

    bool done_ = false;
    float sinceLastHit_ = 0.0f;
};

}  // namespace brenloch

#pragma once

#include <string>
#include <vector>

#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/Physics.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/gameplay/objectives/Objective.h"

namespace engine {
class Animator;
class Behaviour;
class Collider;
class Component;
class Transform;
}  // namespace engine

namespace brenloch {

class BreakableProp;
class Health;

// Completes once every tracked prop is broken. The last prop but one leaves the last one jumping onto the
// final target when it breaks; the last break sets off a burst at the centre that hurts each tagged health in
// its radius once, and the objective completes a second later.
class ProximityObjective : public Objective {
public:
    ENGINE_REFLECTED(ProximityObjective);

    static constexpr const char* kBeginState = "Alert";
    static constexpr const char* kFinishState = "Calm";
    static constexpr int kBurstCapacity = 16;
    static constexpr float kFinalJumpSeconds = 1.0f;
    static constexpr float kFinalJumpPower = 3.0f;
    static constexpr float kCompleteDelaySeconds = 1.0f;

    void OnDestroy() override;
    void Begin() override;
    void Finish(bool notify) override;

    std::vector<engine::Ref<BreakableProp>> trackedProps;
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::Ref<engine::Component> finalTarget;
    engine::Ref<engine::Transform> centre;
    engine::Ref<engine::Collider> burstCollider;
    engine::Ref<engine::Behaviour> burstBehaviour;
    std::vector<std::string> damageTags;
    engine::LayerMask layerMask = engine::Physics::kAllLayers;
    float radius = 2.0f;
    int damage = 1;

private:
    struct Watch {
        engine::Ref<Health> health;
        engine::MulticastEvent<Health&>::HandlerId handler;
    };

    void OnPropDied(Health& dead);
    void AimLastProp();
    void Burst();
    bool CarriesDamageTag(const engine::Collider& hit) const;
    void PlayOnAnimators(const char* state);
    void UnwatchAll();

    std::vector<Watch> watches_;
};

}  // namespace brenloch

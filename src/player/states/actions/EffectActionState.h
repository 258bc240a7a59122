#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace brenloch {

// A button action the player performs while walking on: it shows its objects, plays its particles and
// spawns a copy of the effect template that matches the last shown object, and ends on the action
// animation's end event. The spawned effect is let go on exit and lives on for kEffectLifetime seconds.
class EffectActionState : public PlayerBodyState {
public:
    // The number of the animation event relays' effect-action end event.
    static constexpr int kActionEndEvent = 7;
    static constexpr float kEffectLifetime = 5.0f;

    ENGINE_REFLECTED(EffectActionState);

    void Start() override;
    void Update() override;
    bool CanEnter() override;
    void Tick() override;

    const engine::Ref<engine::ParticleSystem>& spawnedEffect() const { return spawnedEffect_; }
    const engine::Ref<engine::GameObject>& hudObject() const { return hudObject_; }

    float moveSpeed = 0.0f;
    float turnTime = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> shownObjects;
    // Placed in the scene; the one at the index of the last shown object is copied.
    std::vector<engine::Ref<engine::ParticleSystem>> effectTemplates;
    engine::Ref<engine::ParticleSystem> actionParticles;
    std::string actionSound = "EffectAction";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void SpawnEffect(std::size_t templateIndex);
    void ShowObjects(bool shown);

    engine::Ref<engine::ParticleSystem> spawnedEffect_;
    engine::Ref<engine::GameObject> hudObject_;
};

}  // namespace brenloch

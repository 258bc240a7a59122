#pragma once

#include <string>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/tags/GameTags.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class GameObject;
class ParticleSystem;
class SphereCollider;
struct Collision;
}  // namespace engine

namespace brenloch {

// A dive from the air: the player drops straight down at diveSpeed and slams on landing, after
// maxDiveTime, or when stuck (no descent for three physics steps). The slam stops the player, grows the
// impact area, plays the impact effects, marks the ground with a decal and ends the state kSlamEndDelay
// seconds later. The hub's dive button shows while a dive is possible.
class DiveSlamState : public PlayerBodyState {
public:
    static constexpr float kSlamRadius = 1.5f;
    static constexpr float kRestRadius = 0.21f;
    static constexpr float kStallDistance = 0.01f;
    static constexpr int kStallLimit = 2;
    static constexpr float kSlamEndDelay = 0.7f;
    static constexpr float kDecalRayLift = 0.5f;
    static constexpr float kDecalRayLength = 2.0f;
    static constexpr float kDecalLift = 0.01f;
    static constexpr float kDecalLifetime = 2.0f;

    ENGINE_REFLECTED(DiveSlamState);

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    bool CanEnter() override;
    void Tick() override;

    void Slam();
    // A copy of the decal on the ground under the player, facing along the surface normal; none without
    // ground within reach.
    void SpawnDecal();

    bool slammed() const { return slammed_; }
    const engine::Ref<engine::GameObject>& indicator() const { return indicator_; }

    engine::Ref<engine::SphereCollider> impactArea;
    engine::Ref<engine::GameObject> decalPrefab;
    engine::Ref<engine::ParticleSystem> impactParticles;
    engine::Ref<engine::ParticleSystem> trailParticles;
    float diveSpeed = 0.0f;
    float maxDiveTime = 4.0f;
    std::string bounceTag{GameTags::kBounce};
    std::string diveLoopSound = "DiveLoop";
    std::string slamSound = "Slam";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void CheckStall();

    bool slammed_ = false;
    float lastY_ = 0.0f;
    int stallCount_ = 0;
    engine::Ref<engine::GameObject> indicator_;
};

}  // namespace brenloch

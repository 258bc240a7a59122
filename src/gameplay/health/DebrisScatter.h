#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "platform/tween/Tween.h"
#include "src/gameplay/props/PieceFlight.h"
#include "src/level/health/Health.h"

namespace engine {
class Collider;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace brenloch {

// A health whose object shatters when it dies: its child renderers fly away from the hitter under a
// gravity of their own, bounce on the ground below them and come to rest, and the object is removed after
// a delay. With refill set, damage only adds up when the next hit lands within kRefillSeconds.
class DebrisScatter : public Health {
public:
    static constexpr std::string_view kDefaultBreakSound = "Break";
    static constexpr float kRefillSeconds = 0.2f;
    static constexpr float kEffectLifeSeconds = 2.0f;
    static constexpr float kBounce = -0.25f;
    static constexpr float kLandedFriction = 0.6f;
    static constexpr float kLandedSpinDamping = 0.5f;
    static constexpr float kRestSqrSpeed = 0.05f;
    static constexpr float kGroundProbeLift = 0.5f;
    static constexpr float kGroundProbeLength = 100.0f;

    // One flying piece.
    struct PieceState {
        engine::Ref<engine::Transform> piece;
        PieceFlight flight;
        float groundHeight = 0.0f;
        // The pivot's height above the piece's lowest point, plus the ground offset.
        float restOffset = 0.0f;
        bool done = false;
    };

    ENGINE_REFLECTED(DebrisScatter);

    // Fills the health, takes the collider, collects the pieces when none are set and idles until broken.
    void Start() override;
    // Moves the pieces that are not at rest; idles again once all are.
    void Update() override;

    void TakeDamage(int amount, engine::Ref<engine::Transform> source) override;
    // Breaks the object at once unless it is invulnerable.
    void Shatter(engine::Ref<engine::Transform> source);
    void Die() override;

    const std::vector<PieceState>& pieceStates() const { return pieceStates_; }

    bool refill = false;
    std::string breakSound{kDefaultBreakSound};
    std::vector<engine::Ref<engine::ParticleSystem>> particleEffects;
    std::vector<engine::Ref<engine::Renderer>> pieces;
    engine::Ref<engine::Renderer> intactRenderer;
    float minSpeed = 5.0f;
    float maxSpeed = 20.0f;
    float upSpeed = 2.5f;
    float spin = 400.0f;
    float groundOffset = 0.0f;
    engine::LayerMask groundMask = ~0;
    float cleanupDelay = 10.0f;

private:
    void CollectPieces();
    void ScheduleRefill();
    void ReleaseEffects();
    engine::Vector3 LaunchDirection() const;
    PieceState Launch(const engine::Ref<engine::Renderer>& piece, const engine::Vector3& direction) const;
    float GroundHeightUnder(const engine::Vector3& position) const;
    static void Move(PieceState& state, float deltaTime);

    engine::Ref<engine::Collider> collider_;
    engine::Ref<engine::Transform> lastDamageSource_;
    std::vector<PieceState> pieceStates_;
    engine::Tween pendingRefill_;
};

}  // namespace brenloch

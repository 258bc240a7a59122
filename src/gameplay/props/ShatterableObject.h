#pragma once

#include <vector>

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/props/PieceFlight.h"

namespace engine {
class Animator;
class Collider;
class Renderer;
class Transform;
}  // namespace engine

namespace brenloch {

// A prop of several visible pieces (its child renderers) that bursts apart when the player runs into it
// (break mode 1) or enters its trigger (break mode 0): after the break delay, with the animator's warning
// on meanwhile, the pieces fly away from the burst centre, spin and fall for the flight time, shrinking
// to nothing over its last shrink fraction, and disappear. With respawn the pieces are only hidden and the
// prop grows back together once the respawn delay (at least the flight time) is over. The flight moves
// the pieces' transforms directly, without physics.
class ShatterableObject : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ShatterableObject);

    static constexpr const char* kWarningParameter = "Warning";
    static constexpr float kRebuildSeconds = 1.0f;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    void Break();
    void Burst();
    void CollectPieces();
    void HidePieces();
    void Reassemble();

    // The share of a piece's rest scale it has `elapsed` seconds into the flight.
    float ShrinkFactor(float elapsed) const;
    bool isBroken() const { return broken_; }
    bool isFlying() const { return flying_; }

    engine::Ref<engine::Animator> animator;
    int breakMode = 1;
    float breakDelay = 4.0f;
    bool warn = true;
    bool respawn = true;
    float respawnDelay = 5.0f;
    engine::Vector3 burstCentre;
    std::vector<engine::Ref<engine::Renderer>> pieces;
    float minimumSpeed = 3.0f;
    float maximumSpeed = 8.0f;
    float upwardBoost = 2.0f;
    float spin = 400.0f;
    float gravityScale = 1.0f;
    float flightTime = 0.5f;
    float shrinkFraction = 0.4f;

private:
    struct Piece {
        engine::Ref<engine::Transform> transform;
        engine::Vector3 position;
        engine::Quaternion rotation;
        PieceFlight flight;
    };
    struct Rest {
        engine::Vector3 position;
        engine::Quaternion rotation;
        engine::Vector3 scale;
    };

    void SetWarning(bool on);
    void Land();
    void Fly(float deltaTime);

    engine::Ref<engine::Collider> collider_;
    std::vector<Piece> flight_;
    std::vector<Rest> rest_;
    float elapsed_ = 0.0f;
    bool flying_ = false;
    bool broken_ = false;
};

}  // namespace brenloch

#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class Health;

// A box in front of its origin that damages every health carrying one of its tags, at most once each per
// enabling: once when enabled, every frame when continuous, or in mode 1 every frame of its time window
// after enabling. A health on the owner or its children is never hit.
class TimedHitVolume : public engine::MonoBehaviour {
public:
    static constexpr int kWindowMode = 1;
    static constexpr std::size_t kMaxColliders = 16;

    ENGINE_REFLECTED(TimedHitVolume);

    // A window that ends before it starts is made to end at its start.
    void Awake() override;
    void OnEnable() override;
    void Update() override;

    // Mode 1 and the time since enabling within the window.
    bool IsInWindow() const;
    void Stop() { done_ = true; }
    void Rearm() { done_ = false; }
    bool isDone() const { return done_; }

    std::vector<std::string> tags;
    engine::LayerMask mask = ~0;
    int damage = 0;
    // Place and facing of the box; the volume's own transform when empty.
    engine::Ref<engine::Transform> origin;
    engine::Vector3 size{2.0f, 1.0f, 2.0f};
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::Transform> effectPoint;
    bool destroyOnHit = false;
    bool once = false;
    std::string hitSound;
    engine::Ref<engine::Transform> owner;
    int mode = 0;
    float windowStart = 0.0f;
    float windowEnd = 1.0f;
    bool continuous = false;

private:
    float Elapsed() const;
    // Damages the healths in the box that were not hit yet; true when it hit one.
    bool HitTest();
    bool TryHit(const engine::Ref<Health>& health);
    void ReactToHit();

    std::array<engine::Ref<engine::Collider>, kMaxColliders> colliders_;
    std::vector<engine::Ref<Health>> hit_;
    bool done_ = false;
    float startTime_ = 0.0f;
};

}  // namespace brenloch

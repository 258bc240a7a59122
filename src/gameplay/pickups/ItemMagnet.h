#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace brenloch {

// Pulls an item toward the player once the player comes near, and keeps pulling from then on. The
// component stays disabled (no per-frame work) until the player enters its trigger.
class ItemMagnet : public engine::MonoBehaviour {
public:
    // The item flies to this height above the player's feet.
    static constexpr float kTargetHeight = 1.5f;

    ENGINE_REFLECTED(ItemMagnet);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Update() override;

    bool attracted() const { return attracted_; }

    engine::Ref<engine::Transform> item;
    float speed = 8.0f;
    // Kept for scenes that set it; the pull does not read it.
    float spare = 0.35f;

private:
    bool attracted_ = false;
    engine::Ref<engine::Transform> target_;
    engine::Ref<engine::Collider> collider_;
};

}  // namespace brenloch

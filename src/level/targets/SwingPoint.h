#pragma once

#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine

namespace brenloch {

// An anchor the rope swing can grab. Every enabled swing point is in All(), in the order they were
// enabled. Its collider is the detection shape: its own, else the first among its children (a point
// without any keeps none, and the rope swing skips it).
class SwingPoint : public engine::MonoBehaviour {
public:
    static constexpr float kSpinFactor = 30.0f;

    ENGINE_REFLECTED(SwingPoint);

    static const std::vector<engine::Ref<SwingPoint>>& All();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Turns the visual about its own y axis by speed × frame time degrees.
    void Spin(float speed);

    const engine::Ref<engine::Collider>& collider() const { return collider_; }
    void SetCollider(engine::Ref<engine::Collider> collider) { collider_ = std::move(collider); }

    engine::Ref<engine::Transform> visual;
    engine::Ref<engine::Transform> attachPoint;

private:
    engine::Ref<engine::Collider> collider_;
};

}  // namespace brenloch

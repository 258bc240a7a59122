#pragma once

#include <vector>

#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/queries/RaycastHit.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

class ProjectileNameLabel;

// A demo launcher: the arrow keys (and A, D) choose one of its projectiles, and a left click into the
// scene fires the chosen one from the spawn point at what the pointer is over.
class ClickFireDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(ClickFireDemo);

    // The object that carries the label of the chosen projectile.
    static constexpr const char* kLabelObjectName = "ProjectileLabel";
    // How far the aiming ray reaches, in metres.
    static constexpr float kAimDistance = 100.0f;

    void Start() override;
    void Update() override;

    // The next and the previous projectile (on-screen buttons); both wrap around.
    void Next();
    void Previous();
    void SetSpeed(float value) { speed = value; }

    // The chosen projectile prefab; empty when none is chosen.
    engine::Ref<engine::GameObject> currentProjectile() const;
    const engine::RaycastHit& lastHit() const { return lastHit_; }

    // Prefabs with a Rigidbody and a SweptProjectileDemo.
    std::vector<engine::Ref<engine::GameObject>> projectiles;
    engine::Ref<engine::Transform> spawnPoint;
    int current = 0;
    // The force applied once along the projectile's forward direction.
    float speed = 500.0f;

private:
    void RefreshLabel() const;
    void FireAtPointer();
    void Fire(const engine::Vector3& target);

    engine::Ref<ProjectileNameLabel> label_;
    engine::RaycastHit lastHit_;
};

}  // namespace brenloch

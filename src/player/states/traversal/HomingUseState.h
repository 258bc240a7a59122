#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/math/Plane.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace brenloch {

class UseTarget;

// Homing in on use targets from the air. While airborne and not current the state keeps the nearest
// use target in the search sphere, in the camera's view and in sight; the hub's prompt shows while one
// is known. Pressing the homing action flies the kinematic player straight at it; on arrival the
// target is used and the player bounces up with the air jump restored.
class HomingUseState : public PlayerBodyState {
public:
    ENGINE_REFLECTED(HomingUseState);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    // False while the body or a collaborator is missing, so a state left without its body never throws
    // from the selector's polling.
    bool CanEnter() override;
    void Tick() override;

    // The colliders whose bounds lie inside the camera's view, in input order.
    std::vector<engine::Ref<engine::Collider>> FilterVisible(
        const std::vector<engine::Ref<engine::Collider>>& colliders);
    // The collider of a use target nearest the player by closest point (the first of equals), or none.
    engine::Ref<engine::Collider> Nearest(const std::vector<engine::Ref<engine::Collider>>& colliders) const;

    const engine::Ref<UseTarget>& target() const { return target_; }

    float searchRadius = 0.0f;
    float useDistance = 0.0f;
    float approachSpeed = 0.0f;
    float bounceVelocity = 0.0f;
    engine::LayerMask searchLayers;
    engine::LayerMask sightLayers;
    std::string missingBodyPrefix = "The homing use state on ";
    std::string missingBodySuffix = " has no player body; it turns itself off.";
    std::string missingPromptWarning = "The homing use state finds no use prompt in the scene references.";
    std::string useMessage = "Homing use: target reached";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void SearchTarget();
    // Approaches the target; true once it is used.
    bool Approach();
    void Release();

    engine::Ref<UseTarget> target_;
    std::array<engine::Plane, 6> frustumPlanes_{};
    engine::Ref<engine::GameObject> prompt_;
};

}  // namespace brenloch

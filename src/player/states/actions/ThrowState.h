#pragma once

#include <string>
#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/physics/layers/LayerMask.h"
#include "src/player/states/PlayerBodyState.h"

namespace engine {
class Camera;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace brenloch {

// Throws a projectile at what the camera aims at. Aiming runs every frame, current or not: a sphere
// cast along the main camera's view finds the aimed object and a marker hovers above it. A throw arcs
// the projectile onto the object aimed at when it leaves the hand; with nothing aimed it stays at the
// launch point, spinning, until its free flight time is over. One projectile at a time; the player
// keeps moving with the stick while throwing, and the held objects show.
class ThrowState : public PlayerBodyState {
public:
    // The number of the animation event relays' throw end event.
    static constexpr int kThrowEndEvent = 4;
    static constexpr float kThrowDelay = 0.2f;
    static constexpr float kArcPower = 3.0f;
    static constexpr float kMarkerHeight = 1.0f;

    ENGINE_REFLECTED(ThrowState);

    void Start() override;
    void Update() override;
    bool CanEnter() override;
    void Tick() override;
    // Launches the projectile from the last active launch point; without one nothing happens.
    void Throw();

    const engine::Ref<engine::GameObject>& projectile() const { return projectile_; }
    const engine::Ref<engine::Transform>& aimed() const { return aimed_; }
    const engine::Ref<engine::GameObject>& marker() const { return marker_; }
    const engine::Ref<engine::GameObject>& hudObject() const { return hudObject_; }

    std::vector<engine::Ref<engine::GameObject>> heldObjects;
    std::vector<engine::Ref<engine::Transform>> launchPoints;
    engine::Ref<engine::GameObject> projectilePrefab;
    float freeFlightTime = 0.0f;
    float aimDistance = 0.0f;
    float aimRadius = 0.0f;
    engine::LayerMask aimLayers = ~0;
    // Motor speed while throwing, flight speed to a target (m/s) and spin of a free projectile (°/s).
    float speed = 0.0f;
    float turnTime = 0.0f;
    engine::Ref<engine::GameObject> markerPrefab;
    std::string throwSound = "Throw";

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    void SpinFreeProjectile();
    void Aim();
    bool IsThrowersOwn(const engine::Collider& collider) const;
    void PlaceMarker();
    void ShowHeldObjects(bool shown);
    engine::Ref<engine::Transform> ActiveLaunchPoint() const;

    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::GameObject> projectile_;
    engine::Ref<engine::Transform> aimed_;
    engine::Ref<engine::Transform> throwTarget_;
    engine::Ref<engine::GameObject> marker_;
    // The object the marker was placed over.
    engine::Ref<engine::Transform> markerTarget_;
    engine::Ref<engine::GameObject> hudObject_;
};

}  // namespace brenloch

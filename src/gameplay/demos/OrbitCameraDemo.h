#pragma once

#include "platform/core/async/Coroutine.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Transform;
}

namespace brenloch {

class ParticleCyclerDemo;

// The demo camera: orbits its target while the right mouse button drags, zooms with the scroll wheel
// within its limits, eases its turns out and can turn by itself for the effect cyclers.
class OrbitCameraDemo : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(OrbitCameraDemo);

    // The older input manager's mouse axes.
    static constexpr const char* kHorizontalAxis = "Mouse X";
    static constexpr const char* kVerticalAxis = "Mouse Y";
    static constexpr const char* kScrollAxis = "Mouse ScrollWheel";
    // How many physics steps the auto-rotation takes to ease toward its speed.
    static constexpr int kAutoEaseSteps = 30;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // An angle brought once into -360..360, then clamped to min..max.
    static float ClampAngle(float angle, float min, float max);

    void StartAutoRotate();
    // Also switches off the auto orbit option of the cyclers registered here.
    void StopAutoRotate();
    bool autoRotating() const { return autoRotating_; }
    void SetAutoSpeed(float speed) { autoSpeed = speed; }

    // A cycler registers as the plain or the pooled one; a later one takes the place.
    void RegisterCycler(ParticleCyclerDemo& cycler);
    void RegisterPooledCycler(ParticleCyclerDemo& cycler);

    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    float yawVelocity() const { return yawVelocity_; }

    engine::Ref<engine::Transform> target;
    float distance = 12.0f;
    float horizontalSpeed = 120.0f;
    float verticalSpeed = 120.0f;
    // Degrees.
    float minimumPitch = -20.0f;
    float maximumPitch = 80.0f;
    float minimumDistance = 8.0f;
    float maximumDistance = 15.0f;
    // How fast the turn velocities die down.
    float damping = 2.0f;
    // The yaw velocity the auto-rotation eases toward.
    float autoSpeed = 0.1f;
    float autoEase = 0.02f;

private:
    engine::Coroutine AutoRotate();
    void Drag();
    void PlaceAroundTarget();

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float yawVelocity_ = 0.0f;
    float pitchVelocity_ = 0.0f;
    bool autoRotating_ = false;
    engine::Ref<ParticleCyclerDemo> cycler_;
    engine::Ref<ParticleCyclerDemo> pooledCycler_;
};

}  // namespace brenloch

/*
 * Orbits a camera around a target using yaw and pitch velocities that input or auto-rotation feeds
 * and damping drains. Update reads the mouse and adjusts the velocities and the distance;
 * LateUpdate then applies them to the angles, places the camera and damps them. Auto-rotation is a
 * coroutine that writes the yaw velocity on physics steps, so it shares that path with dragging.
 * Without a target neither update does anything.
 */
#include "src/gameplay/demos/OrbitCameraDemo.h"

#include "platform/core/async/WaitForFixedUpdate.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "src/gameplay/demos/ParticleCyclerDemo.h"

namespace brenloch {

namespace {

constexpr int kOrbitCameraRightButton = 1;
// Drag input and zoom scales of the demo camera.
constexpr float kOrbitCameraDragScale = 0.02f;
constexpr float kOrbitCameraZoomScale = 15.0f;
// The share of the way to the desired position the camera moves each frame.
constexpr float kOrbitCameraFollow = 0.6f;
constexpr float kOrbitCameraFullTurn = 360.0f;

float OrbitCameraDecayed(float velocity, float share) {
    return velocity + (0.0f - velocity) * share;
}

}  // namespace

void OrbitCameraDemo::Reflect(engine::TypeBuilder<OrbitCameraDemo>& type) {
    type.Field("target", &OrbitCameraDemo::target)
        .Field("distance", &OrbitCameraDemo::distance)
        .Field("horizontalSpeed", &OrbitCameraDemo::horizontalSpeed)
        .Field("verticalSpeed", &OrbitCameraDemo::verticalSpeed)
        .Field("minimumPitch", &OrbitCameraDemo::minimumPitch)
        .Field("maximumPitch", &OrbitCameraDemo::maximumPitch)
        .Field("minimumDistance", &OrbitCameraDemo::minimumDistance)
        .Field("maximumDistance", &OrbitCameraDemo::maximumDistance)
        .Field("damping", &OrbitCameraDemo::damping)
        .Field("autoSpeed", &OrbitCameraDemo::autoSpeed)
        .Field("autoEase", &OrbitCameraDemo::autoEase)
        .Method("StartAutoRotate", &OrbitCameraDemo::StartAutoRotate)
        .Method("StopAutoRotate", &OrbitCameraDemo::StopAutoRotate)
        .Method("SetAutoSpeed", &OrbitCameraDemo::SetAutoSpeed);
}
ENGINE_REFLECTION(OrbitCameraDemo);

void OrbitCameraDemo::Start() {
    const engine::Vector3 angles = transform().eulerAngles();
    // Takes over the rotation the camera already has, so the orbit continues from it and not from
    // zero.
    yaw_ = angles.y;
    pitch_ = angles.x;
    if (const auto body = GetComponent<engine::Rigidbody>())
        body->SetConstraints(body->constraints() | engine::RigidbodyConstraints::FreezeRotation);
}

void OrbitCameraDemo::Update() {
    if (target == nullptr)
        return;
    if (engine::Input::GetMouseButton(kOrbitCameraRightButton))
        Drag();
    // A scroll input of 0.1 zooms by 1.5, from 12 to 10.5.
    distance = engine::Mathf::Clamp(distance - engine::Input::GetAxis(kScrollAxis) * kOrbitCameraZoomScale,
                                    minimumDistance, maximumDistance);
}

void OrbitCameraDemo::Drag() {
    // Yaw grows with distance and pitch does not: at the defaults, an axis input of 0.1 adds 2.88
    // degrees per frame to the yaw velocity but 0.24 to the pitch velocity.
    yawVelocity_ +=
        horizontalSpeed * engine::Input::GetAxis(kHorizontalAxis) * distance * kOrbitCameraDragScale;
    pitchVelocity_ += verticalSpeed * engine::Input::GetAxis(kVerticalAxis) * kOrbitCameraDragScale;
    // Dragging ends the auto-rotation, which would otherwise overwrite the yaw velocity on its
    // next physics step.
    if (autoRotating_)
        StopAutoRotate();
}

void OrbitCameraDemo::LateUpdate() {
    if (target == nullptr)
        return;
    yaw_ += yawVelocity_;
    pitch_ = ClampAngle(pitch_ - pitchVelocity_, minimumPitch, maximumPitch);
    PlaceAroundTarget();
    // A 0.02 s frame with damping 2 gives a share of 0.04, so a velocity of 1 falls to 0.96. The
    // clamp keeps a long frame from pushing the velocity past zero into the opposite direction.
    const float share = engine::Mathf::Clamp01(engine::Time::deltaTime() * damping);
    yawVelocity_ = OrbitCameraDecayed(yawVelocity_, share);
    pitchVelocity_ = OrbitCameraDecayed(pitchVelocity_, share);
}

void OrbitCameraDemo::PlaceAroundTarget() {
    const engine::Quaternion rotation = engine::Quaternion::Euler(pitch_, yaw_, 0.0f);
    engine::Transform& self = transform();
    engine::RaycastHit hit;
    // Something between the target and the camera pulls the camera in by the hit's distance.
    if (engine::Physics::Linecast(target->position(), self.position(), hit))
        distance -= hit.distance;
    const engine::Vector3 desired = rotation * engine::Vector3(0.0f, 0.0f, -distance) + target->position();
    self.SetRotation(rotation);
    // The rotation is applied at once, but the position trails: a gap of 10 shrinks to 4 in one
    // frame and to 1.6 in the next.
    self.SetPosition(self.position() + (desired - self.position()) * kOrbitCameraFollow);
}

// Only one turn is taken off: 400 becomes 40, while 800 becomes 440 and is then clamped to the
// maximum.
float OrbitCameraDemo::ClampAngle(float angle, float min, float max) {
    if (angle < -kOrbitCameraFullTurn)
        angle += kOrbitCameraFullTurn;
    if (angle > kOrbitCameraFullTurn)
        angle -= kOrbitCameraFullTurn;
    return engine::Mathf::Clamp(angle, min, max);
}

void OrbitCameraDemo::RegisterCycler(ParticleCyclerDemo& cycler) {
    cycler_ = &cycler;
}

void OrbitCameraDemo::RegisterPooledCycler(ParticleCyclerDemo& cycler) {
    pooledCycler_ = &cycler;
}

void OrbitCameraDemo::StartAutoRotate() {
    autoRotating_ = true;
    StartCoroutine(AutoRotate());
}

engine::Coroutine OrbitCameraDemo::AutoRotate() {
    for (int step = 0; step < kAutoEaseSteps; ++step) {
        // Each step closes the autoEase share of the remaining gap: from 0 toward 0.1 at 0.02, the
        // first step adds 0.002.
        yawVelocity_ += (autoSpeed - yawVelocity_) * engine::Mathf::Clamp01(autoEase);
        co_await engine::WaitForFixedUpdate{};
    }
    while (autoRotating_) {
        // Written again on each physics step because LateUpdate keeps damping the velocity.
        yawVelocity_ = autoSpeed;
        co_await engine::WaitForFixedUpdate{};
    }
}

void OrbitCameraDemo::StopAutoRotate() {
    if (cycler_ != nullptr)
        cycler_->autoOrbit = false;
    if (pooledCycler_ != nullptr)
        pooledCycler_->autoOrbit = false;
    autoRotating_ = false;
    // Clearing the flag alone would not stop the easing steps, which do not check it. The yaw
    // velocity is left as it is and dies down in LateUpdate.
    StopAllCoroutines();
}

}  // namespace brenloch

/*
 * Turns mouse axes and keys into a rotation and a position every frame. Update looks first, so
 * Move and Climb go along the directions of the rotation just set. The view angles live in yaw_
 * and pitch_, which start at 0 and are not read from the transform, so the first Update replaces
 * the local rotation the object had.
 */
#include "src/camera/follow/FreeFlyCamera.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"

namespace brenloch {

namespace {

using engine::Input;
using engine::KeyCode;

bool EitherHeld(KeyCode first, KeyCode second) {
    return Input::GetKey(first) || Input::GetKey(second);
}

}  // namespace

void FreeFlyCamera::Update() {
    const float deltaTime = engine::Time::deltaTime();
    Look(deltaTime);
    Move(deltaTime);
    Climb(deltaTime);
}

void FreeFlyCamera::Look(float deltaTime) {
    yaw_ += Input::GetAxis(kLookHorizontalAxis) * lookSensitivity * deltaTime;
    // With a sensitivity of 90, an axis value of 1 and a frame of 0.02 s the pitch changes by 1.8
    // degrees; from 89 it stops at 90, so the view can't tip over backwards.
    pitch_ = engine::Mathf::Clamp(pitch_ + Input::GetAxis(kLookVerticalAxis) * lookSensitivity * deltaTime,
                                  -90.0f, 90.0f);
    // The right-hand factor acts first: pitch, then yaw about the upright axis. Swapped, the
    // horizon would tilt once both angles are non-zero.
    transform().SetLocalRotation(engine::Quaternion::AngleAxis(yaw_, engine::Vector3::up()) *
                                 engine::Quaternion::AngleAxis(pitch_, engine::Vector3::left()));
}

void FreeFlyCamera::Move(float deltaTime) {
    engine::Transform& moved = transform();
    // At the default speeds a 0.02 s frame gives 0.2 units, 0.6 with Shift and 0.05 with Ctrl.
    const float step = moveSpeed * SpeedFactor() * deltaTime;
    moved.SetPosition(moved.position() + moved.forward() * (step * Input::GetAxis(kForwardAxis)));
    moved.SetPosition(moved.position() + moved.right() * (step * Input::GetAxis(kStrafeAxis)));
}

void FreeFlyCamera::Climb(float deltaTime) {
    engine::Transform& moved = transform();
    // SpeedFactor is left out here, so Shift and Ctrl don't change the climb.
    const float step = climbSpeed * deltaTime;
    if (Input::GetKey(KeyCode::Q)) {
        moved.SetPosition(moved.position() + moved.up() * step);
    }
    if (Input::GetKey(KeyCode::E)) {
        moved.SetPosition(moved.position() - moved.up() * step);
    }
}

float FreeFlyCamera::SpeedFactor() const {
    if (EitherHeld(KeyCode::LeftShift, KeyCode::RightShift)) {
        return fastFactor;
    }
    if (EitherHeld(KeyCode::LeftControl, KeyCode::RightControl)) {
        return slowFactor;
    }
    return 1.0f;
}

void FreeFlyCamera::Reflect(engine::TypeBuilder<FreeFlyCamera>& type) {
    type.Field("lookSensitivity", &FreeFlyCamera::lookSensitivity)
        .Field("climbSpeed", &FreeFlyCamera::climbSpeed)
        .Field("moveSpeed", &FreeFlyCamera::moveSpeed)
        .Field("slowFactor", &FreeFlyCamera::slowFactor)
        .Field("fastFactor", &FreeFlyCamera::fastFactor);
}
ENGINE_REFLECTION(FreeFlyCamera);

}  // namespace brenloch

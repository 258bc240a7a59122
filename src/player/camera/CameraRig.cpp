/*
 * Keeps the yaw and pitch as numbers in degrees and rebuilds the rotation from them, so the
 * transform is read only once, in Setup. Each update first eases the pivot, then adds the look
 * input to the angles, then lets AutoRecentre correct them, and last has ApplyRotation publish the
 * result. Setup has to run before SnapToAngles or UpdateRig, since it seeds the angles and the
 * rest pitch. The two timers and the two filter velocities carry the recentring from frame to
 * frame.
 */
#include "src/player/camera/CameraRig.h"

#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"
#include "platform/render/camera/OrbitAxes.h"
#include "platform/render/camera/VirtualCamera.h"
#include "src/player/body/PlayerBody.h"
#include "src/player/camera/CameraLookInput.h"
#include "src/player/input/InputReader.h"

namespace brenloch {

using engine::Mathf;

void CameraRig::Setup() {
    // Starting on the target leaves the first update no distance to ease across.
    pivot->SetPosition(followTarget->position());
    const engine::Vector3 angles = transform().eulerAngles();
    // DeltaAngle from 0 gives the signed form of an Euler angle, which the clamp needs: with
    // limits of -30 and 60, a rotation read as 350 becomes -10 and stays, where the raw 350 would
    // be clamped to 60.
    pitch_ = Mathf::Clamp(Mathf::DeltaAngle(0.0f, angles.x), minimumPitch, maximumPitch);
    yaw_ = Mathf::DeltaAngle(0.0f, angles.y);
    restPitch_ = pitch_;
    if (virtualCamera == nullptr)
        FindVirtualCamera();
    // Comes after the search above because the axes are taken from the virtual camera's own
    // object.
    if (orbitAxes == nullptr && virtualCamera != nullptr)
        orbitAxes = virtualCamera->GetComponent<engine::OrbitAxes>();
}

void CameraRig::FindVirtualCamera() {
    // The rig's own children win; the search from the root finds a virtual camera elsewhere in the
    // same hierarchy. Both may fail, so users of the field check it.
    virtualCamera = GetComponentInChildren<engine::VirtualCamera>(true);
    if (virtualCamera == nullptr)
        virtualCamera = transform().root().GetComponentInChildren<engine::VirtualCamera>(true);
}

void CameraRig::SnapToAngles() {
    ApplyRotation();
    if (virtualCamera != nullptr)
        virtualCamera->SetPreviousStateValid(false);
}

void CameraRig::UpdateRig() {
    // Returning here also freezes the recentring timers, so a pause does not count as idle time.
    if (engine::Time::timeScale() <= 0.0f)
        return;
    const float deltaTime = engine::Time::deltaTime();
    // At followSpeed 10, a frame of 0.02 s covers 0.2 of the distance. A frame of 0.2 s would give
    // 2 and overshoot, so the clamp makes it land on the target.
    const float t = Mathf::Clamp01(deltaTime * followSpeed);
    pivot->SetPosition(pivot->position() + (followTarget->position() - pivot->position()) * t);

    const float vertical = lookInput->verticalLookDelta();
    const float horizontal = lookInput->horizontalLookDelta();
    const float turn = lookInput->turnAxis();
    // A positive vertical delta lowers the pitch. Clamping the stored value means input past a
    // limit does not pile up, and reversing the look responds at once.
    pitch_ = Mathf::Clamp(pitch_ - lookSensitivity * vertical, minimumPitch, maximumPitch);
    yaw_ += lookSensitivity * horizontal;
    // The turn axis is a rate, so it is scaled by the frame time, unlike the look deltas: a
    // turnSpeed of 90 at full axis adds 1.8 degrees in 0.02 s.
    yaw_ += deltaTime * turnSpeed * turn;

    if (autoRecentre) {
        // Absolute values keep opposite inputs from cancelling: 0.5 up and 0.5 left must count as
        // looking.
        const float lookAmount = Mathf::Abs(vertical) + Mathf::Abs(horizontal) + Mathf::Abs(turn);
        AutoRecentre(lookAmount > kLookActiveThreshold, deltaTime);
    }
    ApplyRotation();
}

bool CameraRig::IsPlayerMoving() {
    const engine::Ref<PlayerBody> player = PlayerBody::Instance();
    if (player == nullptr || player->inputReader == nullptr)
        return false;
    return player->inputReader->GetMoveVector().sqrMagnitude() > kMovingSquaredLength;
}

void CameraRig::AutoRecentre(bool lookActive, float deltaTime) {
    // Look idle time also builds up while the player stands still, so after a long rest only
    // moveDelay holds back the recentring.
    lookIdleTime_ = lookActive ? 0.0f : lookIdleTime_ + deltaTime;
    if (!IsPlayerMoving()) {
        moveTime_ = 0.0f;
        // Stopping or looking drops the filter velocities, so the next recentring eases in from
        // rest instead of resuming at an old speed.
        ResetFilters();
        return;
    }
    moveTime_ += deltaTime;
    if (moveTime_ < moveDelay || lookIdleTime_ < lookIdleDelay) {
        ResetFilters();
        return;
    }
    RecentreYaw(deltaTime);
    // Runs even when RecentreYaw leaves the yaw alone, so the pitch still returns inside the dead
    // band.
    if (pitchReturn)
        pitch_ = Mathf::SmoothDamp(pitch_, restPitch_, pitchVelocity_, pitchReturnSmoothTime,
                                   pitchReturnMaxSpeed, deltaTime);
}

void CameraRig::RecentreYaw(float deltaTime) {
    // Relies on AutoRecentre having just passed IsPlayerMoving, which checks that the player
    // exists.
    const float facing = PlayerBody::Instance()->transform().eulerAngles().y;
    const float difference = Mathf::DeltaAngle(yaw_, facing);
    const float angle = Mathf::Abs(difference);
    // With the defaults, a yaw of 350 and a facing of 60 differ by 70, so the target is 400, the
    // same heading as 40 and 20 short of the facing. Differences up to 20 or above 125 leave the
    // yaw as it is.
    if (angle <= recentreDeadAngle || angle > recentreMaxAngle) {
        yawVelocity_ = 0.0f;
        return;
    }
    // The target follows the yaw, so the rig eases towards the edge of the dead band and never into it.
    const float target = yaw_ + Mathf::Sign(difference) * (angle - recentreDeadAngle);
    yaw_ = Mathf::SmoothDamp(yaw_, target, yawVelocity_, recentreSmoothTime, recentreMaxSpeed, deltaTime);
}

void CameraRig::ResetFilters() {
    yawVelocity_ = 0.0f;
    pitchVelocity_ = 0.0f;
}

void CameraRig::ApplyRotation() {
    transform().SetRotation(engine::Quaternion::Euler(pitch_, yaw_, 0.0f));
    if (orbitAxes == nullptr)
        return;
    // The axis gets the yaw wrapped to -180 up to but not including 180: 270 becomes -90. The
    // rotation above needs no wrapping, because whole turns do not change it.
    orbitAxes->horizontalAxis = Mathf::Repeat(yaw_ + 180.0f, 360.0f) - 180.0f;
    orbitAxes->verticalAxis = pitch_;
}

void CameraRig::SetFieldOfView(float degrees) {
    if (camera != nullptr)
        camera->SetFieldOfView(degrees);
    if (virtualCamera != nullptr)
        virtualCamera->lens.fieldOfView = degrees;
}

void CameraRig::Reflect(engine::TypeBuilder<CameraRig>& type) {
    type.Field("lookInput", &CameraRig::lookInput)
        .Field("followTarget", &CameraRig::followTarget)
        .Field("pivot", &CameraRig::pivot)
        .Field("followSpeed", &CameraRig::followSpeed)
        .Field("turnSpeed", &CameraRig::turnSpeed)
        .Field("lookSensitivity", &CameraRig::lookSensitivity)
        .Field("minimumPitch", &CameraRig::minimumPitch)
        .Field("maximumPitch", &CameraRig::maximumPitch)
        .Field("camera", &CameraRig::camera)
        .Field("virtualCamera", &CameraRig::virtualCamera)
        .Field("orbitAxes", &CameraRig::orbitAxes)
        .Field("autoRecentre", &CameraRig::autoRecentre)
        .Field("lookIdleDelay", &CameraRig::lookIdleDelay)
        .Field("moveDelay", &CameraRig::moveDelay)
        .Field("recentreSmoothTime", &CameraRig::recentreSmoothTime)
        .Field("recentreMaxSpeed", &CameraRig::recentreMaxSpeed)
        .Field("recentreDeadAngle", &CameraRig::recentreDeadAngle)
        .Field("recentreMaxAngle", &CameraRig::recentreMaxAngle)
        .Field("pitchReturn", &CameraRig::pitchReturn)
        .Field("pitchReturnSmoothTime", &CameraRig::pitchReturnSmoothTime)
        .Field("pitchReturnMaxSpeed", &CameraRig::pitchReturnMaxSpeed)
        .Method("SnapToAngles", &CameraRig::SnapToAngles)
        .Method("SetFieldOfView", &CameraRig::SetFieldOfView);
}
ENGINE_REFLECTION(CameraRig);

}  // namespace brenloch

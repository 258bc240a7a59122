/*
 * Eases a transform toward a goal point made from a target's x and y plus an offset. Awake settles
 * what is moved and Start what is followed, so the step in LateUpdate only has to check that both
 * exist. The smoothing's speed is kept in velocity_ from frame to frame, and a new target or a
 * snap sets it back to zero. Positions are written through PlaceMoved alone.
 */
#include "src/camera/follow/FollowCamera.h"

#include "platform/core/loop/Time.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/camera/Camera.h"

namespace brenloch {

void FollowCamera::Awake() {
    if (movedTransform != nullptr) {
        return;
    }
    const engine::Ref<engine::Camera> mainCamera = engine::Camera::main();
    // A script on an object without a camera moves the main camera; the same script on a camera
    // object moves that object, even when another camera is the main one.
    const bool useMain = GetComponent<engine::Camera>() == nullptr && mainCamera != nullptr;
    movedTransform = useMain ? &mainCamera->transform() : &transform();
}

void FollowCamera::Start() {
    // A target given beforehand wins over the tag, and an empty tag turns the lookup off.
    if (target == nullptr && !targetTag.empty()) {
        target = engine::GameObject::FindWithTag(targetTag);
    }
}

void FollowCamera::LateUpdate() {
    if (!CanFollow()) {
        return;
    }
    const engine::Vector3 moved = movedTransform->position();
    const float deltaTime = unscaledTime ? engine::Time::unscaledDeltaTime() : engine::Time::deltaTime();
    PlaceMoved(engine::Vector2::SmoothDamp({moved.x, moved.y}, DesiredPosition(), velocity_, smoothTime,
                                           maxSpeed, deltaTime));
}

void FollowCamera::SetTarget(engine::Ref<engine::GameObject> newTarget) {
    target = newTarget;
    // Speed built up toward the old target would otherwise carry into the first steps toward the
    // new one.
    velocity_ = engine::Vector2::zero();
}

void FollowCamera::SetTargetTransform(engine::Ref<engine::Component> component) {
    SetTarget(component != nullptr ? engine::Ref<engine::GameObject>(&component->gameObject()) : nullptr);
}

void FollowCamera::ClearTarget() {
    SetTarget(nullptr);
}

void FollowCamera::SnapToTarget() {
    if (!CanFollow()) {
        return;
    }
    PlaceMoved(DesiredPosition());
    // Without this the next LateUpdate would start with the old speed and could push the transform
    // off the spot it was just put on.
    velocity_ = engine::Vector2::zero();
}

bool FollowCamera::CanFollow() const {
    return target != nullptr && movedTransform != nullptr;
}

engine::Vector2 FollowCamera::DesiredPosition() const {
    const engine::Vector3 followed = target->transform().position();
    // A target at (3, 4) with an offset of (0, 2) gives (3, 6).
    return {followed.x + offset.x, followed.y + offset.y};
}

void FollowCamera::PlaceMoved(engine::Vector2 position) {
    movedTransform->SetPosition({position.x, position.y, movedTransform->position().z});
}

void FollowCamera::Reflect(engine::TypeBuilder<FollowCamera>& type) {
    type.Field("movedTransform", &FollowCamera::movedTransform)
        .Field("target", &FollowCamera::target)
        .Field("targetTag", &FollowCamera::targetTag)
        .Field("offset", &FollowCamera::offset)
        .Field("smoothTime", &FollowCamera::smoothTime)
        .Field("maxSpeed", &FollowCamera::maxSpeed)
        .Field("unscaledTime", &FollowCamera::unscaledTime)
        .Method("SetTarget", &FollowCamera::SetTarget)
        .Method("SetTargetTransform", &FollowCamera::SetTargetTransform)
        .Method("ClearTarget", &FollowCamera::ClearTarget)
        .Method("SnapToTarget", &FollowCamera::SnapToTarget);
}
ENGINE_REFLECTION(FollowCamera);

}  // namespace brenloch

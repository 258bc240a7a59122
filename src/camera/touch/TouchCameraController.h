#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/app/RuntimePlatform.h"
#include "platform/core/async/Coroutine.h"
#include "platform/core/math/AnimationCurve.h"
#include "platform/core/math/Plane.h"
#include "platform/core/math/Ray.h"
#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/input/legacy/KeyCode.h"
#include "src/camera/touch/CachedBehaviour.h"
#include "src/camera/touch/PerspectiveZoomStyle.h"
#include "src/camera/touch/PinchInfo.h"
#include "src/camera/touch/PlaneAxes.h"
#include "src/camera/touch/TouchEventTypes.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace brenloch {

class TouchGestureReader;

// Moves a camera over a bounded flat area from the gestures of the TouchGestureReader on its object:
// one-finger pan that coasts after release, pinch zoom that may overshoot the range and springs back,
// two-finger turning and tilting when allowed, and taps that report what lies under them. On desktop
// platforms, without touches, the mouse wheel zooms, the right button turns, the middle button tilts,
// and the keypad, the arrows (with a modifier held) and the digits 1 to 3 step or animate the zoom.
//
// The bounds keep every screen-edge mid-point over the area; a pan or pinch may carry the camera into
// an edge band (the pan overshoot) from which it springs back. All motion uses the unscaled frame time.
class TouchCameraController : public CachedBehaviour {
public:
    ENGINE_REFLECTED(TouchCameraController);

    PlaneAxes planeAxes = PlaneAxes::XY;
    PerspectiveZoomStyle perspectiveZoomStyle = PerspectiveZoomStyle::FieldOfView;
    float zoomMin = 4.0f;
    float zoomMax = 12.0f;
    float zoomOvershoot = 1.0f;
    float panOvershoot = 5.0f;
    engine::Vector2 areaMin{-1000.0f, -1000.0f};
    engine::Vector2 areaMax{1000.0f, 1000.0f};
    float smoothingRate = 15.0f;
    float coastDeceleration = 300.0f;
    // Deceleration strength over 1 - speed / maxCoastSpeed.
    engine::AnimationCurve coastDecelerationCurve{
        {{0.0f, 1.0f, 0.0f, 0.0f}, {0.7f, 0.9f, -0.5f, -0.5f}, {1.0f, 0.01f, -0.85f, -0.85f}}};
    float groundHeight = 0.0f;
    bool allowRotation = false;
    bool allowTilt = false;
    float tiltMin = 45.0f;
    float tiltMax = 90.0f;
    bool tiltFollowsZoom = false;
    float tiltAtZoomMin = 45.0f;
    float tiltAtZoomMax = 90.0f;
    HitEvent ObjectTapped;
    Hit2DEvent ObjectTapped2D;
    HitEvent ObjectDoubleTapped;
    Hit2DEvent ObjectDoubleTapped2D;
    std::vector<int> desktopPlatforms{static_cast<int>(engine::RuntimePlatform::WindowsEditor),
                                      static_cast<int>(engine::RuntimePlatform::WindowsPlayer),
                                      static_cast<int>(engine::RuntimePlatform::OSXEditor),
                                      static_cast<int>(engine::RuntimePlatform::OSXPlayer),
                                      static_cast<int>(engine::RuntimePlatform::LinuxEditor),
                                      static_cast<int>(engine::RuntimePlatform::LinuxPlayer),
                                      static_cast<int>(engine::RuntimePlatform::WebGLPlayer)};
    std::vector<engine::KeyCode> keyModifiers{engine::KeyCode::LeftAlt, engine::KeyCode::RightAlt,
                                              engine::KeyCode::LeftControl, engine::KeyCode::RightControl};
    float mouseTurnFactor = 0.01f;
    float mouseTiltScale = 0.005f;
    float wheelZoomFactor = 1.0f;
    float keyTurnFactor = 1.0f;
    float keyTiltFactor = 1.0f;
    float keyZoomFactor = 1.0f;
    float keyRepeatRate = 60.0f;
    float keyRepeatDelay = 0.5f;
    float zoomSpringBackRate = 20.0f;
    float boundsSpringBackRate = 10.0f;
    float maxCoastSpeed = 60.0f;
    float decelerationRamp = 2.0f;
    bool exclusiveTilt = true;
    float pinchZoomSensitivity = 1.0f;
    engine::Ref<engine::Collider> groundCollider;
    engine::Ref<engine::Transform> cameraTransformOverride;
    bool useCustomPanOvershoot = false;
    engine::Vector2 customPanOvershoot{5.0f, 5.0f};
    float turnRatioThreshold = 0.25f;
    float turnMinFingerDistance = 0.125f;
    float turnStartAngle = 2.5f;
    float gestureDecisionMovement = 0.025f;
    float tiltDetectionThreshold = 0.0075f;
    float tiltSpeed = 180.0f;
    bool tiltSpringBack = false;
    float tiltSpringBackMargin = 5.0f;
    float tiltSpringBackRate = 30.0f;
    float tiltSpringBackThreshold = 0.1f;
    bool useAreaAsBounds = false;
    float maxRayDistance = 10000.0f;
    bool coastFromSamples = false;

    // The most recent per-frame velocities kept for coasting.
    static constexpr std::size_t kVelocityHistory = 5;
    // The name of the mouse-wheel axis of the axes file.
    static constexpr const char* kWheelAxis = "Mouse ScrollWheel";

    engine::Camera* camera() const { return camera_.get(); }
    float zoom() const;
    // Applies the zoom (orthographic size, field of view, or distance to the ground) and recomputes the
    // bounds.
    void SetZoom(float zoom);
    bool isTranslationZoom() const;
    bool isCoasting() const;
    bool isDragging() const { return dragging_; }
    bool isPinching() const { return pinching_; }
    bool smoothing() const { return smoothing_; }
    void SetSmoothing(bool smoothing) { smoothing_ = smoothing; }
    engine::Vector2 boundsMin() const { return boundsMin_; }
    engine::Vector2 boundsMax() const { return boundsMax_; }
    // The coasting velocity (minus the motion) in plane coordinates; writing it clears the third part.
    engine::Vector2 coastingVelocity() const { return {coastVelocity_.x, coastVelocity_.y}; }
    void SetCoastingVelocity(const engine::Vector2& velocity) {
        coastVelocity_ = {velocity.x, velocity.y, 0.0f};
    }
    const std::vector<engine::Vector3>& recordedVelocities() const { return velocities_; }
    engine::Vector3 targetPosition() const { return target_; }
    void SetTargetPosition(const engine::Vector3& target) { target_ = target; }
    const engine::Plane& referencePlane() const;
    engine::Vector3 planeNormal() const { return referencePlane().normal; }
    engine::Vector3 cameraRight() const { return cachedTransform().right(); }
    // The camera's turn about the plane normal: its Euler angle about y over XZ, about z over XY.
    float turnAngle() const;

    // Which of the two plane axes (x, then y or z) a caller still lets move; see BoundsOverflow.
    struct AxisFlags {
        bool x = true;
        bool y = true;
    };

    void ComputeBounds();
    void ResetBounds() { ComputeBounds(); }
    // Moves the reference plane; the camera stays where it is.
    void SetGroundHeight(float height);
    // The ground point on the ray: on groundCollider when set, else on the reference plane in front of
    // the ray's origin; none on a miss.
    std::optional<engine::Vector3> TryRaycastGround(const engine::Ray& ray) const;
    // The ground point under the first pointer; zero when no pointer is down.
    engine::Vector3 GroundPointUnderPointer() const;
    // Leaves the camera alone on drags until the pointer is released (something else is being dragged).
    void BlockPanUntilRelease() { panBlocked_ = true; }
    // The point on the reference plane along the ray, or a far point on a miss (logged once).
    engine::Vector3 RayToGround(const engine::Ray& ray) const;
    engine::Vector3 ClampToBounds(const engine::Vector3& position, bool useOvershoot) const;
    // How far the position must move to come back into the bounds shrunk by `margin`, in plane
    // coordinates; clears the flag of every axis that overflows.
    engine::Vector2 BoundsOverflow(const engine::Vector3& position, const engine::Vector2& margin,
                                   AxisFlags& axes) const;
    // Whether the position lies within the bounds shrunk by `margin` (its edges included), or beyond them.
    bool IsWithinBounds(const engine::Vector3& position,
                        const engine::Vector2& margin = engine::Vector2::zero()) const;
    bool IsBeyondBounds(const engine::Vector3& position,
                        const engine::Vector2& margin = engine::Vector2::zero()) const {
        return !IsWithinBounds(position, margin);
    }
    // The mean of the recorded per-frame velocities in plane coordinates; zero when none is recorded.
    engine::Vector2 MeanRecordedVelocity() const;
    // Where the ray's line meets the plane through the origin with the current normal, unchecked: a ray
    // along the plane gives no finite point, and a point behind the ray's origin counts.
    engine::Vector3 IntersectOriginPlane(const engine::Ray& ray) const;
    // The ground point under the second screen point minus the one under the first.
    engine::Vector3 GroundDelta(const engine::Vector3& fromScreen, const engine::Vector3& toScreen) const;
    // Turns the camera about its right axis through its ground point, kept within tiltMin..tiltMax.
    void Tilt(float angle);
    // Turns the camera about `axis` through `pivot` back into tiltMin..tiltMax, in one rotation by the
    // missing amount; nothing when the tilt is inside.
    void TiltInto(const engine::Vector3& pivot, const engine::Vector3& axis);
    float TiltAngle(const engine::Vector3& axis) const;
    // The tilt that brings the camera back into tiltMin + margin .. tiltMax - margin; 0 inside.
    float TiltOverflow(float margin) const;
    void ApplyTiltForZoom(float zoom);
    void ResetTiltForZoom() { ApplyTiltForZoom(zoom()); }
    // Clamps zoom - delta into the range, applies it, returns the change made.
    float ZoomBy(float delta);
    // Eases the zoom to `target` over 0.3 s of game time.
    void AnimateZoomTo(float target);
    void ResetRotation(float angle);
    // The defaults an editor gives a new controller from its camera: XZ for a view tilted 45 degrees or
    // more toward the ground, else XY, and the zoom range of an orthographic or a perspective camera.
    void ResetToViewDefaults();
    // An error text when the camera's view does not fit planeAxes; empty when it does.
    std::string CheckAxesSetup() const;
    engine::Vector3 ScreenCentreGround() const;
    engine::Ray ScreenCentreRay() const;
    engine::Vector2 To2D(const engine::Vector3& point) const;
    engine::Vector3 From2D(const engine::Vector2& point, float height) const;
    float HeightOf(const engine::Vector3& point) const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Coasting slows down after everything else of the frame has moved the camera.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    struct PinchState {
        float zoomAtStart = 0.0f;
        engine::Vector3 groundPoint;
        engine::Vector3 centre;
        engine::Vector3 smoothedCentre;
        float distance = 0.0f;
        float startDistance = 0.0f;
        float smoothedDistance = 0.0f;
        float rotation = 0.0f;
        float smoothedRotation = 0.0f;
        float appliedRotation = 0.0f;
        bool rotationWaiting = true;
        bool rotationAllowed = false;
        float tilt = 0.0f;
        float absoluteTilt = 0.0f;
        float appliedTilt = 0.0f;
        bool decided = false;
        bool tilting = false;
    };

    engine::Vector2 overshoot() const;
    void BuildPlanes();
    void RebaseOnGroundCollider(const engine::Vector3& screenPoint);
    engine::Ray ScreenRay(const engine::Vector3& screenPoint) const;
    engine::Vector3 position() const { return cachedTransform().position(); }
    void SetPosition(const engine::Vector3& position) { cachedTransform().SetPosition(position); }
    void StopCoasting() { coastVelocity_ = engine::Vector3::zero(); }
    void RecordVelocity(const engine::Vector3& velocity);

    void OnPointerPressed(engine::Vector3 position);
    void OnPointerReleased();
    void OnDragStarted(engine::Vector3 position, bool isLongTap);
    void OnDragMoved(engine::Vector3 start, engine::Vector3 current, engine::Vector3 offset);
    void OnDragEnded(engine::Vector3 position, engine::Vector3 averageMovement);
    void OnPinchStarted(engine::Vector3 centre, float distance);
    void OnPinchInfoChanged(const PinchInfo& info);
    void OnPinchEnded();
    void OnTapped(engine::Vector3 position, bool isDoubleTap, bool isLongTap);
    void StartPinch(const engine::Vector3& centre, float distance);

    void UpdatePinch(float dt);
    void UpdatePinchAnchor(bool forceCentre);
    void UpdatePosition(float dt);
    void Decelerate(float dt);
    void SpringBackZoom(float dt);
    void SpringBackTilt(float dt);
    void RunDesktopControls();
    void TurnAbout(const engine::Vector3& screenPoint, float degrees);
    void ZoomAt(float amount);
    engine::Vector3 CoastingVelocityAtDragEnd() const;
    engine::Vector3 MeanVelocity() const;
    engine::Coroutine AnimateZoom(float target);
    engine::Coroutine RecomputeBoundsNextFrame();

    engine::Ref<engine::Camera> camera_;
    engine::Ref<TouchGestureReader> reader_;
    engine::Plane planeXY_;
    engine::Plane planeXZ_;
    engine::Vector2 boundsMin_;
    engine::Vector2 boundsMax_;
    engine::Vector3 target_;
    bool smoothing_ = true;
    engine::Vector3 dragStartCameraPosition_;
    engine::Vector3 coastVelocity_;
    float coastStartTime_ = 0.0f;
    std::vector<engine::Vector3> velocities_;
    engine::Vector3 cameraVelocity_;
    engine::Vector3 lastCameraPosition_;
    bool dragging_ = false;
    bool pinching_ = false;
    bool panBlocked_ = false;
    PinchState pinch_;
    // Where the last anchor step left the camera; none before the first.
    std::optional<engine::Vector3> anchoredPosition_;
    engine::Vector3 lastMousePosition_;
    engine::Vector3 turnPivot_;
    float keyRepeatStart_ = 0.0f;
    bool subscribed_ = false;
    // The ground ray miss is reported once per controller.
    mutable bool rayMissLogged_ = false;
    std::vector<int> handlerIds_;
};

}  // namespace brenloch

/*
 * Pans, zooms, turns and tilts a camera over a ground plane from touch gestures, and from mouse
 * and keyboard on the listed desktop platforms. Drag and pinch handlers, subscribed in Start,
 * store start values and targets; Update then moves the camera, handling the pinch first, then the
 * position, desktop input and the zoom's return into range. A finished drag leaves a coasting
 * velocity that Update applies and LateUpdate slows. The bounds depend on the pose, so changes of
 * zoom, tilt and turn recompute them before later clamps rely on them.
 */
#include "src/camera/touch/TouchCameraController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/app/Application.h"
#include "platform/core/app/Debug.h"
#include "platform/core/app/Screen.h"
#include "platform/core/async/NextFrame.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/reflect/AnimationCurveCodec.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/colliders/Collider.h"
#include "platform/render/camera/Camera.h"
#include "src/camera/touch/PointerSource.h"
#include "src/camera/touch/TouchGestureReader.h"

namespace brenloch {

using engine::Input;
using engine::KeyCode;
using engine::Mathf;
using engine::Ray;
using engine::Time;
using engine::Vector2;
using engine::Vector3;

void TouchCameraController::Reflect(engine::TypeBuilder<TouchCameraController>& type) {
    type.Needs("Camera")
        .Needs("TouchGestureReader")
        .Field("planeAxes", &TouchCameraController::planeAxes)
        .Field("perspectiveZoomStyle", &TouchCameraController::perspectiveZoomStyle)
        .Field("zoomMin", &TouchCameraController::zoomMin)
        .Field("zoomMax", &TouchCameraController::zoomMax)
        .Field("zoomOvershoot", &TouchCameraController::zoomOvershoot)
        .Field("panOvershoot", &TouchCameraController::panOvershoot)
        .Field("areaMin", &TouchCameraController::areaMin)
        .Field("areaMax", &TouchCameraController::areaMax)
        .Field("smoothingRate", &TouchCameraController::smoothingRate)
        .Field("coastDeceleration", &TouchCameraController::coastDeceleration)
        .Field("coastDecelerationCurve", &TouchCameraController::coastDecelerationCurve)
        .Field("groundHeight", &TouchCameraController::groundHeight)
        .Field("allowRotation", &TouchCameraController::allowRotation)
        .Field("allowTilt", &TouchCameraController::allowTilt)
        .Field("tiltMin", &TouchCameraController::tiltMin)
        .Field("tiltMax", &TouchCameraController::tiltMax)
        .Field("tiltFollowsZoom", &TouchCameraController::tiltFollowsZoom)
        .Field("tiltAtZoomMin", &TouchCameraController::tiltAtZoomMin)
        .Field("tiltAtZoomMax", &TouchCameraController::tiltAtZoomMax)
        .Field("ObjectTapped", &TouchCameraController::ObjectTapped)
        .Field("ObjectTapped2D", &TouchCameraController::ObjectTapped2D)
        .Field("ObjectDoubleTapped", &TouchCameraController::ObjectDoubleTapped)
        .Field("ObjectDoubleTapped2D", &TouchCameraController::ObjectDoubleTapped2D)
        .Field("desktopPlatforms", &TouchCameraController::desktopPlatforms)
        .Field("keyModifiers", &TouchCameraController::keyModifiers)
        .Field("mouseTurnFactor", &TouchCameraController::mouseTurnFactor)
        .Field("mouseTiltScale", &TouchCameraController::mouseTiltScale)
        .Field("wheelZoomFactor", &TouchCameraController::wheelZoomFactor)
        .Field("keyTurnFactor", &TouchCameraController::keyTurnFactor)
        .Field("keyTiltFactor", &TouchCameraController::keyTiltFactor)
        .Field("keyZoomFactor", &TouchCameraController::keyZoomFactor)
        .Field("keyRepeatRate", &TouchCameraController::keyRepeatRate)
        .Field("keyRepeatDelay", &TouchCameraController::keyRepeatDelay)
        .Field("zoomSpringBackRate", &TouchCameraController::zoomSpringBackRate)
        .Field("boundsSpringBackRate", &TouchCameraController::boundsSpringBackRate)
        .Field("maxCoastSpeed", &TouchCameraController::maxCoastSpeed)
        .Field("decelerationRamp", &TouchCameraController::decelerationRamp)
        .Field("exclusiveTilt", &TouchCameraController::exclusiveTilt)
        .Field("pinchZoomSensitivity", &TouchCameraController::pinchZoomSensitivity)
        .Field("groundCollider", &TouchCameraController::groundCollider)
        .Field("cameraTransformOverride", &TouchCameraController::cameraTransformOverride)
        .Field("useCustomPanOvershoot", &TouchCameraController::useCustomPanOvershoot)
        .Field("customPanOvershoot", &TouchCameraController::customPanOvershoot)
        .Field("turnRatioThreshold", &TouchCameraController::turnRatioThreshold)
        .Field("turnMinFingerDistance", &TouchCameraController::turnMinFingerDistance)
        .Field("turnStartAngle", &TouchCameraController::turnStartAngle)
        .Field("gestureDecisionMovement", &TouchCameraController::gestureDecisionMovement)
        .Field("tiltDetectionThreshold", &TouchCameraController::tiltDetectionThreshold)
        .Field("tiltSpeed", &TouchCameraController::tiltSpeed)
        .Field("tiltSpringBack", &TouchCameraController::tiltSpringBack)
        .Field("tiltSpringBackMargin", &TouchCameraController::tiltSpringBackMargin)
        .Field("tiltSpringBackRate", &TouchCameraController::tiltSpringBackRate)
        .Field("tiltSpringBackThreshold", &TouchCameraController::tiltSpringBackThreshold)
        .Field("useAreaAsBounds", &TouchCameraController::useAreaAsBounds)
        .Field("maxRayDistance", &TouchCameraController::maxRayDistance)
        .Field("coastFromSamples", &TouchCameraController::coastFromSamples)
        .Method("ComputeBounds", &TouchCameraController::ComputeBounds)
        .Method("SetGroundHeight", &TouchCameraController::SetGroundHeight)
        .Method("AnimateZoomTo", &TouchCameraController::AnimateZoomTo);
}
ENGINE_REFLECTION(TouchCameraController);

namespace {

// Serves as the limit for squared lengths, so that all but vanishing motion still counts as
// motion.
constexpr float kSmallestFloat = std::numeric_limits<float>::denorm_min();
constexpr float kZoomAnimationSeconds = 0.3f;
// A pinch classified as tilt turns into a zoom while its absolute swipe stays below this.
constexpr float kTiltStillZoomable = 0.025f;
// Change of the finger distance, relative to the screen, from which a barely begun tilt is taken
// for a zoom after all.
constexpr float kTiltRestartDistance = 0.05f;
constexpr float kSmallestPinchDistance = 0.0001f;
constexpr float kDesktopTurnDegrees = 100.0f;
constexpr float kLargestDesktopTilt = 25.0f;
constexpr float kKeyStep = 0.05f;
constexpr float kAxisMatchSquared = 1e-10f;
constexpr const char* kRayMissError =
    "TouchCameraController: a camera ray does not meet the ground; using a far point instead.";

float ScreenWidth() {
    return static_cast<float>(engine::Screen::width());
}

float ScreenHeight() {
    return static_cast<float>(engine::Screen::height());
}

Vector3 ScreenCentre() {
    return {ScreenWidth() * 0.5f, ScreenHeight() * 0.5f, 0.0f};
}

}  // namespace

void TouchCameraController::Awake() {
    // Must come first: position, zoom and tilt below are read from the cached transform.
    if (cameraTransformOverride != nullptr)
        SetCachedTransform(*cameraTransformOverride);
    camera_ = GetComponent<engine::Camera>();
    reader_ = GetComponent<TouchGestureReader>();
    smoothing_ = true;
    // RecordVelocity adds a sample before it drops the oldest, so the list briefly holds one more
    // than the history.
    velocities_.reserve(kVelocityHistory + 1);
    // The tilt and zoom code below casts rays onto these planes, so they have to exist before it
    // runs.
    BuildPlanes();
    // The zoom clamps need zoomMin to be the smaller value. The warning is built before the swap
    // so that it shows the values as they were set.
    if (zoomMin > zoomMax) {
        engine::Debug::LogWarning("TouchCameraController: zoomMax (" + std::to_string(zoomMax) +
                                      ") is below zoomMin (" + std::to_string(zoomMin) +
                                      "); the two are swapped.",
                                  this);
        std::swap(zoomMin, zoomMax);
    }
    if (camera_ == nullptr) {
        engine::Debug::LogError("TouchCameraController needs a Camera on its object.", this);
        return;
    }
    if (tiltFollowsZoom)
        ApplyTiltForZoom(zoom());
    ComputeBounds();
    // Taken after the tilt, which may have moved the camera; otherwise the first Update would
    // measure that jump as velocity.
    lastCameraPosition_ = position();
    if (const std::string problem = CheckAxesSetup(); !problem.empty())
        engine::Debug::LogError(problem, this);
}

void TouchCameraController::Start() {
    if (reader_ != nullptr) {
        TouchGestureReader& reader = *reader_;
        // OnDestroy removes the handlers by index, so the order here and the order there must stay
        // the same.
        handlerIds_ = {reader.Tapped.Add(*this, &TouchCameraController::OnTapped),
                       reader.DragStarted.Add(*this, &TouchCameraController::OnDragStarted),
                       reader.DragMoved.Add(*this, &TouchCameraController::OnDragMoved),
                       reader.DragEnded.Add(*this, &TouchCameraController::OnDragEnded),
                       reader.PointerPressed.Add(*this, &TouchCameraController::OnPointerPressed),
                       reader.PointerReleased.Add(*this, &TouchCameraController::OnPointerReleased),
                       reader.PinchStarted.Add(*this, &TouchCameraController::OnPinchStarted),
                       reader.PinchInfoChanged.Add(*this, &TouchCameraController::OnPinchInfoChanged),
                       reader.PinchEnded.Add(*this, &TouchCameraController::OnPinchEnded)};
        subscribed_ = true;
    } else {
        engine::Debug::LogError("TouchCameraController needs a TouchGestureReader on its object.", this);
    }
    if (camera_ != nullptr)
        StartCoroutine(RecomputeBoundsNextFrame());
}

void TouchCameraController::OnDestroy() {
    // A reader that is already gone holds no handlers to remove, and without a subscription the
    // ids mean nothing.
    if (!subscribed_ || reader_ == nullptr)
        return;
    TouchGestureReader& reader = *reader_;
    reader.Tapped.Remove(handlerIds_[0]);
    reader.DragStarted.Remove(handlerIds_[1]);
    reader.DragMoved.Remove(handlerIds_[2]);
    reader.DragEnded.Remove(handlerIds_[3]);
    reader.PointerPressed.Remove(handlerIds_[4]);
    reader.PointerReleased.Remove(handlerIds_[5]);
    reader.PinchStarted.Remove(handlerIds_[6]);
    reader.PinchInfoChanged.Remove(handlerIds_[7]);
    reader.PinchEnded.Remove(handlerIds_[8]);
    subscribed_ = false;
}

engine::Coroutine TouchCameraController::RecomputeBoundsNextFrame() {
    // The bounds depend on the screen size and the pose, so this second pass picks up changes made
    // to them since Awake.
    co_await engine::NextFrame{};
    ComputeBounds();
}

// ----- planes, rays and bounds -----

void TouchCameraController::BuildPlanes() {
    // A plane holds the points p with dot(normal, p) + distance = 0. With a groundHeight of 2, the
    // first gives z = 2 and the second y = 2; the signs of the distances differ because the first
    // normal points along negative z.
    planeXY_ = engine::Plane(Vector3(0.0f, 0.0f, -1.0f), groundHeight);
    planeXZ_ = engine::Plane(Vector3(0.0f, 1.0f, 0.0f), -groundHeight);
}

const engine::Plane& TouchCameraController::referencePlane() const {
    return planeAxes == PlaneAxes::XY ? planeXY_ : planeXZ_;
}

Vector2 TouchCameraController::To2D(const Vector3& point) const {
    return planeAxes == PlaneAxes::XY ? Vector2(point.x, point.y) : Vector2(point.x, point.z);
}

// Reverses To2D when given the height that HeightOf reads from the same point. On the XZ plane,
// (3, 4) at height 10 becomes (3, 10, 4).
Vector3 TouchCameraController::From2D(const Vector2& point, float height) const {
    return planeAxes == PlaneAxes::XY ? Vector3(point.x, point.y, height) : Vector3(point.x, height, point.y);
}

float TouchCameraController::HeightOf(const Vector3& point) const {
    return planeAxes == PlaneAxes::XY ? point.z : point.y;
}

Vector2 TouchCameraController::overshoot() const {
    return useCustomPanOvershoot ? customPanOvershoot : Vector2(panOvershoot, panOvershoot);
}

Ray TouchCameraController::ScreenRay(const Vector3& screenPoint) const {
    return camera_->ScreenPointToRay(screenPoint);
}

Vector3 TouchCameraController::RayToGround(const Ray& ray) const {
    const engine::Plane& plane = referencePlane();
    const float along = Vector3::Dot(ray.direction(), plane.normal);
    if (!Mathf::Approximately(along, 0.0f)) {
        // Solves the plane equation for the distance along the ray. A camera at height 10 looking
        // straight down on ground at height 2 gives (-10 + 2) / -1 = 8.
        const float enter = (-Vector3::Dot(ray.origin(), plane.normal) - plane.distance) / along;
        // A perspective ray close to the horizon can meet the plane extremely far away, so hits
        // beyond maxRayDistance count as misses. Orthographic rays run parallel to one another and
        // are exempt.
        if (enter > 0.0f && (camera_->orthographic() || enter <= maxRayDistance))
            return ray.origin() + ray.direction() * enter;
    }
    // Logged once per controller, because the same miss can recur several times in a single frame.
    if (!rayMissLogged_) {
        rayMissLogged_ = true;
        engine::Debug::LogError(kRayMissError, this);
    }
    // The substitute lies maxRayDistance away from the flattened origin, in the flattened
    // direction of the ray, so callers can go on calculating without a special case for a miss.
    const Vector2 origin = To2D(ray.origin());
    const Vector3 flatOrigin = From2D(origin, 0.0f);
    const Vector3 flatDirection = From2D(To2D(ray.direction()), 0.0f).normalized();
    return flatOrigin + flatDirection * maxRayDistance;
}

Vector3 TouchCameraController::ScreenCentreGround() const {
    return RayToGround(ScreenCentreRay());
}

Ray TouchCameraController::ScreenCentreRay() const {
    return ScreenRay(ScreenCentre());
}

// Meets the plane through the world origin, whatever the groundHeight. The result can lie behind
// the ray's start, and the ray must not run parallel to the plane, since the divisor would then be
// 0.
Vector3 TouchCameraController::IntersectOriginPlane(const Ray& ray) const {
    const Vector3 normal = planeNormal();
    return ray.origin() -
           ray.direction() * (Vector3::Dot(ray.origin(), normal) / Vector3::Dot(ray.direction(), normal));
}

std::optional<Vector3> TouchCameraController::TryRaycastGround(const Ray& ray) const {
    // A ground collider replaces the plane altogether: a ray that misses it returns nothing, even
    // where the plane would have been hit.
    if (groundCollider != nullptr) {
        engine::RaycastHit hit;
        if (groundCollider->Raycast(ray, hit, engine::Physics::kInfinity))
            return hit.point;
        return std::nullopt;
    }
    float enter = 0.0f;
    if (referencePlane().Raycast(ray, enter) && enter > 0.0f)
        return ray.GetPoint(enter);
    return std::nullopt;
}

// Zero stands for no pointer, no camera and no ground hit as well as for the origin itself; a
// caller that must tell them apart needs TryRaycastGround.
Vector3 TouchCameraController::GroundPointUnderPointer() const {
    const auto pointer = PointerSource::FirstPointer();
    if (!pointer || camera_ == nullptr)
        return Vector3::zero();
    return TryRaycastGround(ScreenRay(pointer->position)).value_or(Vector3::zero());
}

void TouchCameraController::ComputeBounds() {
    // Rebuilding here lets a changed groundHeight or plane take effect with the next bounds, and
    // ends a plane height set by RebaseOnGroundCollider.
    BuildPlanes();
    // In this mode the area limits the camera's own position, without regard to how much ground
    // the view covers.
    if (useAreaAsBounds) {
        boundsMin_ = areaMin;
        boundsMax_ = areaMax;
        return;
    }
    if (camera_ == nullptr)
        return;
    // The ground point directly below the camera, measured along the plane's normal; with a tilted
    // camera it differs from the point at the screen centre.
    const Vector2 centre = To2D(RayToGround(Ray(position(), referencePlane().normal * -1.0f)));
    const float width = ScreenWidth();
    const float height = ScreenHeight();
    // The middles of the four screen edges stand for the visible ground. With a tilted perspective
    // camera, the corners can see further than these limits account for.
    const Vector3 edges[] = {{width, height * 0.5f, 0.0f},
                             {0.0f, height * 0.5f, 0.0f},
                             {width * 0.5f, height, 0.0f},
                             {width * 0.5f, 0.0f, 0.0f}};
    Vector2 low(std::numeric_limits<float>::max(), std::numeric_limits<float>::max());
    Vector2 high(std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest());
    for (const Vector3& edge : edges) {
        const Vector2 ground = To2D(RayToGround(ScreenRay(edge)));
        low = Vector2::Min(low, ground);
        high = Vector2::Max(high, ground);
    }
    // The view's reach beyond the camera is taken off the area on both sides. A camera above x 0
    // that sees from -5 to 5, over an area from 0 to 100, may move from 0 + 5 = 5 to 100 - 5 = 95.
    boundsMin_ = centre - low + areaMin;
    boundsMax_ = centre - high + areaMax;
    // An area narrower than twice the overshoot leaves just the band around its centre.
    const Vector2 margin = overshoot();
    for (int axis = 0; axis < 2; ++axis) {
        float& low2 = axis == 0 ? boundsMin_.x : boundsMin_.y;
        float& high2 = axis == 0 ? boundsMax_.x : boundsMax_.y;
        const float m = axis == 0 ? margin.x : margin.y;
        // With bounds from 0 to 10 and a margin of 8, the middle is 5 and the bounds become -3 to
        // 13. Taking the margin off again leaves exactly 5, so the limits do not cross.
        if (2.0f * m > high2 - low2) {
            const float middle = (high2 + low2) * 0.5f;
            low2 = middle - m;
            high2 = middle + m;
        }
    }
}

Vector3 TouchCameraController::ClampToBounds(const Vector3& position, bool useOvershoot) const {
    // The overshoot narrows the range instead of widening it. Drags are clamped without it and may
    // enter the strip at the edge, from which UpdatePosition pulls the camera back after release.
    const Vector2 margin = useOvershoot ? overshoot() : Vector2::zero();
    Vector2 flat = To2D(position);
    // The low limit is tested first and therefore wins should the two limits cross.
    flat.x = flat.x < boundsMin_.x + margin.x ? boundsMin_.x + margin.x
                                              : std::min(flat.x, boundsMax_.x - margin.x);
    flat.y = flat.y < boundsMin_.y + margin.y ? boundsMin_.y + margin.y
                                              : std::min(flat.y, boundsMax_.y - margin.y);
    return From2D(flat, HeightOf(position));
}

Vector2 TouchCameraController::BoundsOverflow(const Vector3& position, const Vector2& margin,
                                              AxisFlags& axes) const {
    const Vector2 flat = To2D(position);
    const Vector2 low = boundsMin_ + margin;
    const Vector2 high = boundsMax_ - margin;
    // The result is the signed way back into range: with limits of 5 and 95, an x of 3 gives 2 and
    // an x of 98 gives -3.
    const Vector2 overflow(flat.x < low.x    ? low.x - flat.x
                           : flat.x > high.x ? high.x - flat.x
                                             : 0.0f,
                           flat.y < low.y    ? low.y - flat.y
                           : flat.y > high.y ? high.y - flat.y
                                             : 0.0f);
    // Flags are cleared here but not set, so a caller has to pass a fresh set for each query.
    if (overflow.x != 0.0f)
        axes.x = false;
    if (overflow.y != 0.0f)
        axes.y = false;
    return overflow;
}

bool TouchCameraController::IsWithinBounds(const Vector3& position, const Vector2& margin) const {
    const Vector2 flat = To2D(position);
    const Vector2 low = boundsMin_ + margin;
    const Vector2 high = boundsMax_ - margin;
    return flat.x >= low.x && flat.x <= high.x && flat.y >= low.y && flat.y <= high.y;
}

Vector3 TouchCameraController::GroundDelta(const Vector3& fromScreen, const Vector3& toScreen) const {
    // Both points are cast from the camera's present pose, so a shift of the camera along the
    // ground moves both alike and cancels out. A drag can thus be measured while the camera is
    // already following it.
    return RayToGround(ScreenRay(toScreen)) - RayToGround(ScreenRay(fromScreen));
}

void TouchCameraController::SetGroundHeight(float height) {
    groundHeight = height;
    // Also rebuilds the planes; assigning groundHeight directly leaves them at the old height
    // until the bounds are next computed.
    ComputeBounds();
}

void TouchCameraController::RebaseOnGroundCollider(const Vector3& screenPoint) {
    if (groundCollider == nullptr || camera_ == nullptr)
        return;
    engine::RaycastHit hit;
    // Puts the plane at the height where the finger meets the collider, so that dragging on a hill
    // follows the hill's surface. A hit at y 3 gives a distance of -3. groundHeight stays as it
    // is, and the next ComputeBounds goes back to it.
    if (groundCollider->Raycast(ScreenRay(screenPoint), hit, std::numeric_limits<float>::max()))
        planeXZ_ = engine::Plane(Vector3::up(), -hit.point.y);
}

// Tests just the two exact view directions; a camera at some other angle passes with either
// setting. An empty string means no mismatch was found.
std::string TouchCameraController::CheckAxesSetup() const {
    const Vector3 forward = cachedTransform().forward();
    if ((forward - Vector3::down()).sqrMagnitude() < kAxisMatchSquared && planeAxes != PlaneAxes::XZ)
        return "TouchCameraController: the camera looks straight down; planeAxes should be XZ.";
    if ((forward - Vector3::forward()).sqrMagnitude() < kAxisMatchSquared && planeAxes != PlaneAxes::XY)
        return "TouchCameraController: the camera looks along +z; planeAxes should be XY.";
    return {};
}

void TouchCameraController::ResetToViewDefaults() {
    engine::Transform& view = cachedTransform();
    // The cross product is level and points backward, so a camera looking at the horizon measures
    // 0 degrees and one looking straight down 90. From 45 on, the ground plane is chosen.
    const float tilt = Vector3::Angle(Vector3::Cross(Vector3::up(), view.right()), view.forward() * -1.0f);
    planeAxes = tilt >= 45.0f ? PlaneAxes::XZ : PlaneAxes::XY;
    // Zoom is an orthographic size in this branch and a distance to the ground in the one below,
    // hence the separate ranges.
    if (camera_ == nullptr || camera_->orthographic()) {
        zoomMin = 4.0f;
        zoomMax = 13.0f;
        zoomOvershoot = 1.0f;
        return;
    }
    zoomMin = 5.0f;
    zoomMax = 40.0f;
    zoomOvershoot = 3.0f;
    perspectiveZoomStyle = PerspectiveZoomStyle::Translation;
}

// ----- zoom -----

bool TouchCameraController::isTranslationZoom() const {
    return camera_ != nullptr && !camera_->orthographic() &&
           perspectiveZoomStyle == PerspectiveZoomStyle::Translation;
}

bool TouchCameraController::isCoasting() const {
    return coastVelocity_.sqrMagnitude() > kSmallestFloat;
}

// The unit depends on the camera: orthographic size, field of view in degrees, or distance to the
// ground along the view. zoomMin and zoomMax have to be given in that unit; a smaller value shows
// the ground closer in each case.
float TouchCameraController::zoom() const {
    if (camera_ == nullptr)
        return 0.0f;
    if (camera_->orthographic())
        return camera_->orthographicSize();
    if (!isTranslationZoom())
        return camera_->fieldOfView();
    return Vector3::Distance(position(), ScreenCentreGround());
}

void TouchCameraController::SetZoom(float value) {
    if (camera_ == nullptr)
        return;
    if (camera_->orthographic()) {
        camera_->SetOrthographicSize(value);
    } else if (!isTranslationZoom()) {
        camera_->SetFieldOfView(value);
    } else {
        // Read before the camera moves, since the camera backs away from this point along its
        // view: a value of 20 puts it 20 units away with the same ground still centred.
        const Vector3 ground = ScreenCentreGround();
        SetPosition(ground - cachedTransform().forward() * value);
    }
    ComputeBounds();
}

float TouchCameraController::ZoomBy(float delta) {
    const float before = zoom();
    // A positive delta zooms in. At zoom 6 with a zoomMin of 5, a delta of 3 stops at 5, and the
    // caller gets back the 1 that was applied.
    const float after = Mathf::Clamp(before - delta, zoomMin, zoomMax);
    // Tilting first turns the camera about the ground at the screen centre, so SetZoom then sets
    // the distance to that same point along the new view direction.
    if (tiltFollowsZoom)
        ApplyTiltForZoom(after);
    SetZoom(after);
    return before - after;
}

void TouchCameraController::AnimateZoomTo(float target) {
    StartCoroutine(AnimateZoom(target));
}

// Game time: a paused game holds the animation. A new request runs beside a running one.
engine::Coroutine TouchCameraController::AnimateZoom(float target) {
    const float start = zoom();
    if (Mathf::Approximately(start, target))
        co_return;
    const float startTime = Time::time();
    while (Time::time() < startTime + kZoomAnimationSeconds) {
        const float phase = (Time::time() - startTime) / kZoomAnimationSeconds;
        // Half a sine wave, shifted into the range 0 to 1: a phase of 0 gives 0, 0.25 about 0.15,
        // 0.5 gives 0.5 and 1 gives 1, so the zoom starts and ends gently.
        const float eased = Mathf::Clamp01(std::sin(phase * Mathf::PI - Mathf::PI * 0.5f) * 0.5f + 0.5f);
        SetZoom(start + (target - start) * eased);
        co_await engine::NextFrame{};
    }
    // The loop stops short of phase 1, so the exact target is set here. It is not clamped; a
    // target out of range is drawn back by SpringBackZoom.
    SetZoom(target);
}

void TouchCameraController::SpringBackZoom(float dt) {
    const float current = zoom();
    const float excess = current > zoomMax ? current - zoomMax : current < zoomMin ? current - zoomMin : 0.0f;
    if (Mathf::Approximately(excess, 0.0f))
        return;
    // Takes back a share of the excess, so the return slows as it nears the limit. At zoom 43 with
    // a zoomMax of 40, a rate of 10 and a dt of 0.02 remove 0.6. Clamping the share to 1 keeps a
    // long frame from carrying the zoom past the limit.
    float step = excess * Mathf::Clamp01(zoomSpringBackRate * dt);
    step = Mathf::Clamp(step, -std::fabs(excess), std::fabs(excess));
    SetZoom(current - step);
}

// ----- tilt and turn -----

float TouchCameraController::turnAngle() const {
    const Vector3 angles = cachedTransform().eulerAngles();
    return planeAxes == PlaneAxes::XZ ? angles.y : angles.z;
}

float TouchCameraController::TiltAngle(const Vector3& axis) const {
    const Vector3 forward = cachedTransform().forward();
    // Measures 90 degrees when the camera faces the plane head-on and 0 when it looks along it,
    // for a plane of either orientation.
    return Vector3::Angle(Vector3::Cross(planeNormal(), axis), forward * -1.0f);
}

void TouchCameraController::Tilt(float angle) {
    if (camera_ == nullptr)
        return;
    engine::Transform& camera = cachedTransform();
    const Vector3 right = camera.right();
    // Turning about the ground at the screen centre keeps that point centred and at the same
    // distance.
    const Vector3 pivot = RayToGround(Ray(camera.position(), camera.forward().normalized()));
    camera.RotateAround(pivot, right, angle);
    // The limits are applied to the angle actually reached, so even a tilt by 0 brings a camera
    // from outside the limits back to the nearest one.
    TiltInto(pivot, right);
    ComputeBounds();
}

// Turns back by the amount beyond the limit: with a tiltMax of 80, a tilt of 85 is turned by -5.
// Axis and pivot must be those of the tilt itself, or the centred ground would shift.
void TouchCameraController::TiltInto(const Vector3& pivot, const Vector3& axis) {
    const float tilt = TiltAngle(axis);
    if (tilt < tiltMin)
        cachedTransform().RotateAround(pivot, axis, tiltMin - tilt);
    else if (tilt > tiltMax)
        cachedTransform().RotateAround(pivot, axis, tiltMax - tilt);
}

void TouchCameraController::ApplyTiltForZoom(float value) {
    const float range = zoomMax - zoomMin;
    // With zoom from 5 to 25 and tilt from 30 to 70, a zoom of 10 gives u = 0.25 and a tilt of 40;
    // Tilt gets the difference from the present angle. An empty zoom range falls back to
    // tiltAtZoomMin.
    const float u = Mathf::Clamp01(Mathf::Approximately(range, 0.0f) ? 0.0f : (value - zoomMin) / range);
    Tilt(tiltAtZoomMin + (tiltAtZoomMax - tiltAtZoomMin) * u - TiltAngle(cameraRight()));
}

float TouchCameraController::TiltOverflow(float margin) const {
    const float tilt = TiltAngle(cameraRight());
    // The margin moves both limits inward: with a tiltMin of 45 and a margin of 5, a tilt of 47
    // returns 3, the turn that leads back to 50.
    const float low = tiltMin + margin;
    const float high = tiltMax - margin;
    return tilt < low ? low - tilt : tilt > high ? high - tilt : 0.0f;
}

void TouchCameraController::SpringBackTilt(float dt) {
    const float pull = TiltOverflow(tiltSpringBackMargin);
    if (std::fabs(pull) > tiltSpringBackThreshold) {
        // The pinch's ground point holds the view only while nothing else has moved the camera since
        // it was last anchored there; otherwise the view holds the ground it is centred on.
        if (!anchoredPosition_ || *anchoredPosition_ != position())
            pinch_.groundPoint = ScreenCentreGround();
        // The step is a share of what remains, so the motion eases out until the pull falls to the
        // threshold.
        Tilt(pull * dt * tiltSpringBackRate);
        // Stores the new position as the anchored one, which lets the next frame tell this motion
        // from one made elsewhere.
        UpdatePinchAnchor(true);
    }
}

void TouchCameraController::TurnAbout(const Vector3& screenPoint, float degrees) {
    // The ground under the screen point is the pivot and stays in place, while turning about the
    // plane's normal leaves the camera's height and tilt unchanged.
    const Vector3 pivot = RayToGround(ScreenRay(screenPoint));
    cachedTransform().RotateAround(pivot, planeNormal(), degrees);
    ComputeBounds();
}

void TouchCameraController::ResetRotation(float angle) {
    // Making the wanted, smoothed and applied rotation equal leaves no pending turn for
    // UpdatePinch to carry out.
    pinch_.rotation = pinch_.smoothedRotation = pinch_.appliedRotation = angle;
    pinch_.rotationWaiting = true;
}

// ----- gesture handlers -----

void TouchCameraController::OnPointerPressed(Vector3) {
    StopCoasting();
}

void TouchCameraController::OnPointerReleased() {
    // A pan block lasts no longer than the press during which it was set.
    panBlocked_ = false;
}

void TouchCameraController::OnDragStarted(Vector3 screenPosition, bool) {
    RebaseOnGroundCollider(screenPosition);
    if (panBlocked_)
        return;
    StopCoasting();
    dragStartCameraPosition_ = position();
    dragging_ = true;
    velocities_.clear();
    // Starting from the present position keeps UpdatePosition from pulling the camera toward the
    // target of an earlier gesture.
    target_ = position();
}

void TouchCameraController::OnDragMoved(Vector3 start, Vector3 current, Vector3 offset) {
    if (panBlocked_) {
        dragging_ = false;
        return;
    }
    if (camera_ == nullptr)
        return;
    // Computed from the position at the drag's start, so rounding and smoothing do not add up from
    // move to move. The camera goes against the finger: a drag of 2 to the right over the ground
    // moves it 2 to the left.
    target_ = ClampToBounds(dragStartCameraPosition_ - GroundDelta(start, current + offset), false);
}

void TouchCameraController::OnDragEnded(Vector3, Vector3) {
    if (!panBlocked_) {
        coastVelocity_ = CoastingVelocityAtDragEnd();
        // Uses the real-time clock because Decelerate measures the time since release with the
        // same one.
        coastStartTime_ = Time::realtimeSinceStartup();
        velocities_.clear();
    }
    dragging_ = false;
}

Vector3 TouchCameraController::CoastingVelocityAtDragEnd() const {
    if (!coastFromSamples) {
        // Coasting velocities point against the camera's motion, since UpdatePosition subtracts
        // them. cameraVelocity_ points along the motion, so the factor turns it round as well as
        // halving it.
        const Vector2 flat = To2D(cameraVelocity_) * -0.5f;
        return {flat.x, flat.y, 0.0f};
    }
    // The recorded samples already have the reversed sign, so they need no factor here, just the
    // speed limit.
    const Vector3 mean = MeanVelocity();
    const Vector2 flat = To2D(mean);
    const Vector3 arranged(flat.x, flat.y, planeAxes == PlaneAxes::XZ ? 0.0f : mean.z);
    return Vector3::ClampMagnitude(arranged, maxCoastSpeed);
}

Vector3 TouchCameraController::MeanVelocity() const {
    if (velocities_.empty())
        return Vector3::zero();
    Vector3 sum;
    for (const Vector3& velocity : velocities_)
        sum = sum + velocity;
    return sum / static_cast<float>(velocities_.size());
}

Vector2 TouchCameraController::MeanRecordedVelocity() const {
    return To2D(MeanVelocity());
}

void TouchCameraController::OnPinchStarted(Vector3 centre, float distance) {
    RebaseOnGroundCollider(centre);
    StartPinch(centre, distance);
    // With tilting disabled there is nothing to tell apart, so the pinch takes effect at once
    // instead of waiting for enough movement.
    pinch_.decided = !allowTilt;
}

void TouchCameraController::StartPinch(const Vector3& centre, float distance) {
    if (camera_ == nullptr)
        return;
    // UpdatePinch derives the zoom from this value and the starting distance, not from the
    // previous frame's zoom, so limits reached on the way do not distort it.
    pinch_.zoomAtStart = zoom();
    pinch_.groundPoint = RayToGround(ScreenRay(centre));
    // Smoothed and wanted values start out equal; leftovers from the last pinch would otherwise
    // make the view jump.
    pinch_.centre = pinch_.smoothedCentre = centre;
    pinch_.distance = pinch_.startDistance = pinch_.smoothedDistance = distance;
    target_ = position();
    pinching_ = true;
    pinch_.rotationWaiting = true;
    pinch_.rotationAllowed = false;
    pinch_.rotation = pinch_.smoothedRotation = pinch_.appliedRotation = 0.0f;
    pinch_.tilt = pinch_.absoluteTilt = pinch_.appliedTilt = 0.0f;
    pinch_.tilting = false;
}

void TouchCameraController::OnPinchInfoChanged(const PinchInfo& info) {
    if (allowTilt) {
        pinch_.tilt += info.tiltSwipe;
        // Sums the size of the swipes, so fingers that move up and then down again still count as
        // having tilted.
        pinch_.absoluteTilt += std::fabs(info.tiltSwipe);
        // The choice between tilt and zoom is made once per pinch, when the fingers have moved far
        // enough for the summed swipe to tell.
        if (!pinch_.decided && info.totalMovement > gestureDecisionMovement) {
            pinch_.decided = true;
            pinch_.tilting = std::fabs(pinch_.tilt) > tiltDetectionThreshold;
            // An exclusive tilt holds the ground at the screen centre, so the anchor moves there
            // from the point between the fingers.
            if (pinch_.tilting && exclusiveTilt && camera_ != nullptr)
                pinch_.groundPoint = ScreenCentreGround();
        }
    }
    if (!pinch_.decided)
        return;
    if (exclusiveTilt) {
        pinch_.centre = info.centre;
        const bool zooming = std::fabs(pinch_.startDistance - info.distance) > kTiltRestartDistance ||
                             (allowRotation && std::fabs(pinch_.rotation) > turnStartAngle);
        // A tilt that has hardly moved the view may still become a zoom. Restarting takes the
        // present finger distance as the new base, so the stretch made so far does not show as a
        // jump.
        if (pinch_.tilting && pinch_.absoluteTilt < kTiltStillZoomable && zooming) {
            StartPinch(info.centre, info.distance);
            pinch_.decided = true;
            pinch_.tilting = false;
        }
    }
    pinch_.distance = info.distance;
    if (!allowRotation)
        return;
    // Turning counts when it is large compared with the stretch: 3 degrees over 2 pixels make a
    // ratio of 1.5. Slight twists during a plain zoom thus leave the view alone.
    if (std::fabs(info.rotationToStretchRatio) > turnRatioThreshold)
        pinch_.rotation += info.rotationDelta;
    if (pinch_.distance > turnMinFingerDistance) {
        if (!pinch_.rotationAllowed) {
            // Small movements of fingers close together make large angles, so whatever was
            // gathered below the minimum distance is discarded once the fingers are far enough
            // apart.
            pinch_.rotation = pinch_.smoothedRotation = pinch_.appliedRotation = 0.0f;
            pinch_.rotationWaiting = true;
            pinch_.rotationAllowed = true;
        }
    } else {
        pinch_.rotationAllowed = false;
    }
}

void TouchCameraController::OnPinchEnded() {
    pinching_ = false;
    velocities_.clear();
    pinch_.tilting = false;
    pinch_.decided = false;
}

void TouchCameraController::OnTapped(Vector3 screenPosition, bool isDoubleTap, bool isLongTap) {
    if (isLongTap || camera_ == nullptr)
        return;
    const Ray ray = ScreenRay(screenPosition);
    {
        engine::RaycastHit hit;
        // The 3D and 2D queries are independent, so one tap can report an object from each. A
        // double tap raises the plain tap event first and then the double tap event.
        if (engine::Physics::Raycast(ray, hit)) {
            ObjectTapped.Invoke(hit);
            if (isDoubleTap)
                ObjectDoubleTapped.Invoke(hit);
        }
    }
    {
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast({ray.origin().x, ray.origin().y},
                                                                    {ray.direction().x, ray.direction().y});
        if (hit) {
            ObjectTapped2D.Invoke(hit);
            if (isDoubleTap)
                ObjectDoubleTapped2D.Invoke(hit);
        }
    }
}

// ----- per frame -----

void TouchCameraController::Update() {
    if (camera_ == nullptr)
        return;
    // Unscaled time keeps panning, pinching and springing back alive while the game is paused.
    const float dt = Time::unscaledDeltaTime();
    // The pinch goes first because it sets the position and target_ that UpdatePosition continues
    // from.
    UpdatePinch(dt);
    UpdatePosition(dt);
    const auto platform = static_cast<int>(engine::Application::platform());
    const bool desktop =
        std::find(desktopPlatforms.begin(), desktopPlatforms.end(), platform) != desktopPlatforms.end();
    if (desktop && Input::touchCount() == 0)
        RunDesktopControls();
    // A pinch may take the zoom past its limits, and pulling it back during the gesture would work
    // against the fingers.
    if (!pinching_ && !dragging_)
        SpringBackZoom(dt);
    // Stored after the desktop controls have run, as they need last frame's position to measure
    // the mouse's movement.
    lastMousePosition_ = Input::mousePosition();
    // A frame without time (the first, a stalled clock) has no velocity to measure.
    if (dt > 0.0f)
        cameraVelocity_ = (position() - lastCameraPosition_) / dt;
    // Also updated in a frame without time, so movement made in it is not charged to the next
    // frame.
    lastCameraPosition_ = position();
}

void TouchCameraController::LateUpdate() {
    Decelerate(Time::unscaledDeltaTime());
}

void TouchCameraController::RecordVelocity(const Vector3& velocity) {
    velocities_.push_back(velocity);
    while (velocities_.size() > kVelocityHistory)
        velocities_.erase(velocities_.begin());
}

void TouchCameraController::UpdatePosition(float dt) {
    // In a tilting pinch UpdatePinch places the camera itself, so panning and coasting are left
    // out.
    if (pinching_ && pinch_.tilting)
        return;
    if (dragging_ || pinching_) {
        const Vector3 before = position();
        // Covers a share of the remaining way: a smoothingRate of 10 and a dt of 0.02 close 20
        // percent of the gap.
        const Vector3 after = smoothing_ ? Vector3::Lerp(before, target_, dt * smoothingRate) : target_;
        SetPosition(after);
        // Before minus after points against the motion, the same sign that the subtraction below
        // expects of a coasting velocity.
        if (dt > 0.0f)
            RecordVelocity((before - after) / dt);
    }
    Vector2 flat = To2D(position()) - Vector2(coastVelocity_.x, coastVelocity_.y) * dt;
    if (!dragging_ && !pinching_) {
        AxisFlags coasting;
        // The axes are handled separately: a glide that meets one edge loses its speed across that
        // edge and carries on along it.
        const Vector2 overflow = BoundsOverflow(From2D(flat, HeightOf(position())), overshoot(), coasting);
        if (!coasting.x)
            coastVelocity_.x = 0.0f;
        if (!coasting.y)
            coastVelocity_.y = 0.0f;
        // Pulls the camera back by a share of the overflow: 2 units outside, a dt of 0.02 and a
        // rate of 10 give a step of 0.4.
        if (overflow.sqrMagnitude() > kSmallestFloat)
            flat = flat + overflow * (dt * boundsSpringBackRate);
    }
    // The outer bounds hold even while the camera is inside the overshoot strip.
    SetPosition(ClampToBounds(From2D(flat, HeightOf(position())), false));
}

void TouchCameraController::Decelerate(float dt) {
    if (coastVelocity_.sqrMagnitude() <= kSmallestFloat || !(dt > 0.0f))
        return;
    // Braking builds up after release: with a decelerationRamp of 2 it reaches half strength after
    // 0.25 seconds and full strength after 0.5.
    const float ramp = Mathf::Clamp01((Time::realtimeSinceStartup() - coastStartTime_) * decelerationRamp);
    const float speed = coastVelocity_.magnitude();
    const float strength = coastDecelerationCurve.length() > 0
                               ? coastDecelerationCurve.Evaluate(Mathf::Clamp01(1.0f - speed / maxCoastSpeed))
                               : 1.0f;
    const Vector3 step = coastVelocity_.normalized() * (ramp * coastDeceleration * dt * strength);
    // A step as long as the velocity or longer would reverse the glide, so it ends the glide
    // instead.
    if (step.sqrMagnitude() >= coastVelocity_.sqrMagnitude())
        coastVelocity_ = Vector3::zero();
    else
        coastVelocity_ = coastVelocity_ - step;
}

void TouchCameraController::UpdatePinch(float dt) {
    if (!pinching_) {
        if (allowTilt && tiltSpringBack)
            SpringBackTilt(dt);
        return;
    }
    if (!pinch_.decided)
        return;
    if (pinch_.tilting || !exclusiveTilt) {
        // Applies just the swipe that has arrived since the last frame. With a tiltSpeed of 100, a
        // new upward swipe of 0.02 tilts by -2 degrees.
        Tilt((pinch_.appliedTilt - pinch_.tilt) * tiltSpeed);
        pinch_.appliedTilt = pinch_.tilt;
    }
    if (pinch_.tilting && exclusiveTilt) {
        UpdatePinchAnchor(false);
        return;
    }
    // Small turns are held back until they reach turnStartAngle. The smoothed rotation then
    // catches up from its old value, so the view does not snap to that angle.
    if (pinch_.rotationAllowed && pinch_.rotationWaiting && std::fabs(pinch_.rotation) >= turnStartAngle)
        pinch_.rotationWaiting = false;
    const float k = smoothing_ ? Mathf::Clamp01(dt * smoothingRate) : 1.0f;
    pinch_.smoothedDistance += (pinch_.distance - pinch_.smoothedDistance) * k;
    pinch_.smoothedCentre = Vector3::LerpUnclamped(pinch_.smoothedCentre, pinch_.centre, k);
    if (!pinch_.rotationWaiting)
        pinch_.smoothedRotation += (pinch_.rotation - pinch_.smoothedRotation) * k;
    if (pinch_.rotationAllowed && !pinch_.rotationWaiting) {
        // Turns by the difference from what was applied before, as the camera already carries the
        // earlier part.
        cachedTransform().RotateAround(pinch_.groundPoint, planeNormal(),
                                       pinch_.smoothedRotation - pinch_.appliedRotation);
        pinch_.appliedRotation = pinch_.smoothedRotation;
        ComputeBounds();
    }
    // The floor keeps the divisor below positive: a start of 0.4, a smoothed distance of 0.1 and a
    // sensitivity of 2 would give 0.4 - 0.6 = -0.2.
    const float effective = std::max(
        pinch_.startDistance + (pinch_.smoothedDistance - pinch_.startDistance) * pinchZoomSensitivity,
        kSmallestPinchDistance);
    // Zoom falls as the fingers spread: starting at zoom 20 and distance 0.2, an effective
    // distance of 0.4 gives 10.
    float z = pinch_.zoomAtStart * pinch_.startDistance / effective;
    z = z < zoomMin - zoomOvershoot ? zoomMin - zoomOvershoot : std::min(zoomMax + zoomOvershoot, z);
    if (tiltFollowsZoom)
        ApplyTiltForZoom(z);
    SetZoom(z);
    // Comes last because turn, tilt and zoom shift the ground under the fingers, and this step
    // puts it back.
    UpdatePinchAnchor(false);
}

void TouchCameraController::UpdatePinchAnchor(bool forceCentre) {
    const bool centre = forceCentre || (pinch_.tilting && exclusiveTilt);
    const Vector3 ground = RayToGround(ScreenRay(centre ? ScreenCentre() : pinch_.smoothedCentre));
    // The delta is how far the ground has drifted from the held point: if x 10 is held and the ray
    // now meets x 12, the camera moves by -2. A forced centre without exclusive tilt just clamps
    // the position.
    const Vector3 delta = forceCentre && !exclusiveTilt ? Vector3::zero() : ground - pinch_.groundPoint;
    const Vector3 moved = ClampToBounds(position() - delta, false);
    SetPosition(moved);
    // Without this, UpdatePosition would pull the camera back toward its former target.
    target_ = moved;
    anchoredPosition_ = moved;
}

// ----- desktop -----

void TouchCameraController::RunDesktopControls() {
    enum class Action { Zoom, Turn, Tilt };
    Action action = Action::Zoom;
    float amount = Input::GetAxis(kWheelAxis) * wheelZoomFactor;
    const Vector3 mouse = Input::mousePosition();
    const Vector3 delta = lastMousePosition_ - mouse;
    // The pivot is fixed when the button goes down, so the view turns about one ground spot while
    // the mouse moves on.
    if (Input::GetMouseButtonDown(1))
        turnPivot_ = mouse;
    if (Input::GetMouseButton(1)) {
        amount = delta.x * mouseTurnFactor;
        action = Action::Turn;
    } else if (Input::GetMouseButton(2)) {
        amount = delta.y * mouseTiltScale;
        action = Action::Tilt;
    }
    const bool modifierHeld =
        std::any_of(keyModifiers.begin(), keyModifiers.end(), [](KeyCode key) { return Input::GetKey(key); });
    if (modifierHeld) {
        struct KeyStep {
            KeyCode key;
            std::optional<Action> action;
            float amount;
        };
        // The first active key in this order wins, as the loop stops there. The keypad keys have
        // no action of their own and feed whichever is already chosen, which is zoom unless a
        // mouse button is held.
        const KeyStep steps[] = {{KeyCode::KeypadPlus, std::nullopt, keyZoomFactor * kKeyStep},
                                 {KeyCode::KeypadMinus, std::nullopt, -keyZoomFactor * kKeyStep},
                                 {KeyCode::LeftArrow, Action::Turn, keyTurnFactor * kKeyStep},
                                 {KeyCode::RightArrow, Action::Turn, -keyTurnFactor * kKeyStep},
                                 {KeyCode::UpArrow, Action::Tilt, keyTiltFactor * kKeyStep},
                                 {KeyCode::DownArrow, Action::Tilt, -keyTiltFactor * kKeyStep}};
        const float now = Time::realtimeSinceStartup();
        for (const KeyStep& step : steps) {
            float factor = 0.0f;
            if (Input::GetKeyDown(step.key)) {
                // A new press applies one full step. After keyRepeatDelay, a held key applies a
                // part that depends on the frame time: a rate of 20 and a dt of 0.02 give 0.4 of a
                // step.
                factor = 1.0f;
                keyRepeatStart_ = now;
            } else if (Input::GetKey(step.key) && now - keyRepeatStart_ > keyRepeatDelay) {
                factor = Time::unscaledDeltaTime() * keyRepeatRate;
            } else {
                continue;
            }
            amount = step.amount * factor;
            // A turn already chosen by the right button outranks an arrow's tilt.
            if (step.action && !(action == Action::Turn && *step.action == Action::Tilt)) {
                action = *step.action;
                if (action == Action::Turn)
                    turnPivot_ = mouse;
            }
            break;
        }
    }
    if (!Mathf::Approximately(amount, 0.0f)) {
        if (action == Action::Turn) {
            if (allowRotation)
                TurnAbout(turnPivot_, amount * kDesktopTurnDegrees);
        } else if (action == Action::Tilt) {
            // Limits a single frame's tilt while keeping its direction: an amount of -0.5 would be
            // -50 degrees and becomes -25.
            if (allowTilt)
                Tilt(std::copysign(std::min(std::fabs(amount * kDesktopTurnDegrees), kLargestDesktopTilt),
                                   amount >= 0.0f ? 1.0f : -1.0f));
        } else {
            ZoomAt(amount);
        }
    }
    // The digits work without a modifier. They lead to the near end, the middle and the far end of
    // the range: 5, 15 and 25 for zooms from 5 to 25.
    const KeyCode digits[] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3};
    for (int index = 0; index < 3; ++index) {
        if (Input::GetKeyDown(digits[index]))
            AnimateZoomTo(zoomMin + (zoomMax - zoomMin) * static_cast<float>(index) * 0.5f);
    }
}

// Zooms toward the mouse: the ground under it stays where it was.
void TouchCameraController::ZoomAt(float amount) {
    // The factor depends on what the zoom measures, as orthographic size, distance and field of
    // view have different scales.
    const float step = camera_->orthographic() ? 15.0f : isTranslationZoom() ? 30.0f : 100.0f;
    const float before = zoom();
    const float after = Mathf::Clamp(before - step * amount, zoomMin, zoomMax);
    const float change = before - after;
    if (tiltFollowsZoom)
        ApplyTiltForZoom(after);
    SetZoom(after);
    const float applied = zoom();
    // The zoom actually reached is the divisor below.
    if (Mathf::Approximately(applied, 0.0f))
        return;
    const Vector3 centreGround = ScreenCentreGround();
    const Vector3 mouseGround = RayToGround(ScreenRay(Input::mousePosition()));
    // If an orthographic size goes from 20 to 10, ground 10 units right of centre appears only 5
    // units away. The camera therefore moves 5 * (10 / 10) = 5 to the right, which puts that
    // ground back under the mouse. The bounds are left to the next UpdatePosition.
    SetPosition(position() + (mouseGround - centreGround) * (change / applied));
}

}  // namespace brenloch

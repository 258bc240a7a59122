/*
 * Turns pointer events on a background circle into a stored input vector and moves the handle to
 * match. A press runs the drag path, which divides the pointer's offset from the circle's centre
 * by the radius, clears an unused axis, lets the overridable HandleInput limit the result and then
 * places the handle. The drag path reads the canvas that Start finds, so Start has to run first.
 * Readers get the vector through horizontal and vertical, which snap on reading and leave the
 * stored input as it is.
 */
#include "src/player/joystick/Joystick.h"

#include <cmath>

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Canvas.h"
#include "platform/ui/canvas/RectTransform.h"
#include "platform/ui/canvas/RectTransformUtility.h"

namespace brenloch {

namespace {

constexpr engine::Vector2 kCentre{0.5f, 0.5f};

float SignOf(float value) {
    return value > 0.0f ? 1.0f : -1.0f;
}

}  // namespace

// The centred pivot makes the background's position the circle's centre, which OnDrag measures
// from. The handle's centred anchors make an anchored position of zero its place of rest.
void Joystick::Start() {
    ownRect_ = GetComponent<engine::RectTransform>();
    canvas_ = GetComponentInParent<engine::Canvas>();
    if (canvas_ == nullptr)
        engine::Debug::LogError("The joystick is not placed under a canvas.", this);
    background->SetPivot(kCentre);
    handle->SetAnchorMin(kCentre);
    handle->SetAnchorMax(kCentre);
    handle->SetPivot(kCentre);
    handle->SetAnchoredPosition(engine::Vector2::zero());
}

void Joystick::OnPointerDown(engine::PointerEventData& eventData) {
    OnDrag(eventData);
}

void Joystick::OnDrag(engine::PointerEventData& eventData) {
    const engine::Vector2 centre = engine::RectTransformUtility::WorldToScreenPoint(background->position());
    const engine::Vector2 radius = background->sizeDelta() / 2.0f;
    // The radius is in canvas units, and the scale factor turns it into pixels: a size of 200 at
    // scale 2 gives 200 pixels, so a pointer 100 pixels to the right gives x = 0.5.
    input_ = (eventData.position - centre) / (radius * canvas_->scaleFactor());
    // Comes before the length is taken, so that movement along a cleared axis counts neither
    // toward the dead zone nor toward the cap.
    FormatInput();
    HandleInput(input_.magnitude(), input_.normalized(), radius);
    handle->SetAnchoredPosition(input_ * radius * handleRange_);
}

void Joystick::OnPointerUp(engine::PointerEventData&) {
    input_ = engine::Vector2::zero();
    handle->SetAnchoredPosition(engine::Vector2::zero());
}

float Joystick::horizontal() const {
    return snapX ? Snap(input_.x, AxisOptions::Horizontal) : input_.x;
}

float Joystick::vertical() const {
    return snapY ? Snap(input_.y, AxisOptions::Vertical) : input_.y;
}

void Joystick::SetHandleRange(float range) {
    handleRange_ = std::abs(range);
}

void Joystick::SetDeadZone(float deadZone) {
    deadZone_ = std::abs(deadZone);
}

void Joystick::HandleInput(float magnitude, const engine::Vector2& normalised, const engine::Vector2&) {
    if (magnitude <= deadZone_)
        input_ = engine::Vector2::zero();
    else if (magnitude > 1.0f)
        input_ = normalised;
}

void Joystick::FormatInput() {
    if (axisOptions == AxisOptions::Horizontal)
        input_.y = 0.0f;
    else if (axisOptions == AxisOptions::Vertical)
        input_.x = 0.0f;
}

float Joystick::Snap(float value, AxisOptions axis) const {
    // SignOf gives -1 for zero, so an axis at rest has to be caught first.
    if (value == 0.0f)
        return 0.0f;
    if (axisOptions != AxisOptions::Both)
        return SignOf(value);
    // The angle from up is unsigned, 0 to 180, so left and right share the tests below. An input
    // of (0.3, 0.9) lies about 18 degrees from up: horizontal gives 0 and vertical gives 1.
    const float angle = engine::Vector2::Angle(input_, engine::Vector2::up());
    switch (axis) {
        case AxisOptions::Horizontal:
            return angle < 22.5f || angle > 157.5f ? 0.0f : SignOf(value);
        case AxisOptions::Vertical:
            return angle > 67.5f && angle < 112.5f ? 0.0f : SignOf(value);
        case AxisOptions::Both:
            break;
    }
    return value;
}

engine::Vector2 Joystick::ScreenToAnchored(const engine::Vector2& screenPoint) const {
    engine::Vector2 localPoint;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*ownRect_, screenPoint, localPoint))
        return engine::Vector2::zero();
    const engine::Vector2 size = ownRect_->rect().size();
    // The local point is measured from the pivot; this moves its origin to the background's
    // anchor. With width 400, pivot 0.5 and anchor 0, a local x of -100 becomes -100 - 0 + 200 =
    // 100.
    return localPoint - background->anchorMax() * size + ownRect_->pivot() * size;
}

void Joystick::SetBackgroundShown(bool shown) {
    background->gameObject().SetActive(shown);
}

void Joystick::ShowBackgroundAt(const engine::Vector2& screenPoint) {
    background->SetAnchoredPosition(ScreenToAnchored(screenPoint));
    SetBackgroundShown(true);
}

void Joystick::SetMoveThreshold(float threshold) {
    moveThreshold_ = std::abs(threshold);
}

void Joystick::FollowFinger(float magnitude, const engine::Vector2& normalised,
                            const engine::Vector2& radius) {
    // The excess is in radii, so multiplying by the radius gives canvas units: length 1.5 with
    // threshold 1 and radius 100 moves the background 50 units.
    if (magnitude > moveThreshold_)
        background->SetAnchoredPosition(background->anchoredPosition() +
                                        normalised * (magnitude - moveThreshold_) * radius);
}

void Joystick::Reflect(engine::TypeBuilder<Joystick>& type) {
    type.Needs("Canvas", engine::Companion::Place::Parent)
        .Property("handleRange", &Joystick::handleRange, &Joystick::SetHandleRange)
        .Property("deadZone", &Joystick::deadZone, &Joystick::SetDeadZone)
        .Field("axisOptions", &Joystick::axisOptions)
        .Field("snapX", &Joystick::snapX)
        .Field("snapY", &Joystick::snapY)
        .Field("hideWhileIdle", &Joystick::hideWhileIdle)
        .Field("background", &Joystick::background)
        .Field("handle", &Joystick::handle);
}
ENGINE_REFLECTION(Joystick);

}  // namespace brenloch

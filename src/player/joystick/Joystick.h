#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/ui/events/IDragHandler.h"
#include "platform/ui/events/IPointerDownHandler.h"
#include "platform/ui/events/IPointerUpHandler.h"
#include "src/player/joystick/AxisOptions.h"

namespace engine {
class Canvas;
class RectTransform;
}  // namespace engine

namespace brenloch {

// An on-screen stick: a background circle and a handle. A press or drag inside it gives a direction of
// up to length 1 (one background radius), with a dead zone, an optional restriction to one axis and
// optional snapping of each axis to -1, 0 or 1 (eight directions). The variants place the background:
// FixedJoystick, FloatingJoystick, DynamicJoystick and SwitchableJoystick.
//
// Screen-space canvases lay out in screen pixels, so the background's centre and the pointer compare
// directly, whatever camera such a canvas names. A joystick without a canvas above it logs an error at
// start, and its drags throw engine::NullReferenceError.
class Joystick : public engine::MonoBehaviour,
                 public engine::IPointerDownHandler,
                 public engine::IDragHandler,
                 public engine::IPointerUpHandler {
public:
    ENGINE_REFLECTED(Joystick);

    void Start() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The input of each axis, snapped when that axis's snap flag is set.
    float horizontal() const;
    float vertical() const;
    engine::Vector2 direction() const { return {horizontal(), vertical()}; }

    // How far the handle travels, in background radii; stored as its absolute value.
    float handleRange() const { return handleRange_; }
    void SetHandleRange(float range);
    // Inputs up to this length read as none; stored as its absolute value.
    float deadZone() const { return deadZone_; }
    void SetDeadZone(float deadZone);
    // How far the finger may go from the background's centre before the background follows it, in
    // background radii; stored as its absolute value. Only joysticks that follow the finger use it.
    float moveThreshold() const { return moveThreshold_; }
    void SetMoveThreshold(float threshold);

    // One axis of the input (Horizontal or Vertical) snapped to -1, 0 or 1: on a one-axis joystick the
    // value's sign; otherwise 0 when the input lies in the 45-degree sector around the other axis.
    // Both gives the value unchanged.
    float Snap(float value, AxisOptions axis) const;
    // The background position (anchored in this joystick's rectangle) that puts it under the screen point;
    // zero when the point does not meet the rectangle.
    engine::Vector2 ScreenToAnchored(const engine::Vector2& screenPoint) const;

    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    // Whether a floating joystick's background shows only while it is pressed.
    bool hideWhileIdle = true;
    engine::Ref<engine::RectTransform> background;
    engine::Ref<engine::RectTransform> handle;

protected:
    Joystick() = default;

    // Applies the dead zone and caps the input at length 1. `radius` is the background's, per axis.
    virtual void HandleInput(float magnitude, const engine::Vector2& normalised,
                             const engine::Vector2& radius);
    // Clears the axis a one-axis joystick does not report.
    void FormatInput();

    void SetBackgroundShown(bool shown);
    // Places the background under the pointer and shows it.
    void ShowBackgroundAt(const engine::Vector2& screenPoint);
    // Moves the background toward the finger by the part of the input beyond the move threshold.
    void FollowFinger(float magnitude, const engine::Vector2& normalised, const engine::Vector2& radius);

private:
    float handleRange_ = 1.0f;
    float deadZone_ = 0.0f;
    float moveThreshold_ = 1.0f;
    engine::Ref<engine::RectTransform> ownRect_;
    engine::Ref<engine::Canvas> canvas_;
    engine::Vector2 input_;
};

}  // namespace brenloch

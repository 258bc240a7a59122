#pragma once

#include <array>
#include <vector>

#include "platform/core/math/Vector2.h"
#include "platform/core/math/Vector3.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/reflect/Reflected.h"
#include "src/camera/touch/PinchInfo.h"
#include "src/camera/touch/PointerInfo.h"

namespace brenloch {

// Turns the touches and the mouse into gestures for the touch camera and the picking controller:
// press, release, tap (double and long), long-tap progress, one-finger drag once the pointer has moved
// far enough relative to the screen, and the two-finger pinch with its rotation and vertical swipe.
// Timing reads the real-time clock, so a paused game still recognises gestures.
//
// Recognition runs once per frame right after the input and UI pointer updates, before any Update:
// every component of the camera object sees this frame's gestures in its own Update.
class TouchGestureReader : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TouchGestureReader);

    // A press held longer than this (seconds) is a long tap.
    float longTapTime = 0.7f;
    // A tap less than this after the previous one is a double tap.
    float doubleTapTime = 0.5f;
    // Both fingers of a tilt swipe move with a vertical component above this.
    float tiltSwipeDirectionThreshold = 0.7f;
    // The fingers of a tilt swipe lie side by side: the horizontal component between them is at least this.
    float tiltSwipeAlignmentThreshold = 0.5f;
    // How far (relative to the screen) a press travels before it is a drag.
    float dragStartDistance = 0.05f;
    // A long tap starts a drag even when the pointer has not moved.
    bool longPressStartsDrag = true;

    engine::MulticastEvent<engine::Vector3, bool> DragStarted;
    engine::MulticastEvent<engine::Vector3> PointerPressed;
    engine::MulticastEvent<> PointerReleased;
    // Drag start, current position, the start offset blended in over the first 0.1 s.
    engine::MulticastEvent<engine::Vector3, engine::Vector3, engine::Vector3> DragMoved;
    // Position, mean of the recent per-frame movements.
    engine::MulticastEvent<engine::Vector3, engine::Vector3> DragEnded;
    // Centre, start distance.
    engine::MulticastEvent<engine::Vector3, float> PinchStarted;
    // Centre, distance, start distance.
    engine::MulticastEvent<engine::Vector3, float, float> PinchChanged;
    engine::MulticastEvent<const PinchInfo&> PinchInfoChanged;
    engine::MulticastEvent<> PinchEnded;
    engine::MulticastEvent<float> LongTapProgressChanged;
    // Position, isDoubleTap, isLongTap.
    engine::MulticastEvent<engine::Vector3, bool, bool> Tapped;

    // The most recent movements kept for a drag's end.
    static constexpr std::size_t kMovementHistory = 5;

    // Pauses recognition until no pointer is down (a press that began on a button, say). The press that
    // is down meanwhile ends in no tap: it belonged to whatever suspended the reader.
    void SuspendUntilRelease() { SetSuspended(true); }
    bool suspended() const { return suspended_; }
    void SetSuspended(bool suspended);

    const std::vector<engine::Vector3>& recentMovements() const { return recentMovements_; }
    void SetRecentMovements(std::vector<engine::Vector3> movements) {
        recentMovements_ = std::move(movements);
    }

    // sqrt(((a.x - b.x) / screen width)^2 + ((a.y - b.y) / screen height)^2).
    static float RelativeDistance(const engine::Vector3& a, const engine::Vector3& b);
    static float RelativeDistance(const engine::Vector2& a, const engine::Vector2& b);
    // x over the screen width, y over its height, z kept.
    static engine::Vector3 RelativePosition(const engine::Vector3& point);

    // One frame of recognition (the frame loop runs it for every running reader).
    void Recognise();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RecognisePinch(int touchCount);
    void StartPinch();
    void UpdatePinch();
    // Returns whether the drag started this frame because a pinch ended.
    bool RecogniseDrag(bool down, const engine::Vector3& first);
    void RecogniseTap(bool down, const engine::Vector3& first);
    void StartDrag(const engine::Vector3& position, bool isLongTap);
    void EndDrag(const engine::Vector3& position);
    void RecordMovement(const engine::Vector3& movement);

    float pressStartTime_ = 0.0f;
    float lastTapTime_ = 0.0f;
    bool pointerWasDown_ = false;
    engine::Vector3 lastPointerPosition_;
    bool dragging_ = false;
    engine::Vector3 dragStartPosition_;
    engine::Vector3 dragStartOffset_;
    float dragTime_ = 0.0f;
    bool dragAccepted_ = false;
    bool gestureDuringPress_ = false;
    bool pressEventSent_ = false;
    bool pinching_ = false;
    bool draggingLastFrame_ = false;
    bool pinchingLastFrame_ = false;
    bool suspended_ = false;
    std::vector<engine::Vector3> recentMovements_;
    float pinchStartDistance_ = 1.0f;
    std::array<engine::Vector3, 2> pinchStartPositions_{};
    std::array<engine::Vector3, 2> pinchLastPositions_{};
    engine::Vector3 pinchStartVector_;
    engine::Vector3 pinchLastVector_;
    float pinchMovement_ = 0.0f;
    std::vector<PointerInfo> pointers_;
};

}  // namespace brenloch

/*
 * Turns polled pointer state into press, tap, drag and pinch events, one Recognise call per reader
 * per frame. Enabled readers sit in a shared list that an input-stage hook walks. Within a frame
 * the pinch is handled first, and drag and tap are looked at only while no pinch runs. The steps
 * talk through member flags: the tap step stores the press time and position that the drag step
 * later measures from, and the last-frame flags tell it how the press was used. The bookkeeping at
 * the end of Recognise therefore has to stay behind the recognition steps.
 */
#include "src/camera/touch/TouchGestureReader.h"

#include <algorithm>
#include <cmath>

#include "platform/core/app/Screen.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/input/legacy/Input.h"
#include "platform/ui/UiUpdate.h"
#include "src/camera/touch/PointerSource.h"
#include "src/camera/touch/UiPointer.h"

namespace brenloch {

using engine::Mathf;
using engine::Time;
using engine::Vector3;

// The strings are the names these tuning fields are published under; renaming a member does not
// change them.
void TouchGestureReader::Reflect(engine::TypeBuilder<TouchGestureReader>& type) {
    type.Field("longTapTime", &TouchGestureReader::longTapTime)
        .Field("doubleTapTime", &TouchGestureReader::doubleTapTime)
        .Field("tiltSwipeDirectionThreshold", &TouchGestureReader::tiltSwipeDirectionThreshold)
        .Field("tiltSwipeAlignmentThreshold", &TouchGestureReader::tiltSwipeAlignmentThreshold)
        .Field("dragStartDistance", &TouchGestureReader::dragStartDistance)
        .Field("longPressStartsDrag", &TouchGestureReader::longPressStartsDrag);
}
ENGINE_REFLECTION(TouchGestureReader);

namespace {

// Presses shorter than this never start a drag by distance (a finger lands with a jitter).
constexpr float kShortestDragSeconds = 0.01f;
// The start offset of a drag is blended in over 1 / this seconds.
constexpr float kOffsetBlendRate = 10.0f;

// The list is built on first use, so it does not depend on static initialisation order. It holds
// plain pointers and owns nothing, which is why OnDisable must take a reader out again.
std::vector<TouchGestureReader*>& RunningReaders() {
    static std::vector<TouchGestureReader*> readers;
    return readers;
}

void RecogniseAll() {
    // Looping over a copy keeps the iteration valid when a gesture handler enables or disables a
    // reader and so changes the list.
    const std::vector<TouchGestureReader*> readers = RunningReaders();
    for (TouchGestureReader* reader : readers)
        reader->Recognise();
}

// The screen size in pixels, at least one, so positions divided by it stay finite.
float ScreenWidthForDivision() {
    return static_cast<float>(std::max(engine::Screen::width(), 1));
}

float ScreenHeightForDivision() {
    return static_cast<float>(std::max(engine::Screen::height(), 1));
}

}  // namespace

// On a 1000 by 500 screen a move of 30 pixels across and 20 up gives 0.03 and 0.04, so about 0.05,
// the default drag threshold.
float TouchGestureReader::RelativeDistance(const Vector3& a, const Vector3& b) {
    const float x = (a.x - b.x) / ScreenWidthForDivision();
    const float y = (a.y - b.y) / ScreenHeightForDivision();
    return std::sqrt(x * x + y * y);
}

float TouchGestureReader::RelativeDistance(const engine::Vector2& a, const engine::Vector2& b) {
    return RelativeDistance(Vector3(a.x, a.y, 0.0f), Vector3(b.x, b.y, 0.0f));
}

Vector3 TouchGestureReader::RelativePosition(const Vector3& point) {
    return {point.x / ScreenWidthForDivision(), point.y / ScreenHeightForDivision(), point.z};
}

// The UI pointer update runs first, so the drag start sees this frame's UI under the pointer.
void TouchGestureReader::OnEnable() {
    engine::UiUpdate::EnsureRunning();
    engine::EnsureStageHook<&RecogniseAll>(engine::FrameStage::Input);
    // The search keeps a reader from being listed twice, which would run its recognition twice a
    // frame.
    auto& readers = RunningReaders();
    if (std::find(readers.begin(), readers.end(), this) == readers.end())
        readers.push_back(this);
    // One slot more than the history, because RecordMovement appends before it trims.
    recentMovements_.reserve(kMovementHistory + 1);
}

void TouchGestureReader::OnDisable() {
    std::erase(RunningReaders(), this);
}

// Setting true also marks the press as used, which blocks its tap. Setting false leaves that mark;
// Recognise clears it once the pointer is up.
void TouchGestureReader::SetSuspended(bool suspended) {
    suspended_ = suspended;
    if (suspended)
        gestureDuringPress_ = true;
}

void TouchGestureReader::Recognise() {
    const bool down = PointerSource::isPointerDown();
    const Vector3 first = PointerSource::FirstPointer().value_or(PointerInfo{}).position;
    // The release ends the suspension before recognition runs, so a drag that was under way when
    // the reader was suspended still gets its DragEnded.
    if (!down)
        suspended_ = false;
    bool dragFromPinch = false;
    if (!suspended_) {
        RecognisePinch(engine::Input::touchCount());
        if (!pinching_) {
            dragFromPinch = RecogniseDrag(down, first);
            RecogniseTap(down, first);
        }
    }
    // This comes after RecogniseDrag because StartDrag empties the history. The frame that turns a
    // pinch into a drag is left out, since the last position may belong to the finger that was
    // lifted.
    if (dragging_ && down && !dragFromPinch)
        RecordMovement(first - lastPointerPosition_);
    if (!suspended_)
        pointerWasDown_ = down;
    // Not updated on release, so it keeps the last position held, which the next frame's code
    // would otherwise lose to the default of an absent pointer.
    if (pointerWasDown_)
        lastPointerPosition_ = first;
    draggingLastFrame_ = dragging_;
    pinchingLastFrame_ = pinching_;
    // Cleared only after RecogniseTap has tested it; clearing it earlier would let a drag or pinch
    // end in a tap. The second flag pairs each PointerReleased with an earlier PointerPressed.
    if (!down) {
        gestureDuringPress_ = false;
        if (pressEventSent_) {
            pressEventSent_ = false;
            PointerReleased.Invoke();
        }
    }
}

// Three or more touches hold the pinch where it is; fewer than two end it.
void TouchGestureReader::RecognisePinch(int touchCount) {
    // Touch counts of 2, 3, 2 stay one pinch: no event is raised at 3, and the next update
    // measures from the last two-finger positions.
    if (pinching_) {
        if (touchCount == 2) {
            UpdatePinch();
        } else if (touchCount < 2) {
            // The finger that stays down starts a drag in this same frame, and a leftover offset
            // would be blended into it.
            dragStartOffset_ = Vector3::zero();
            PinchEnded.Invoke();
            pinching_ = false;
        }
    } else if (touchCount == 2) {
        StartPinch();
        pinching_ = true;
    }
}

void TouchGestureReader::StartPinch() {
    // Entries 0 and 1 are read without a size check; RecognisePinch calls this and UpdatePinch
    // only at exactly two touches.
    PointerSource::Pointers(pointers_);
    const Vector3 p0 = pointers_[0].position;
    const Vector3 p1 = pointers_[1].position;
    pinchStartPositions_ = {p0, p1};
    pinchLastPositions_ = {p0, p1};
    pinchStartDistance_ = RelativeDistance(p0, p1);
    if (PinchStarted.handlerCount() > 0)
        PinchStarted.Invoke((p0 + p1) * 0.5f, pinchStartDistance_);
    gestureDuringPress_ = true;
    pinchStartVector_ = p1 - p0;
    pinchLastVector_ = pinchStartVector_;
    pinchMovement_ = 0.0f;
}

void TouchGestureReader::UpdatePinch() {
    PointerSource::Pointers(pointers_);
    const Vector3 p0 = pointers_[0].position;
    const Vector3 p1 = pointers_[1].position;
    PinchInfo info;
    info.centre = (p0 + p1) * 0.5f;
    info.distance = RelativeDistance(p0, p1);
    info.startDistance = pinchStartDistance_;
    const Vector3 fingers = p1 - p0;
    // Rotation is measured from the previous update, not from the pinch start, so listeners have
    // to add it up themselves.
    info.rotationDelta = PinchInfo::RotationDelta(pinchLastVector_, fingers);
    info.rotationToStretchRatio =
        PinchInfo::RotationToStretchRatio(info.rotationDelta, pinchLastVector_, fingers);
    const Vector3 move0 = RelativePosition(p0 - pinchLastPositions_[0]);
    const Vector3 move1 = RelativePosition(p1 - pinchLastPositions_[1]);
    info.tiltSwipe =
        PinchInfo::TiltSwipe(move0, move1, fingers, tiltSwipeDirectionThreshold, tiltSwipeAlignmentThreshold);
    // Adds path length, not displacement: two fingers moving 0.01 each for ten updates give 0.2,
    // even if they return to where they began.
    pinchMovement_ += move0.magnitude() + move1.magnitude();
    info.totalMovement = pinchMovement_;
    PinchChanged.Invoke(info.centre, info.distance, info.startDistance);
    if (PinchInfoChanged.handlerCount() > 0)
        PinchInfoChanged.Invoke(info);
    // Stored last, because the rotation, stretch and swipe values above need the previous update's
    // positions.
    pinchLastVector_ = fingers;
    pinchLastPositions_ = {p0, p1};
}

bool TouchGestureReader::RecogniseDrag(bool down, const Vector3& first) {
    bool dragFromPinch = false;
    if (pinchingLastFrame_ && down) {
        // The finger left on the screen after a pinch drags at once.
        dragging_ = true;
        dragStartPosition_ = first;
        StartDrag(first, false);
        dragFromPinch = true;
    } else if (pointerWasDown_ && down && !dragging_) {
        // Until a drag begins, dragStartPosition_ holds the place of the press, as stored by
        // RecogniseTap.
        const float distance = RelativeDistance(first, dragStartPosition_);
        const float elapsed = Time::realtimeSinceStartup() - pressStartTime_;
        const bool longTap = elapsed > longTapTime;
        // With the default 0.7 s, a press of 0.35 s reports 0.5. A long-tap time of zero reports 0
        // and avoids the division.
        if (LongTapProgressChanged.handlerCount() > 0)
            LongTapProgressChanged.Invoke(
                Mathf::Approximately(longTapTime, 0.0f) ? 0.0f : Mathf::Clamp01(elapsed / longTapTime));
        if ((distance >= dragStartDistance && elapsed >= kShortestDragSeconds) ||
            (longPressStartsDrag && longTap)) {
            dragging_ = true;
            // The offset must be taken before the start is overwritten. Pressed at x 100 and last
            // seen at 140, the drag starts at 140 with an offset of 40.
            dragStartOffset_ = lastPointerPosition_ - dragStartPosition_;
            dragStartPosition_ = lastPointerPosition_;
            StartDrag(lastPointerPosition_, longTap);
        }
    }
    if (dragging_) {
        if (down && dragAccepted_ && DragMoved.handlerCount() > 0) {
            // At 0.05 s the blend factor is 0.5, so an offset of 40 pixels counts as 20. The time
            // advances only while DragMoved has handlers.
            dragTime_ += Time::unscaledDeltaTime();
            const Vector3 offset =
                Vector3::Lerp(Vector3::zero(), dragStartOffset_, dragTime_ * kOffsetBlendRate);
            DragMoved.Invoke(dragStartPosition_, first, offset);
        }
        if (!down) {
            dragging_ = false;
            EndDrag(lastPointerPosition_);
        }
    }
    return dragFromPinch;
}

// No tap on the release of a press that dragged or pinched.
void TouchGestureReader::RecogniseTap(bool down, const Vector3& first) {
    // RecogniseDrag has already cleared dragging_ on the release frame, so the last-frame flag is
    // what stops the tap. It matters most for a drag refused over the UI, which never sets
    // gestureDuringPress_.
    if (dragging_ || pinchingLastFrame_ || draggingLastFrame_ || gestureDuringPress_)
        return;
    const float now = Time::realtimeSinceStartup();
    if (!pointerWasDown_) {
        if (!down)
            return;
        pressStartTime_ = now;
        dragStartPosition_ = first;
        pressEventSent_ = true;
        // Listeners get the average of the pointers, while the drag start above keeps the first
        // pointer.
        const engine::Vector2 average = PointerSource::AveragePosition();
        PointerPressed.Invoke(Vector3(average.x, average.y, 0.0f));
    } else if (!down) {
        // A tap at 10.0 s and one at 10.4 s are 0.4 s apart, a double tap by default. Each tap
        // restarts the window, so a quick third one counts as double too.
        const bool isDoubleTap = now - lastTapTime_ < doubleTapTime;
        const bool isLongTap = now - pressStartTime_ > longTapTime;
        Tapped.Invoke(lastPointerPosition_, isDoubleTap, isLongTap);
        lastTapTime_ = now;
    }
}

// A drag that starts over the user interface raises nothing, and no tap follows it.
void TouchGestureReader::StartDrag(const Vector3& position, bool isLongTap) {
    // dragging_ stays true after this return, but with dragAccepted_ false no DragMoved or
    // DragEnded follows.
    if (UiPointer::GetObjectUnderPointer() != nullptr)
        return;
    DragStarted.Invoke(position, isLongTap);
    gestureDuringPress_ = true;
    dragAccepted_ = true;
    dragTime_ = 0.0f;
    recentMovements_.clear();
}

void TouchGestureReader::EndDrag(const Vector3& position) {
    if (!dragAccepted_)
        return;
    if (DragEnded.handlerCount() > 0) {
        Vector3 sum;
        for (const Vector3& movement : recentMovements_)
            sum = sum + movement;
        // Movements of 2, 4 and 6 pixels give 4 pixels per frame, not per second. An empty history
        // gives zero instead of a division by zero.
        const Vector3 mean =
            recentMovements_.empty() ? Vector3::zero() : sum / static_cast<float>(recentMovements_.size());
        DragEnded.Invoke(position, mean);
    }
    dragAccepted_ = false;
    recentMovements_.clear();
}

void TouchGestureReader::RecordMovement(const Vector3& movement) {
    recentMovements_.push_back(movement);
    // The sixth movement pushes out the first, so the mean reflects only the end of the drag.
    if (recentMovements_.size() > kMovementHistory)
        recentMovements_.erase(recentMovements_.begin());
}

}  // namespace brenloch

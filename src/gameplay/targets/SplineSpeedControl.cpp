/*
 * Sets the signed speed of a spline follower and can hold it for a time at either end. Awake
 * caches the follower and subscribes to its two arrival events; an arrival zeroes the speed and
 * starts a countdown, which Update runs down before it sets the speed again. Forward and Backward
 * use the cached follower, so Awake has to run before them.
 */
#include "src/gameplay/targets/SplineSpeedControl.h"

#include "platform/core/app/Debug.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/spline/SplineFollower.h"

namespace brenloch {

void SplineSpeedControl::Awake() {
    follower_ = GetComponent<engine::SplineFollower>();
    if (follower_ == nullptr) {
        engine::Debug::LogError("SplineSpeedControl needs a spline follower on its object", this);
        return;
    }
    if (startMoving)
        follower_->SetFollowSpeed(speed);
    // Subscribed even when startMoving is off, because Forward or Backward can set the follower
    // going later.
    endHandler_ = follower_->EndReached.Add(*this, &SplineSpeedControl::OnEndReached);
    beginningHandler_ = follower_->BeginningReached.Add(*this, &SplineSpeedControl::OnBeginningReached);
}

void SplineSpeedControl::OnDestroy() {
    // Without a follower Awake subscribed nothing, so there is nothing to remove.
    if (follower_ == nullptr)
        return;
    follower_->EndReached.Remove(endHandler_);
    follower_->BeginningReached.Remove(beginningHandler_);
}

void SplineSpeedControl::Forward() {
    follower_->SetFollowSpeed(speed);
}

void SplineSpeedControl::Backward() {
    follower_->SetFollowSpeed(-speed);
}

void SplineSpeedControl::OnEndReached(double) {
    if (pauseAtEnds && !paused_ && !atEnd_)
        HoldAt(true, endPause);
}

void SplineSpeedControl::OnBeginningReached(double) {
    if (pauseAtEnds && !paused_ && !atStart_)
        HoldAt(false, startPause);
}

void SplineSpeedControl::HoldAt(bool end, float seconds) {
    // Both flags are false until the first hold, so either end can be the first; from then on
    // exactly one is true.
    atEnd_ = end;
    atStart_ = !end;
    follower_->SetFollowSpeed(0.0f);
    pauseLeft_ = seconds;
    paused_ = true;
}

void SplineSpeedControl::Update() {
    if (!pauseAtEnds || !paused_)
        return;
    // With a pause of 1 and frames of 0.4 s the count goes 0.6, 0.2, -0.2, so the third frame
    // resumes. A pause of zero ends at the next Update.
    pauseLeft_ -= engine::Time::deltaTime();
    if (pauseLeft_ > 0.0f)
        return;
    paused_ = false;
    follower_->SetFollowSpeed(speed);
}

void SplineSpeedControl::Reflect(engine::TypeBuilder<SplineSpeedControl>& type) {
    type.Needs("SplineFollower")
        .Field("speed", &SplineSpeedControl::speed)
        .Field("startMoving", &SplineSpeedControl::startMoving)
        .Field("pauseAtEnds", &SplineSpeedControl::pauseAtEnds)
        .Field("endPause", &SplineSpeedControl::endPause)
        .Field("startPause", &SplineSpeedControl::startPause)
        .Method("Forward", &SplineSpeedControl::Forward)
        .Method("Backward", &SplineSpeedControl::Backward);
}
ENGINE_REFLECTION(SplineSpeedControl);

}  // namespace brenloch

/*
 * Moves an object along a spline by a fraction of the arc length per frame. Update turns the speed
 * into that fraction, Advance adds it to percent_, wraps it and raises the arrival events, and
 * Place samples the spline there and writes position and rotation to the rigid body if Start found
 * one, otherwise to the transform. Place does not check for a null spline, so its callers do.
 */
#include "platform/spline/SplineFollower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/physics/bodies/Rigidbody.h"
#include "platform/spline/Spline.h"

namespace engine {
namespace {

Vector3 Merge(const Vector3& current, const Vector3& wanted, const SplineAxes& axes) {
    return {axes.x ? wanted.x : current.x, axes.y ? wanted.y : current.y, axes.z ? wanted.z : current.z};
}

float DirectionSign(SplineDirection direction) {
    return direction == SplineDirection::Forward ? 1.0f : -1.0f;
}

}  // namespace

void SplineFollower::Start() {
    // Looked up once: until Start has run, and for a body added after it, placing goes through the
    // transform.
    body_ = GetComponent<Rigidbody>();
    if (spline_ != nullptr)
        Place();
}

void SplineFollower::Update() {
    if (!follow_ || spline_ == nullptr)
        return;
    const float length = spline_->length();
    // The step's size comes from followSpeed_ and its sign from direction_, so SetDirection alone
    // turns the follower round. Speed 5 on a length of 20 over a 0.02 s frame gives 0.005. A
    // spline of no length is kept out of the division.
    if (length > 0.0f && followSpeed_ != 0.0f)
        Advance(std::abs(followSpeed_) * DirectionSign(direction_) * Time::deltaTime() / length);
    // Runs even at speed 0, so the object keeps up with a moved spline or a changed offset.
    Place();
}

void SplineFollower::SetPercent(double percent) {
    percent_ = std::clamp(percent, 0.0, 1.0);
    // A jump onto an end counts as already arrived, so the next step past that end raises no
    // event.
    atEnd_ = percent_ >= 1.0;
    atBeginning_ = percent_ <= 0.0;
    if (spline_ != nullptr)
        Place();
}

void SplineFollower::SetFollowSpeed(float speed) {
    followSpeed_ = speed;
    if (speed > 0.0f)
        direction_ = SplineDirection::Forward;
    else if (speed < 0.0f)
        direction_ = SplineDirection::Backward;
}

void SplineFollower::Advance(double fraction) {
    const double next = percent_ + fraction;
    if (fraction > 0.0)
        atBeginning_ = false;
    else
        atEnd_ = false;
    if (next > 0.0 && next < 1.0) {
        percent_ = next;
        return;
    }
    const bool pastEnd = next >= 1.0;
    switch (wrapMode_) {
        case SplineWrapMode::Clamp:
            percent_ = pastEnd ? 1.0 : 0.0;
            break;
        case SplineWrapMode::Loop:
            // 1.25 becomes 0.25; -0.25 becomes 0.75, because floor takes it down to -1.
            percent_ = next - std::floor(next);
            break;
        case SplineWrapMode::PingPong:
            // Mirrors the overshoot: 1.1 becomes 0.9 and -0.1 becomes 0.1. The clamp covers a step
            // longer than the spline, where 2.5 would give -0.5.
            percent_ = std::clamp(pastEnd ? 2.0 - next : -next, 0.0, 1.0);
            direction_ = pastEnd ? SplineDirection::Backward : SplineDirection::Forward;
            followSpeed_ = std::abs(followSpeed_) * DirectionSign(direction_);
            break;
    }
    // Comes after the wrap, so handlers read the new percent and direction; Update moves the
    // object only once they have returned.
    if (pastEnd)
        ArriveAtEnd();
    else
        ArriveAtBeginning();
}

// Only a follower that stays at the end (clamped) keeps the arrival; one that went on may arrive again.
void SplineFollower::ArriveAtEnd() {
    if (atEnd_)
        return;
    atEnd_ = wrapMode_ == SplineWrapMode::Clamp;
    EndReached.Invoke(1.0);
}

void SplineFollower::ArriveAtBeginning() {
    if (atBeginning_)
        return;
    atBeginning_ = wrapMode_ == SplineWrapMode::Clamp;
    BeginningReached.Invoke(0.0);
}

void SplineFollower::Place() {
    const SplineSample sample = spline_->Evaluate(percent_);
    PlaceOn(sample);
    TurnTo(sample);
}

void SplineFollower::PlaceOn(const SplineSample& sample) {
    if (!applyPosition.any())
        return;
    const Vector3 wanted = sample.position + sample.right * motionOffset_.x + sample.up * motionOffset_.y;
    if (body_ != nullptr) {
        body_->MovePosition(Merge(body_->position(), wanted, applyPosition));
        return;
    }
    transform().SetPosition(Merge(transform().position(), wanted, applyPosition));
}

void SplineFollower::TurnTo(const SplineSample& sample) {
    if (!applyRotation.any())
        return;
    const Quaternion wanted = Quaternion::LookRotation(sample.forward, sample.up);
    const Quaternion current = body_ != nullptr ? body_->rotation() : transform().rotation();
    // Euler angles are used only to mix axes. With y alone applied, current (10, 20, 0) and wanted
    // (5, 90, 0) give (10, 90, 0).
    const Quaternion turned =
        applyRotation.all()
            ? wanted
            : Quaternion::Euler(Merge(current.eulerAngles(), wanted.eulerAngles(), applyRotation));
    if (body_ != nullptr)
        body_->SetRotation(turned);
    else
        transform().SetRotation(turned);
}

// The followSpeed setter also sets the direction for a nonzero speed, so when both properties are
// written the later one decides.
void SplineFollower::Reflect(TypeBuilder<SplineFollower>& type) {
    type.Property("spline", &SplineFollower::spline, &SplineFollower::SetSpline)
        .Property("percent", &SplineFollower::percent, &SplineFollower::SetPercent)
        .Property("followSpeed", &SplineFollower::followSpeed, &SplineFollower::SetFollowSpeed)
        .Property("direction", &SplineFollower::direction, &SplineFollower::SetDirection)
        .Property("follow", &SplineFollower::follow, &SplineFollower::SetFollow)
        .Property("wrapMode", &SplineFollower::wrapMode, &SplineFollower::SetWrapMode)
        .Property("motionOffset", &SplineFollower::motionOffset, &SplineFollower::SetMotionOffset)
        .Field("applyPosition", &SplineFollower::applyPosition)
        .Field("applyRotation", &SplineFollower::applyRotation)
        .Method("SetFollowSpeed", &SplineFollower::SetFollowSpeed);
}
ENGINE_REFLECTION(SplineFollower);

}  // namespace engine

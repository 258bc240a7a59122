#pragma once

#include "platform/core/math/Vector2.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "platform/spline/SplineAxes.h"
#include "platform/spline/SplineWrapMode.h"

namespace engine {

class Rigidbody;
class Spline;
struct SplineSample;

// Moves its object along a spline in Update, on scaled time, at a speed in world units per second along
// the arc. The object is placed at the spline's point for the percent, moved by the motion offset along
// the frame's right (x) and up (y), on the position axes it applies; it turns to the frame on the
// rotation axes it applies. An object with a dynamic rigid body is moved through MovePosition, so what
// physics does on an axis the follower leaves alone (a jump on y) is kept. The end and beginning events
// are raised once per arrival, with the percent reached.
class SplineFollower : public MonoBehaviour {
public:
    ENGINE_REFLECTED(SplineFollower);

    void Start() override;
    void Update() override;

    const Ref<Spline>& spline() const { return spline_; }
    void SetSpline(Ref<Spline> spline) { spline_ = std::move(spline); }
    double percent() const { return percent_; }
    // Places the follower there (clamped to 0..1) and its object with it.
    void SetPercent(double percent);
    // The speed last set, with its sign.
    float followSpeed() const { return followSpeed_; }
    // A positive speed runs forward, a negative one backward; 0 stops and keeps the direction.
    void SetFollowSpeed(float speed);
    SplineDirection direction() const { return direction_; }
    void SetDirection(SplineDirection direction) { direction_ = direction; }
    bool follow() const { return follow_; }
    void SetFollow(bool on) { follow_ = on; }
    SplineWrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(SplineWrapMode mode) { wrapMode_ = mode; }
    const Vector2& motionOffset() const { return motionOffset_; }
    void SetMotionOffset(const Vector2& offset) { motionOffset_ = offset; }

    SplineAxes applyPosition;
    SplineAxes applyRotation;

    MulticastEvent<double> EndReached;
    MulticastEvent<double> BeginningReached;

private:
    // Advances the percent by that fraction of the spline, wrapping as the mode says and raising the
    // arrival events.
    void Advance(double fraction);
    void ArriveAtEnd();
    void ArriveAtBeginning();
    void Place();
    void PlaceOn(const SplineSample& sample);
    void TurnTo(const SplineSample& sample);

    Ref<Spline> spline_;
    double percent_ = 0.0;
    float followSpeed_ = 0.0f;
    SplineDirection direction_ = SplineDirection::Forward;
    bool follow_ = true;
    SplineWrapMode wrapMode_ = SplineWrapMode::Clamp;
    Vector2 motionOffset_;
    Ref<Rigidbody> body_;
    bool atEnd_ = false;
    bool atBeginning_ = false;
};

}  // namespace engine

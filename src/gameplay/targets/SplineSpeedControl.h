#pragma once

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class SplineFollower;
}

namespace brenloch {

// Drives the spline follower on its object forward or backward at a set speed, and can hold it for a
// while at each end of the spline. After a hold it goes on at +speed, whichever end it reached; a
// second arrival at the same end is ignored until the other end has been reached.
class SplineSpeedControl : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(SplineSpeedControl);

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Forward();
    void Backward();

    bool paused() const { return paused_; }

    float speed = 0.0f;
    bool startMoving = false;
    bool pauseAtEnds = false;
    float endPause = 1.0f;
    float startPause = 1.0f;

private:
    void OnEndReached(double percent);
    void OnBeginningReached(double percent);
    // Holds the follower for that long, noting which end it is at.
    void HoldAt(bool end, float seconds);

    engine::Ref<engine::SplineFollower> follower_;
    engine::MulticastEvent<double>::HandlerId endHandler_ = 0;
    engine::MulticastEvent<double>::HandlerId beginningHandler_ = 0;
    bool paused_ = false;
    bool atEnd_ = false;
    bool atStart_ = false;
    float pauseLeft_ = 0.0f;
};

}  // namespace brenloch

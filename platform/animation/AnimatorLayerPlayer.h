#pragma once

#include <optional>
#include <vector>

#include "platform/animation/AnimatorControllerLayer.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/AnimatorStateInfo.h"

namespace engine {

// Plays one layer of a controller: the current state, the transition to the next one while it runs,
// and the events their clips pass.
class AnimatorLayerPlayer {
public:
    // The most passes of a looping clip whose events one update fires: a clip far shorter than a frame
    // (or played far faster) fires the events of its last passes only, so an update's events stay a
    // bounded multiple of the clip's.
    static constexpr int kMaxEventPasses = 4;

    // Starts in the layer's default state at normalized time 0.
    explicit AnimatorLayerPlayer(const AnimatorControllerLayer& layer);

    const AnimatorControllerLayer& layer() const { return *layer_; }

    // Advances playback by deltaTime seconds, appends the events passed on the way (in time order, from
    // at most kMaxEventPasses passes) to `passedEvents`, finishes a transition whose time is up and, when
    // none runs, takes the first transition that applies (any-state transitions first).
    void Update(float deltaTime, AnimatorParameters& parameters,
                std::vector<const AnimationEvent*>& passedEvents);

    // Switches to `state` at once, ending any transition. Without a normalized time the state starts
    // from 0, unless it is already the current state, which then plays on.
    void Play(int state, std::optional<float> normalizedTime);
    // Blends from what plays now (the destination of a running transition) to `state` over
    // `durationSeconds`, the new state starting at `normalizedOffset`.
    void CrossFade(int state, float durationSeconds, float normalizedOffset);

    bool inTransition() const { return inTransition_; }
    const AnimatorState& currentState() const { return layer_->states[current_.state]; }
    AnimatorStateInfo currentInfo() const;
    // The destination of the running transition; an empty info when none runs.
    AnimatorStateInfo nextInfo() const;

private:
    struct Playback {
        int state = 0;
        // Kept in double so that long-running loops keep their events exact.
        double normalizedTime = 0.0;
        // No update has advanced it yet: its start time still counts as passed by the next one.
        bool fresh = true;
    };
    // The span of normalized time one update moved a playback over.
    struct Span {
        double from;
        double to;
        bool includesFrom;
        bool Passes(double point) const {
            return (point > from || (includesFrom && point == from)) && point <= to;
        }
    };

    Span Advance(Playback& playback, float deltaTime, std::vector<const AnimationEvent*>& passedEvents) const;
    static void CollectPassedEvents(const AnimatorState& state, const Span& span,
                                    std::vector<const AnimationEvent*>& passedEvents);
    void TakeTransition(const Span& span, AnimatorParameters& parameters);
    bool Applies(const AnimatorStateTransition& transition, const Span& span,
                 const AnimatorParameters& parameters) const;
    void Begin(const AnimatorStateTransition& transition);

    const AnimatorControllerLayer* layer_;
    Playback current_;
    Playback next_;
    bool inTransition_ = false;
    float transitionElapsed_ = 0.0f;
    float transitionDuration_ = 0.0f;
};

}  // namespace engine

/*
 * Plays one layer: moves the normalized time of the current state forward, collects the events
 * passed on the way, and starts and finishes transitions. Events and exit times are both tested
 * against the span of time just covered, so Update advances first and looks for a transition
 * afterwards. During a cross-fade both states advance and no new transition is looked for. The
 * layer is held by pointer and the collected events point into it, so it must outlive both.
 */
#include "platform/animation/AnimatorLayerPlayer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimatorLayerPlayer::AnimatorLayerPlayer(const AnimatorControllerLayer& layer)
    : layer_(&layer), current_{layer.defaultState} {}

void AnimatorLayerPlayer::Update(float deltaTime, AnimatorParameters& parameters,
                                 std::vector<const AnimationEvent*>& passedEvents) {
    const Span span = Advance(current_, deltaTime, passedEvents);
    if (!inTransition_) {
        TakeTransition(span, parameters);
        return;
    }
    Advance(next_, deltaTime, passedEvents);
    transitionElapsed_ += deltaTime;
    if (transitionElapsed_ >= transitionDuration_) {
        current_ = next_;
        inTransition_ = false;
    }
}

void AnimatorLayerPlayer::Play(int state, std::optional<float> normalizedTime) {
    // Without a time, a state that is already playing just runs on. During a cross-fade even the
    // current state starts again at 0.
    const bool playsOn = !normalizedTime && !inTransition_ && current_.state == state;
    inTransition_ = false;
    if (!playsOn)
        current_ = {state, normalizedTime.value_or(0.0f)};
}

void AnimatorLayerPlayer::CrossFade(int state, float durationSeconds, float normalizedOffset) {
    // A fade that interrupts another starts from the earlier one's destination, and the earlier
    // source is dropped at once.
    if (inTransition_)
        current_ = next_;
    const Playback destination{state, normalizedOffset};
    if (durationSeconds <= 0.0f) {
        current_ = destination;
        inTransition_ = false;
        return;
    }
    next_ = destination;
    inTransition_ = true;
    transitionElapsed_ = 0.0f;
    transitionDuration_ = durationSeconds;
}

AnimatorStateInfo AnimatorLayerPlayer::currentInfo() const {
    return {currentState(), static_cast<float>(current_.normalizedTime)};
}

AnimatorStateInfo AnimatorLayerPlayer::nextInfo() const {
    return inTransition_
               ? AnimatorStateInfo(layer_->states[next_.state], static_cast<float>(next_.normalizedTime))
               : AnimatorStateInfo();
}

AnimatorLayerPlayer::Span AnimatorLayerPlayer::Advance(
    Playback& playback, float deltaTime, std::vector<const AnimationEvent*>& passedEvents) const {
    const AnimatorState& state = layer_->states[playback.state];
    // Normalized time counts passes and is not wrapped: 0.5 seconds at speed 1 in a state 2
    // seconds long adds 0.25, and a time of 2.25 is a quarter into the third pass.
    const Span span{playback.normalizedTime,
                    playback.normalizedTime + static_cast<double>(deltaTime) * state.speed / state.length,
                    playback.fresh};
    playback.normalizedTime = span.to;
    playback.fresh = false;
    CollectPassedEvents(state, span, passedEvents);
    return span;
}

void AnimatorLayerPlayer::CollectPassedEvents(const AnimatorState& state, const Span& span,
                                              std::vector<const AnimationEvent*>& passedEvents) {
    if (state.events.empty())
        return;
    // A looping clip passes each event once per pass; one that does not loop only in its first pass.
    // Passes are counted in double: their numbers may be beyond any integer type.
    const double firstPass = std::max(0.0, std::floor(span.from));
    const double lastPass = state.loop ? std::floor(span.to) : 0.0;
    if (!(lastPass >= firstPass))
        return;
    // A looping span from 0.8 to 2.1 touches passes 0, 1 and 2, so passes is 3. A longer jump
    // keeps only the latest kMaxEventPasses, and limiting before the cast keeps the number within
    // an int.
    const int passes = static_cast<int>(std::min<double>(kMaxEventPasses, lastPass - firstPass + 1.0));
    for (int i = passes - 1; i >= 0; --i) {
        const double pass = lastPass - i;
        for (const AnimationEvent& event : state.events) {
            // The first and last pass are usually covered in part: from 0.8 to 2.1, an event at
            // 0.5 has the points 0.5, 1.5 and 2.5, and only 1.5 lies in the span.
            if (span.Passes(pass + event.normalizedTime))
                passedEvents.push_back(&event);
        }
    }
}

void AnimatorLayerPlayer::TakeTransition(const Span& span, AnimatorParameters& parameters) {
    for (const auto* transitions : {&layer_->anyStateTransitions, &currentState().transitions}) {
        for (const AnimatorStateTransition& transition : *transitions) {
            if (Applies(transition, span, parameters)) {
                // Triggers are used up only after a transition is chosen, so those that were
                // refused leave them set.
                parameters.ConsumeTriggers(transition.conditions);
                Begin(transition);
                return;
            }
        }
    }
}

bool AnimatorLayerPlayer::Applies(const AnimatorStateTransition& transition, const Span& span,
                                  const AnimatorParameters& parameters) const {
    if (transition.hasExitTime) {
        // Exit times below 1 come round again in every pass; later ones only once.
        const double exitTime = transition.exitTime;
        // For an exit time below 1 this is its latest point not after the end of the span: 0.9
        // with an end of 2.3 gives floor(1.4) + 0.9 = 1.9. An end of 0.5 gives floor(-0.4) + 0.9 =
        // -0.1, which the next line refuses because the first exit point is not reached yet.
        const double exitPoint = exitTime < 1.0 ? std::floor(span.to - exitTime) + exitTime : exitTime;
        if (exitPoint < exitTime || !span.Passes(exitPoint))
            return false;
    }
    return parameters.AllHold(transition.conditions);
}

void AnimatorLayerPlayer::Begin(const AnimatorStateTransition& transition) {
    // A relative duration of 0.25 in a state 2 seconds long gives 0.5 seconds. It must be worked
    // out before CrossFade, which may replace the current state.
    const float seconds =
        transition.hasFixedDuration ? transition.duration : transition.duration * currentState().length;
    CrossFade(transition.destinationState, seconds, transition.offset);
}

}  // namespace engine

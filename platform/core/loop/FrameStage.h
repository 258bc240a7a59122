#pragma once

namespace engine {

// The stages of one frame, in order. Hooks added to a stage run after the engine's own work of that
// stage; FixedStep hooks run after each FixedUpdate pass (physics), FrameStart hooks before input.
enum class FrameStage {
    FrameStart,       // network polling
    Input,            // input devices and actions
    FixedStep,        // FixedUpdate, then the hooks, once per fixed step (zero or more per frame)
    Update,           // Update
    Coroutines,       // delayed calls by name, then coroutines waiting for frames, seconds, predicates
    Tasks,            // continuations of asynchronous methods
    Tweens,           // tween engine
    LateUpdate,       // LateUpdate
    Animation,        // animators and their events
    EndOfFrame,       // coroutines and tasks waiting for the end of the frame
    Destroy,          // deferred destroys that are due
    SceneActivation,  // scenes whose loads became ready
};

inline constexpr int kFrameStageCount = static_cast<int>(FrameStage::SceneActivation) + 1;

}  // namespace engine

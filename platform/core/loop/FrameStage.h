#pragma once

namespace engine {

// The stages of one frame, in order. Hooks added to a stage run after the engine's own work of that
// stage; FixedStep hooks run after each FixedUpdate pass (physics), FrameStart hooks before input.
// Each fixed step begins with the Starts of what was made or enabled before it.
enum class FrameStage {
    FrameStart,       // scene loads asked for last frame, network polling
    Input,            // input devices and actions
    FixedStep,        // FixedUpdate, then the hooks (physics), then the waits for a fixed step, once per
                      // fixed step (zero or more per frame)
    Update,           // delayed calls made without delay before the Updates, Update
    Coroutines,       // delayed calls by name, then coroutines waiting for frames, seconds, predicates
    Tasks,            // continuations of asynchronous methods
    Tweens,           // tween engine
    Animation,        // animators and their events
    LateUpdate,       // Start of what was made or enabled since the Updates began, then LateUpdate; the
                      // hooks run before the Starts and calls without delay asked for in LateUpdate
    Destroy,          // deferred destroys that are due (after the updates, before the frame is drawn)
    Render,           // the display draws the frame (nothing in a headless run)
    EndOfFrame,       // coroutines and tasks waiting for the end of the frame
    SceneActivation,  // scenes whose loads became ready
};

inline constexpr int kFrameStageCount = static_cast<int>(FrameStage::SceneActivation) + 1;

}  // namespace engine

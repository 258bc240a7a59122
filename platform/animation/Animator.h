#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorLayerPlayer.h"
#include "platform/animation/AnimatorParameters.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/core/object/Behaviour.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {

// Plays an animator controller on its game object: keeps the parameter values, runs each layer's
// states and transitions, and calls the animation events of the clips as their playback passes them.
// While it is enabled and its game object active, the frame loop's animation stage updates it once per
// frame with the scaled delta time (times speed). Parameters and states are named by text or by
// StringToHash of it; an unknown one is reported as a warning and otherwise ignored.
class Animator final : public Behaviour {
public:
    ENGINE_REFLECTED(Animator);

    Animator() = default;
    ~Animator() override;

    static int StringToHash(std::string_view name);

    const std::shared_ptr<AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Starts over with the controller: parameters at their defaults, every layer in its default state.
    void SetRuntimeAnimatorController(std::shared_ptr<AnimatorController> controller);

    float GetFloat(std::string_view name) const { return GetFloatOf({StringToHash(name), name}); }
    float GetFloat(int id) const { return GetFloatOf({id, {}}); }
    void SetFloat(std::string_view name, float value) { SetFloatOf({StringToHash(name), name}, value); }
    void SetFloat(int id, float value) { SetFloatOf({id, {}}, value); }
    // Moves the float toward `value` as Mathf::SmoothDamp does, reaching it in about dampTime seconds
    // when called every frame with that frame's deltaTime.
    void SetFloat(std::string_view name, float value, float dampTime, float deltaTime) {
        SetDampedFloatOf({StringToHash(name), name}, value, dampTime, deltaTime);
    }
    void SetFloat(int id, float value, float dampTime, float deltaTime) {
        SetDampedFloatOf({id, {}}, value, dampTime, deltaTime);
    }
    int GetInteger(std::string_view name) const { return GetIntegerOf({StringToHash(name), name}); }
    int GetInteger(int id) const { return GetIntegerOf({id, {}}); }
    void SetInteger(std::string_view name, int value) { SetIntegerOf({StringToHash(name), name}, value); }
    void SetInteger(int id, int value) { SetIntegerOf({id, {}}, value); }
    bool GetBool(std::string_view name) const { return GetBoolOf({StringToHash(name), name}); }
    bool GetBool(int id) const { return GetBoolOf({id, {}}); }
    void SetBool(std::string_view name, bool value) { SetBoolOf({StringToHash(name), name}, value); }
    void SetBool(int id, bool value) { SetBoolOf({id, {}}, value); }
    // A trigger stays set until a transition that tests it is taken (or it is reset).
    void SetTrigger(std::string_view name) { SetTriggerOf({StringToHash(name), name}, true); }
    void SetTrigger(int id) { SetTriggerOf({id, {}}, true); }
    void ResetTrigger(std::string_view name) { SetTriggerOf({StringToHash(name), name}, false); }
    void ResetTrigger(int id) { SetTriggerOf({id, {}}, false); }

    // Switches to the state at once (layer -1: the first layer that has it). Without a normalized time
    // the state starts from 0, unless it is already playing, which then goes on.
    void Play(std::string_view stateName, int layer = -1,
              std::optional<float> normalizedTime = std::nullopt) {
        PlayOf({StringToHash(stateName), stateName}, layer, normalizedTime);
    }
    void Play(int stateNameHash, int layer = -1, std::optional<float> normalizedTime = std::nullopt) {
        PlayOf({stateNameHash, {}}, layer, normalizedTime);
    }
    // Blends to the state over a fraction of the current state's length; the state starts at the
    // normalized time offset.
    void CrossFade(std::string_view stateName, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f) {
        CrossFadeOf({StringToHash(stateName), stateName}, normalizedTransitionDuration, false, layer,
                    normalizedTimeOffset);
    }
    void CrossFade(int stateNameHash, float normalizedTransitionDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f) {
        CrossFadeOf({stateNameHash, {}}, normalizedTransitionDuration, false, layer, normalizedTimeOffset);
    }
    // The same with the duration and the offset in seconds.
    void CrossFadeInFixedTime(std::string_view stateName, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f) {
        CrossFadeOf({StringToHash(stateName), stateName}, fixedTransitionDuration, true, layer,
                    fixedTimeOffset);
    }
    void CrossFadeInFixedTime(int stateNameHash, float fixedTransitionDuration, int layer = -1,
                              float fixedTimeOffset = 0.0f) {
        CrossFadeOf({stateNameHash, {}}, fixedTransitionDuration, true, layer, fixedTimeOffset);
    }

    int layerCount() const { return static_cast<int>(layers_.size()); }
    bool HasState(int layer, int stateId) const;
    // What the layer plays; during a transition, the state it comes from. Empty for a bad layer.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // The state a running transition goes to; empty when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // Multiplies the time the animator plays at (0 stands still).
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }
    // When false (the default), disabling the animator or deactivating its game object starts it over.
    bool keepAnimatorStateOnDisable() const { return keepStateOnDisable_; }
    void SetKeepAnimatorStateOnDisable(bool keep) { keepStateOnDisable_ = keep; }

    // The most events the playback of all animators fires in one frame; the events past it are not
    // fired, and the first frame of an engine session that passes it logs an error.
    static constexpr int kMaxEventsPerFrame = 10'000;

    // Plays the animator on by deltaTime seconds of game time (times speed) and calls the events passed
    // (within kMaxEventsPerFrame).
    void Update(float deltaTime);
    // Calls the event's method on every component of the game object that has it (methods declared in
    // the types' Reflect), as playback does when it passes the event; an error when none has it, once
    // an engine session for each controller and event name.
    void FireEvent(const AnimationEvent& event);

protected:
    void EngineEnabled() override;
    void EngineDisabled() override;

private:
    // A parameter or state as the caller named it: the hash, and the text when there was one.
    struct Key {
        int hash;
        std::string_view name;
    };

    float GetFloatOf(Key key) const;
    void SetFloatOf(Key key, float value);
    void SetDampedFloatOf(Key key, float value, float dampTime, float deltaTime);
    int GetIntegerOf(Key key) const;
    void SetIntegerOf(Key key, int value);
    bool GetBoolOf(Key key) const;
    void SetBoolOf(Key key, bool value);
    void SetTriggerOf(Key key, bool value);
    void PlayOf(Key key, int layer, std::optional<float> normalizedTime);
    void CrossFadeOf(Key key, float duration, bool fixedTime, int layer, float offset);

    // The parameter of that type; nullptr (and a warning) when there is none.
    const AnimatorParameters::Value* Parameter(Key key, AnimatorControllerParameterType type) const;
    AnimatorParameters::Value* Parameter(Key key, AnimatorControllerParameterType type);
    // The layer and state index of the state; none (and a warning) when it cannot be found.
    std::optional<std::pair<int, int>> FindState(Key key, int layer) const;
    const AnimatorLayerPlayer* Layer(int layer) const;
    void Restart();

    std::shared_ptr<AnimatorController> controller_;
    AnimatorParameters parameters_;
    std::vector<AnimatorLayerPlayer> layers_;
    float speed_ = 1.0f;
    bool keepStateOnDisable_ = false;
};

}  // namespace engine

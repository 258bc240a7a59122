#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"

namespace engine {
class Animator;
}

namespace brenloch {

class GroundCheck;
class PlayerBody;

// Collects the animator requests of the player's abilities, motor and windows during a frame and, once
// per frame, applies them to every active animator of the player, so several models stay in step and a
// request reaches each of them exactly once. Setters only store: the last value of a frame wins and a
// trigger requested twice fires once.
class AnimatorRelay : public engine::MonoBehaviour {
public:
    static constexpr std::size_t kQueueCapacity = 8;
    static constexpr float kDampSeconds = 0.2f;
    static constexpr float kSeatSpeed = 1.0f;

    enum class FloatParameter { Speed, SeatBlend, SwingBlend, Variant };
    // In the order they are applied.
    enum class BoolParameter { FlagA, Gliding, FlagB, Carried, Homing, Swinging };
    enum class TriggerParameter { Variant, A, Throw, WaterA, WaterB, Hurt, TalkStart, TalkEnd, Seat };
    enum class QueuedState {
        Launch,
        Seat,
        Dive,
        TraverseA,
        TraverseB,
        Swing,
        C,
        D,
        E,
        F,
        Glide,
        FlagA,
        Homing
    };

    // Parameter and state names of the player's animator controller.
    static constexpr std::string_view kSpeedName = "Speed";
    static constexpr std::array<std::string_view, 4> kFloatNames = {kSpeedName, "SeatBlend", "SwingBlend",
                                                                    "Variant"};
    static constexpr std::array<std::string_view, 6> kBoolNames = {"FlagA",   "Gliding", "FlagB",
                                                                   "Carried", "Homing",  "Swinging"};
    static constexpr std::string_view kGroundedName = "Grounded";
    static constexpr std::array<std::string_view, 9> kTriggerNames = {
        "VariantChange", "TriggerA", "Throw", "WaterA", "WaterB", "Hurt", "TalkStart", "TalkEnd", "Seat"};
    // The flag A and homing states share their bools' names.
    static constexpr std::array<std::string_view, 13> kStateNames = {
        "Launch", "Seat",   "Dive",   "TraverseA", "TraverseB", "Swing", "StateC",
        "StateD", "StateE", "StateF", "Glide",     "FlagA",     "Homing"};

    ENGINE_REFLECTED(AnimatorRelay);
    AnimatorRelay();

    // Takes the animators and the ground check from the source.
    void Start() override;
    void Update() override { Apply(); }
    // Sends the pending requests to every active animator, then forgets them.
    void Apply();

    void SetSpeed(float value) { SetFloat(FloatParameter::Speed, value); }
    void SetSeatBlend(float value) { SetFloat(FloatParameter::SeatBlend, value); }
    void SetSwingBlend(float value) { SetFloat(FloatParameter::SwingBlend, value); }
    void SetVariant(int variant) { SetFloat(FloatParameter::Variant, static_cast<float>(variant)); }
    void SetVariantAndTrigger(int variant);

    void SetFlagA(bool value);
    void SetGliding(bool value);
    void SetFlagB(bool value) { SetBool(BoolParameter::FlagB, value); }
    void SetCarried(bool value) { SetBool(BoolParameter::Carried, value); }
    void SetHoming(bool value);
    void SetSwinging(bool value) { SetBool(BoolParameter::Swinging, value); }

    void TriggerA() { SetTrigger(TriggerParameter::A); }
    void TriggerThrow() { SetTrigger(TriggerParameter::Throw); }
    void TriggerWaterA() { SetTrigger(TriggerParameter::WaterA); }
    void TriggerWaterB() { SetTrigger(TriggerParameter::WaterB); }
    void TriggerHurt() { SetTrigger(TriggerParameter::Hurt); }
    void TriggerTalkStart() { SetTrigger(TriggerParameter::TalkStart); }
    void TriggerTalkEnd() { SetTrigger(TriggerParameter::TalkEnd); }
    void TriggerSeat() { SetTrigger(TriggerParameter::Seat); }

    void QueueStatePlay() { Queue(QueuedState::Launch); }
    void PlaySeatState();
    void PlayDiveState() { Queue(QueuedState::Dive); }
    void PlayTraverseStateA() { Queue(QueuedState::TraverseA); }
    void PlayTraverseStateB() { Queue(QueuedState::TraverseB); }
    void PlaySwingState() { Queue(QueuedState::Swing); }
    void PlayStateC() { Queue(QueuedState::C); }
    void PlayStateD() { Queue(QueuedState::D); }
    void PlayStateE() { Queue(QueuedState::E); }
    void PlayStateF() { Queue(QueuedState::F); }
    // Queues any state hash; dropped when kQueueCapacity plays are already pending this frame.
    void QueueHash(int stateHash);

    engine::Ref<PlayerBody> source;

private:
    struct PendingFloat {
        float value = 0.0f;
        bool dirty = false;
    };
    struct PendingBool {
        bool value = false;
        bool dirty = false;
    };

    void SetFloat(FloatParameter parameter, float value);
    void SetBool(BoolParameter parameter, bool value);
    void SetTrigger(TriggerParameter trigger);
    void Queue(QueuedState state);
    void ApplyTo(engine::Animator& animator, bool grounded, float deltaTime) const;
    void ApplyFloat(engine::Animator& animator, FloatParameter parameter, bool damped, float deltaTime) const;
    void ClearPending();

    std::vector<engine::Ref<engine::Animator>> animators_;
    engine::Ref<GroundCheck> groundCheck_;

    std::array<int, kFloatNames.size()> floatHashes_{};
    std::array<int, kBoolNames.size()> boolHashes_{};
    int groundedHash_ = 0;
    std::array<int, kTriggerNames.size()> triggerHashes_{};
    std::array<int, kStateNames.size()> stateHashes_{};

    std::array<PendingFloat, kFloatNames.size()> floats_{};
    std::array<PendingBool, kBoolNames.size()> bools_{};
    std::array<bool, kTriggerNames.size()> triggers_{};
    std::array<int, kQueueCapacity> queue_{};
    std::size_t queueCount_ = 0;
};

}  // namespace brenloch

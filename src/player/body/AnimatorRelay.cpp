/*
 * Buffers animator requests in small arrays and sends them out in one pass per Update. The setters
 * mark a slot by enum position or queue a state hash; Apply walks the active animators and then
 * clears the buffers. Start must run before the first Apply, which uses the ground check taken
 * there, while requests may be stored earlier.
 */
#include "src/player/body/AnimatorRelay.h"

#include "platform/animation/Animator.h"
#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/player/body/GroundCheck.h"
#include "src/player/body/PlayerBody.h"

namespace brenloch {
namespace {

// The enumerators have no explicit values, so each converts to its position: SwingBlend is 2 and
// uses floatHashes_[2]. The enums and the name arrays must therefore keep the same order.
template <class Enum>
constexpr std::size_t IndexOf(Enum value) {
    return static_cast<std::size_t>(value);
}

template <std::size_t N>
void HashAll(const std::array<std::string_view, N>& names, std::array<int, N>& hashes) {
    for (std::size_t i = 0; i < N; ++i) {
        hashes[i] = engine::Animator::StringToHash(names[i]);
    }
}

}  // namespace

// The hashes come first so that a request made before Start already names its state.
AnimatorRelay::AnimatorRelay() {
    HashAll(kFloatNames, floatHashes_);
    HashAll(kBoolNames, boolHashes_);
    groundedHash_ = engine::Animator::StringToHash(kGroundedName);
    HashAll(kTriggerNames, triggerHashes_);
    HashAll(kStateNames, stateHashes_);
}

void AnimatorRelay::Start() {
    // Copies the list, so later changes to the source's own list do not reach the relay.
    animators_ = source->animators;
    groundCheck_ = source->groundCheck;
}

void AnimatorRelay::Apply() {
    // Read once before the loop so that all models get the same answer.
    const bool grounded = groundCheck_->IsGrounded();
    const float deltaTime = engine::Time::deltaTime();
    for (const auto& animator : animators_) {
        if (animator->gameObject().activeSelf()) {
            ApplyTo(*animator, grounded, deltaTime);
        }
    }
    // Clearing waits until the loop is done, or only the first model would get the requests. A
    // model that is inactive now misses them for good.
    ClearPending();
}

void AnimatorRelay::ApplyTo(engine::Animator& animator, bool grounded, float deltaTime) const {
    // State plays go out in the order they were requested, before any parameter is written.
    for (std::size_t i = 0; i < queueCount_; ++i) {
        animator.Play(queue_[i]);
    }
    for (std::size_t i = 0; i < bools_.size(); ++i) {
        if (bools_[i].dirty) {
            animator.SetBool(boolHashes_[i], bools_[i].value);
        }
    }
    ApplyFloat(animator, FloatParameter::Speed, true, deltaTime);
    ApplyFloat(animator, FloatParameter::SeatBlend, true, deltaTime);
    ApplyFloat(animator, FloatParameter::SwingBlend, false, deltaTime);
    ApplyFloat(animator, FloatParameter::Variant, false, deltaTime);
    for (std::size_t i = 0; i < triggers_.size(); ++i) {
        if (triggers_[i]) {
            animator.SetTrigger(triggerHashes_[i]);
        }
    }
    // Sent every frame without a pending flag, because it comes from the ground check and not from
    // a request.
    animator.SetBool(groundedHash_, grounded);
}

void AnimatorRelay::ApplyFloat(engine::Animator& animator, FloatParameter parameter, bool damped,
                               float deltaTime) const {
    const PendingFloat& pending = floats_[IndexOf(parameter)];
    if (!pending.dirty) {
        return;
    }
    const int hash = floatHashes_[IndexOf(parameter)];
    if (damped) {
        // A damped write goes only part of the way, and the request is then forgotten, so the
        // value keeps easing only in frames where its setter is called again.
        animator.SetFloat(hash, pending.value, kDampSeconds, deltaTime);
    } else {
        animator.SetFloat(hash, pending.value);
    }
}

void AnimatorRelay::ClearPending() {
    for (auto& pending : floats_) {
        pending.dirty = false;
    }
    for (auto& pending : bools_) {
        pending.dirty = false;
    }
    triggers_.fill(false);
    // Resetting the count is enough; old hashes stay in the queue unread until overwritten.
    queueCount_ = 0;
}

void AnimatorRelay::SetVariantAndTrigger(int variant) {
    SetVariant(variant);
    SetTrigger(TriggerParameter::Variant);
}

void AnimatorRelay::SetFlagA(bool value) {
    SetBool(BoolParameter::FlagA, value);
    // Passing false queues nothing, and it does not withdraw a play queued earlier in the frame.
    if (value) {
        Queue(QueuedState::FlagA);
    }
}

void AnimatorRelay::SetGliding(bool value) {
    SetBool(BoolParameter::Gliding, value);
    if (value) {
        Queue(QueuedState::Glide);
    }
}

void AnimatorRelay::SetHoming(bool value) {
    SetBool(BoolParameter::Homing, value);
    if (value) {
        Queue(QueuedState::Homing);
    }
}

void AnimatorRelay::PlaySeatState() {
    Queue(QueuedState::Seat);
    // Replaces a speed set earlier in the frame; a later SetSpeed wins over it.
    SetSpeed(kSeatSpeed);
}

void AnimatorRelay::QueueHash(int stateHash) {
    // The first eight plays are kept and a ninth is dropped. Duplicates are not merged, so one
    // state queued twice takes two places.
    if (queueCount_ < kQueueCapacity) {
        queue_[queueCount_++] = stateHash;
    }
}

void AnimatorRelay::SetFloat(FloatParameter parameter, float value) {
    floats_[IndexOf(parameter)] = {value, true};
}

void AnimatorRelay::SetBool(BoolParameter parameter, bool value) {
    bools_[IndexOf(parameter)] = {value, true};
}

void AnimatorRelay::SetTrigger(TriggerParameter trigger) {
    triggers_[IndexOf(trigger)] = true;
}

void AnimatorRelay::Queue(QueuedState state) {
    QueueHash(stateHashes_[IndexOf(state)]);
}

void AnimatorRelay::Reflect(engine::TypeBuilder<AnimatorRelay>& type) {
    type.Field("source", &AnimatorRelay::source)
        .Method("SetSpeed", &AnimatorRelay::SetSpeed)
        .Method("SetCarried", &AnimatorRelay::SetCarried)
        .Method("TriggerTalkStart", &AnimatorRelay::TriggerTalkStart)
        .Method("TriggerTalkEnd", &AnimatorRelay::TriggerTalkEnd)
        .Method("QueueStatePlay", &AnimatorRelay::QueueStatePlay);
}
ENGINE_REFLECTION(AnimatorRelay);

}  // namespace brenloch

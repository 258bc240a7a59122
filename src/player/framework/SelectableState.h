#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/object/MulticastEvent.h"
#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/player/framework/StateContext.h"

namespace brenloch {

// One thing a character can be doing (walking, jumping, riding...). A StateSelector on the same game
// object makes the enterable state of highest priority current; derived states fill in the entry test,
// the entry, the per-refresh tick and the exit, and end themselves with Deactivate.
class SelectableState : public engine::MonoBehaviour {
public:
    // A guarded deactivation this soon after activation is ignored, so a state that is entered cannot
    // drop out again in the same moment.
    static constexpr float kDeactivateGuardSeconds = 0.1f;
    // Follows the state id in the id of its saved unlock entry; unlock pickups write that entry.
    static inline const std::string kUnlockKeySuffix = "_unlock";
    // IsStateFinished counts a pass through the clip as finished from this fraction on.
    static constexpr float kFinishedFraction = 0.95f;

    ENGINE_REFLECTED(SelectableState);
    // The id of the progress entry that holds whether the state with this id is unlocked.
    static std::string UnlockKey(int stateId);

    // Derived states that extend their start call this first.
    void Start() override;
    // Reloads the unlocked flag from the saved unlock entry; without one the flag keeps its value.
    virtual void RefreshUnlocked();
    // Whether the state could become current now. The selector asks every state but the current one on
    // every selection, so the answer has no side effects that matter when the state is then not chosen.
    virtual bool CanEnter() = 0;
    // Runs on every selector refresh while the state is current.
    virtual void Tick() = 0;

    // Makes the state active (informs no selector; only StateSelector::Select makes a state current).
    void Activate();
    // Ends the state, unless it became active less than kDeactivateGuardSeconds ago.
    void Deactivate();
    // Ends the state at once.
    void ForceDeactivate();
    // Cross-fades layer 0 of the animator to the named state, if the layer has it.
    void PlayState(std::string_view name, float fixedTransitionSeconds);
    // Whether layer 0 plays the named state, outside a transition, in the last part of a pass.
    bool IsStateFinished(std::string_view name) const;

    int priority() const { return priority_; }
    int stateId() const { return stateId_; }
    bool unlocked() const { return unlocked_; }
    void SetUnlocked(bool unlocked) { unlocked_ = unlocked; }
    bool isActive() const { return isActive_; }
    void SetIsActive(bool active) { isActive_ = active; }
    float activatedAt() const { return activatedAt_; }
    void SetActivatedAt(float seconds) { activatedAt_ = seconds; }
    float deactivatedAt() const { return deactivatedAt_; }
    void SetDeactivatedAt(float seconds) { deactivatedAt_ = seconds; }
    const std::shared_ptr<StateContext>& context() const { return context_; }
    void SetContext(std::shared_ptr<StateContext> context) { context_ = std::move(context); }
    const engine::Ref<engine::Animator>& animator() const { return animator_; }
    void SetAnimator(engine::Ref<engine::Animator> animator) { animator_ = std::move(animator); }

    // Raised with the state when it ends and when it becomes active.
    engine::MulticastEvent<SelectableState&> Deactivated;
    engine::MulticastEvent<SelectableState&> Activated;

protected:
    SelectableState() = default;

    virtual void OnEnter() = 0;
    virtual void OnExit() {}

    void SetPriority(int priority) { priority_ = priority; }
    void SetStateId(int stateId) { stateId_ = stateId; }

private:
    static constexpr int kBaseLayer = 0;

    int priority_ = 0;
    int stateId_ = 0;
    bool unlocked_ = true;
    bool isActive_ = false;
    engine::Ref<engine::Animator> animator_;
    float activatedAt_ = 0.0f;
    float deactivatedAt_ = 0.0f;
    std::shared_ptr<StateContext> context_;
};

}  // namespace brenloch

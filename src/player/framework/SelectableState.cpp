/*
 * Runs the shared part of a state's life: it sets the flag and the time, calls the derived hook,
 * then raises the event, in that order on both entry and exit. Listeners thus see a state whose
 * own entry or exit code has already run.
 */
#include "src/player/framework/SelectableState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/save/SaveStore.h"

namespace brenloch {

void SelectableState::Reflect(engine::TypeBuilder<SelectableState>& type) {
    type.Field("priority", &SelectableState::priority_)
        .Field("stateId", &SelectableState::stateId_)
        .Field("animator", &SelectableState::animator_)
        .Method("Activate", &SelectableState::Activate)
        .Method("Deactivate", &SelectableState::Deactivate)
        .Method("ForceDeactivate", &SelectableState::ForceDeactivate)
        .Method("RefreshUnlocked", &SelectableState::RefreshUnlocked);
}
ENGINE_REFLECTION(SelectableState);

std::string SelectableState::UnlockKey(int stateId) {
    // State 7 has the key "7_unlock". Saved entries are found by this text, so changing its form
    // would lose them.
    return std::to_string(stateId) + kUnlockKeySuffix;
}

void SelectableState::Start() {
    RefreshUnlocked();
}

void SelectableState::RefreshUnlocked() {
    const std::optional<ProgressEntry> entry = SaveStore::FindProgressEntry(UnlockKey(stateId_));
    if (entry)
        unlocked_ = entry->done;
}

void SelectableState::Activate() {
    isActive_ = true;
    // Set before OnEnter, so a Deactivate called from inside OnEnter already meets the guard.
    activatedAt_ = engine::Time::time();
    OnEnter();
    Activated.Invoke(*this);
}

void SelectableState::Deactivate() {
    // An early call is dropped, not postponed: for a state activated at 12.0, a call at 12.05 does
    // nothing and the caller has to ask again.
    if (engine::Time::time() - activatedAt_ < kDeactivateGuardSeconds)
        return;
    ForceDeactivate();
}

void SelectableState::ForceDeactivate() {
    isActive_ = false;
    deactivatedAt_ = engine::Time::time();
    OnExit();
    Deactivated.Invoke(*this);
}

void SelectableState::PlayState(std::string_view name, float fixedTransitionSeconds) {
    if (animator_->HasState(kBaseLayer, engine::Animator::StringToHash(name)))
        animator_->CrossFadeInFixedTime(name, fixedTransitionSeconds, kBaseLayer);
}

bool SelectableState::IsStateFinished(std::string_view name) const {
    const engine::AnimatorStateInfo info = animator_->GetCurrentAnimatorStateInfo(kBaseLayer);
    if (animator_->IsInTransition(kBaseLayer) || !info.IsName(name))
        return false;
    // Keeps only the part within the current pass: 2.97 gives 0.97 and counts as finished, 3.02
    // gives 0.02 and does not.
    const float fraction = info.normalizedTime() - std::floor(info.normalizedTime());
    if (fraction < 0.0f)
        return false;
    return std::min(fraction, 1.0f) >= kFinishedFraction;
}

}  // namespace brenloch

#include "platform/animation/AnimatorSystem.h"

#include <algorithm>

#include "platform/animation/Animator.h"
#include "platform/core/loop/RunGuarded.h"
#include "platform/core/loop/StageHook.h"
#include "platform/core/loop/Time.h"

namespace engine {

void AnimatorSystem::Add(Animator& animator) {
    EnsureStageHook<&AnimatorSystem::UpdateAll>(FrameStage::Animation);
    running().push_back(&animator);
}

void AnimatorSystem::Remove(Animator& animator) {
    std::erase(running(), &animator);
}

void AnimatorSystem::UpdateAll() {
    // Events may start, stop or destroy animators: this pass updates the ones running when it began
    // that still run when their turn comes.
    // Kept between frames, so that a frame allocates nothing for it.
    static std::vector<Ref<Animator>> animators;
    animators.assign(running().begin(), running().end());
    const float deltaTime = Time::deltaTime();
    for (const Ref<Animator>& ref : animators) {
        Animator* animator = ref.get();
        if (animator != nullptr && animator->isActiveAndEnabled())
            RunGuarded(animator, [&] { animator->Update(deltaTime); });
    }
    animators.clear();
}

std::vector<Animator*>& AnimatorSystem::running() {
    static std::vector<Animator*> animators;
    return animators;
}

}  // namespace engine

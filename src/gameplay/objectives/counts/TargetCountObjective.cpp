/*
 * Ties the death subscription to the enabled state: OnEnable subscribes, OnDisable releases. A
 * reported index leads OnDeath back to the entry, whose effects are shown before the count and
 * label change. The count is kept while disabled, so with one of four targets down it goes on from
 * 1 after enabling again, though deaths in between are missed.
 */
#include "src/gameplay/objectives/counts/TargetCountObjective.h"

#include "platform/animation/Animator.h"
#include "platform/core/object/GameObject.h"
#include "platform/core/object/Transform.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "platform/render/particles/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/objectives/counts/CounterLabel.h"
#include "src/level/health/Health.h"

namespace brenloch {

void TargetCountObjective::OnEnable() {
    std::vector<engine::Ref<Health>> healths;
    healths.reserve(entries.size());
    // Null healths are copied too, because the reported index must match the position in entries.
    for (const TargetEntry& entry : entries)
        healths.push_back(entry.health);
    deaths_.Subscribe(*this, healths, [this](std::size_t index) { OnDeath(index); });
}

void TargetCountObjective::OnDisable() {
    deaths_.ReleaseAll();
}

void TargetCountObjective::OnDeath(std::size_t index) {
    ShowDown(entries[index]);
    ++count_;
    const int total = static_cast<int>(entries.size());
    CounterLabel::Show(counterLabel, count_, total);
    if (count_ == total)
        CompleteStep();
}

void TargetCountObjective::ShowDown(const TargetEntry& entry) {
    if (entry.particles != nullptr)
        entry.particles->Play();
    if (entry.objectToHide != nullptr)
        entry.objectToHide->SetActive(false);
    // The jump moves the animator's own transform, so without an animator nothing is left to do.
    if (entry.animator == nullptr)
        return;
    entry.animator->SetTrigger(kDownTrigger);
    // Without a target point the animator gets the down trigger but not the landed one, which is
    // set when the jump ends.
    if (entry.targetPoint == nullptr)
        return;
    engine::TransformTweens::Jump(entry.animator->transform(), entry.targetPoint->position(), kJumpPower, 1,
                                  kJumpSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete({*this, [animator = entry.animator] {
                         if (animator != nullptr)
                             animator->SetTrigger(kLandedTrigger);
                     }});
}

void TargetCountObjective::Reflect(engine::TypeBuilder<TargetCountObjective>& type) {
    type.Inherits<Objective>()
        .Field("entries", &TargetCountObjective::entries)
        .Field("counterLabel", &TargetCountObjective::counterLabel);
}
ENGINE_REFLECTION(TargetCountObjective);

}  // namespace brenloch

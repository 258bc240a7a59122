/*
 * Subscribes to the deaths in Begin and handles each one in OnDeath, which raises the count,
 * rewrites the label and completes the step on the last. The label is first written at the first
 * death, so with four healths its first text is "1 / 4".
 */
#include "src/gameplay/objectives/counts/DefeatCountObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "platform/ui/canvas/Text.h"
#include "src/gameplay/objectives/counts/CounterLabel.h"
#include "src/level/health/Health.h"

namespace brenloch {

void DefeatCountObjective::Begin() {
    Objective::Begin();
    deaths_.Subscribe(*this, trackedHealths, [this](std::size_t index) { OnDeath(index); });
}

void DefeatCountObjective::OnDestroy() {
    deaths_.ReleaseAll();
}

void DefeatCountObjective::OnDeath(std::size_t index) {
    ++count_;
    const int total = static_cast<int>(trackedHealths.size());
    CounterLabel::Show(counterLabel, count_, total);
    // Releasing the health keeps it from being counted again if it should die twice.
    deaths_.Release(index);
    if (count_ == total)
        CompleteStep();
}

void DefeatCountObjective::Reflect(engine::TypeBuilder<DefeatCountObjective>& type) {
    type.Inherits<Objective>()
        .Field("trackedHealths", &DefeatCountObjective::trackedHealths)
        .Field("counterLabel", &DefeatCountObjective::counterLabel);
}
ENGINE_REFLECTION(DefeatCountObjective);

}  // namespace brenloch

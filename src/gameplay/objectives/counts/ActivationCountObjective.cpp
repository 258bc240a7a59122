/*
 * Adds up activations in count_ from two sources: pickups already collected when Start runs, and
 * relay events that arrive later through OnEntryActivated. Both go through Count, which does not
 * complete anything itself. Start therefore records a count that is already full in filledBefore_,
 * and Begin acts on it; otherwise the event that fills the count completes the step.
 */
#include "src/gameplay/objectives/counts/ActivationCountObjective.h"

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/pickups/ResourcePickup.h"
#include "src/gameplay/switches/TriggerEventRelay.h"

namespace brenloch {

void ActivationCountObjective::Start() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].relay == nullptr)
            continue;
        // Its pickup stays hidden, so its relay never fires again.
        if (CollectedBefore(entries[i])) {
            Count(entries[i]);
            continue;
        }
        // The listener keeps the entry's index and looks the entry up when the event fires, so
        // entries must keep its order and size after Start.
        entries[i].relay->enterEvent.AddListener(*this,
                                                 [self = engine::Ref<ActivationCountObjective>(this), i] {
                                                     if (self != nullptr)
                                                         self->OnEntryActivated(self->entries[i]);
                                                 });
    }
    // An empty list is excluded because 0 would equal 0 and complete the step at once.
    filledBefore_ = !entries.empty() && count_ == static_cast<int>(entries.size());
}

void ActivationCountObjective::Begin() {
    Objective::Begin();
    if (filledBefore_)
        CompleteStep();
}

bool ActivationCountObjective::CollectedBefore(const ActivationEntry& entry) {
    const engine::Ref<ResourcePickup> pickup = entry.relay->GetComponent<ResourcePickup>();
    return pickup != nullptr && pickup->rememberCollected && pickup->IsCollected();
}

void ActivationCountObjective::OnEntryActivated(const ActivationEntry& entry) {
    Count(entry);
    // The test is for equality, so with three entries the third count completes and a fourth does
    // nothing.
    if (count_ == static_cast<int>(entries.size()))
        CompleteStep();
}

void ActivationCountObjective::Count(const ActivationEntry& entry) {
    ++count_;
    if (entry.objectToShow != nullptr)
        entry.objectToShow->SetActive(true);
    if (entry.relay != nullptr)
        entry.relay->gameObject().SetActive(false);
}

void ActivationCountObjective::Reflect(engine::TypeBuilder<ActivationCountObjective>& type) {
    type.Inherits<Objective>().Field("entries", &ActivationCountObjective::entries);
}
ENGINE_REFLECTION(ActivationCountObjective);

}  // namespace brenloch

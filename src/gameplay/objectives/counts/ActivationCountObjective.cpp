#include "src/gameplay/objectives/counts/ActivationCountObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/switches/TriggerEventRelay.h"

namespace brenloch {

void ActivationCountObjective::Start() {
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].relay == nullptr)
            continue;
        entries[i].relay->enterEvent.AddListener(*this,
                                                 [self = engine::Ref<ActivationCountObjective>(this), i] {
                                                     if (self != nullptr)
                                                         self->OnEntryActivated(self->entries[i]);
                                                 });
    }
}

void ActivationCountObjective::OnEntryActivated(const ActivationEntry& entry) {
    ++count_;
    if (entry.objectToShow != nullptr)
        entry.objectToShow->SetActive(true);
    if (entry.relay != nullptr)
        entry.relay->gameObject().SetActive(false);
    if (count_ == static_cast<int>(entries.size()))
        CompleteStep();
}

void ActivationCountObjective::Reflect(engine::TypeBuilder<ActivationCountObjective>& type) {
    type.Inherits<Objective>().Field("entries", &ActivationCountObjective::entries);
}
ENGINE_REFLECTION(ActivationCountObjective);

}  // namespace brenloch

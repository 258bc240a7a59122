/*
 * Turns the last of a list of deaths into a sequence advance, with the subscription made in Start
 * and dropped in Finish or OnDestroy.
 */
#include "src/gameplay/objectives/counts/EventCountObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/level/health/Health.h"

namespace brenloch {

void EventCountObjective::Start() {
    deaths_.Subscribe(*this, trackedHealths, [this](std::size_t index) { OnDeath(index); });
}

void EventCountObjective::OnDestroy() {
    deaths_.ReleaseAll();
}

void EventCountObjective::Finish(bool notify) {
    Objective::Finish(notify);
    // If the objective finishes before the count is full, the remaining deaths no longer reach
    // OnDeath and cannot advance the sequence.
    deaths_.ReleaseAll();
}

void EventCountObjective::OnDeath(std::size_t index) {
    ++count_;
    deaths_.Release(index);
    if (count_ == static_cast<int>(trackedHealths.size()))
        AdvanceSequence();
}

void EventCountObjective::Reflect(engine::TypeBuilder<EventCountObjective>& type) {
    type.Inherits<Objective>().Field("trackedHealths", &EventCountObjective::trackedHealths);
}
ENGINE_REFLECTION(EventCountObjective);

}  // namespace brenloch

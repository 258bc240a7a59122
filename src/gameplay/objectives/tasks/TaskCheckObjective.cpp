/*
 * Turns changes in the saved task records into objective progress. Begin and the record event both
 * lead to Check, which asks the subclass through ZonesDone and completes the step on a yes.
 * Subclasses choose the zones and can hand them to AllDone.
 */
#include "src/gameplay/objectives/tasks/TaskCheckObjective.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/foundation/save/SaveStore.h"
#include "src/gameplay/tasks/TaskZone.h"

namespace brenloch {

void TaskCheckObjective::OnEnable() {
    recordsHandler_ = SaveStore::TaskRecordsChanged.Add(*this, &TaskCheckObjective::OnTaskRecordsChanged);
}

void TaskCheckObjective::OnDisable() {
    SaveStore::TaskRecordsChanged.Remove(recordsHandler_);
}

void TaskCheckObjective::Begin() {
    // The base begins first; the check after it catches zones that were done beforehand.
    Objective::Begin();
    Check();
}

void TaskCheckObjective::OnTaskRecordsChanged() {
    if (active())
        Check();
}

void TaskCheckObjective::Check() {
    if (ZonesDone())
        CompleteStep();
}

bool TaskCheckObjective::AllDone(const std::vector<engine::Ref<TaskZone>>& zones) const {
    for (const engine::Ref<TaskZone>& zone : zones) {
        if (zone == nullptr) {
            engine::Debug::LogWarning("Objective '" + identifier + "' skips a missing task zone", this);
            continue;
        }
        if (zone->state() != TaskZone::kDone)
            return false;
    }
    // An empty list, or one with only missing zones, also counts as done.
    return true;
}

void TaskCheckObjective::Reflect(engine::TypeBuilder<TaskCheckObjective>& type) {
    type.Inherits<Objective>();
}
ENGINE_REFLECTION(TaskCheckObjective);

}  // namespace brenloch

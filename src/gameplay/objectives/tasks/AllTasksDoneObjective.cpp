/*
 * Supplies the level-wide answer to the base class's check by passing the task manager's zone list
 * to AllDone.
 */
#include "src/gameplay/objectives/tasks/AllTasksDoneObjective.h"

#include "platform/core/app/Debug.h"
#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/tasks/LevelTaskManager.h"

namespace brenloch {

bool AllTasksDoneObjective::ZonesDone() {
    engine::Debug::Log(kCheckingText, this);
    engine::Ref<LevelTaskManager> manager = LevelTaskManager::Instance();
    // Without a manager the check counts as not done, so the objective stays open and a later
    // record change can check again.
    if (manager == nullptr) {
        engine::Debug::LogError("Objective '" + identifier + "' found no level task manager", this);
        return false;
    }
    if (!AllDone(manager->zones))
        return false;
    engine::Debug::Log(kAllDoneText, this);
    return true;
}

void AllTasksDoneObjective::Reflect(engine::TypeBuilder<AllTasksDoneObjective>& type) {
    type.Inherits<TaskCheckObjective>();
}
ENGINE_REFLECTION(AllTasksDoneObjective);

}  // namespace brenloch

/*
 * Registers the zone list as a reflected field; the checking itself is inherited, with AllDone
 * applied to that list.
 */
#include "src/gameplay/objectives/tasks/ZoneTasksDoneObjective.h"

#include "platform/core/reflect/TypeBuilder.h"
#include "src/gameplay/tasks/TaskZone.h"

namespace brenloch {

void ZoneTasksDoneObjective::Reflect(engine::TypeBuilder<ZoneTasksDoneObjective>& type) {
    type.Inherits<TaskCheckObjective>().Field("taskZones", &ZoneTasksDoneObjective::taskZones);
}
ENGINE_REFLECTION(ZoneTasksDoneObjective);

}  // namespace brenloch

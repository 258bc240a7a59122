#pragma once

#include <vector>

#include "platform/core/object/Ref.h"
#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/tasks/TaskCheckObjective.h"

namespace brenloch {

class TaskZone;

// Completes once every one of its own task zones is done.
class ZoneTasksDoneObjective : public TaskCheckObjective {
public:
    ENGINE_REFLECTED(ZoneTasksDoneObjective);

    std::vector<engine::Ref<TaskZone>> taskZones;

protected:
    bool ZonesDone() override { return AllDone(taskZones); }
};

}  // namespace brenloch

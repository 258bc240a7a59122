#pragma once

#include <string_view>

#include "platform/core/reflect/Reflected.h"
#include "src/gameplay/objectives/tasks/TaskCheckObjective.h"

namespace brenloch {

// Completes once every task zone of the level's task manager is done, logging each check.
class AllTasksDoneObjective : public TaskCheckObjective {
public:
    ENGINE_REFLECTED(AllTasksDoneObjective);

    static constexpr std::string_view kCheckingText = "Checking the level's task zones";
    static constexpr std::string_view kAllDoneText = "Every task zone of the level is done";

protected:
    bool ZonesDone() override;
};

}  // namespace brenloch

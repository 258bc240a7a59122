/*
 * Holds the one current task owner, where a later SetCurrent replaces the earlier, and builds the
 * task record keys.
 */
#include "src/level/tasks/ILevelTasks.h"

#include "platform/core/object/Object.h"

namespace brenloch {
namespace {

engine::Ref<ILevelTasks> currentLevelTasks;

}  // namespace

engine::Ref<ILevelTasks> ILevelTasks::Current() {
    return currentLevelTasks;
}

void ILevelTasks::SetCurrent(ILevelTasks& tasks) {
    currentLevelTasks = engine::Ref<ILevelTasks>(tasks);
}

std::string ILevelTasks::BuildTaskKey(int level, int index) {
    // Keys count zones from 1, so level 2 with index 0 gives "task.2.1".
    return std::string(kKeyPrefix) + std::to_string(level) + std::string(kKeySeparator) +
           std::to_string(index + 1);
}

}  // namespace brenloch

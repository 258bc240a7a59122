/*
 * Builds a list of numbered, timed entries. Update advances two timers, and both log methods,
 * which are also reflected by name, go through Append, which stores the gap timer and restarts it.
 */
#include "src/gameplay/utilities/timing/TaskAttemptLog.h"

#include "platform/core/loop/Time.h"
#include "platform/core/reflect/TypeBuilder.h"

namespace brenloch {

void TaskAttemptLog::Reflect(engine::TypeBuilder<TaskAttemptLog>& type) {
    type.Field("key", &TaskAttemptLog::key)
        .Method("LogPrimary", &TaskAttemptLog::LogPrimary)
        .Method("LogSecondary", &TaskAttemptLog::LogSecondary);
}
ENGINE_REFLECTION(TaskAttemptLog);

void TaskAttemptLog::Awake() {
    record_ = TaskRecord{};
    record_.id = key;
}

void TaskAttemptLog::Update() {
    totalTime_ += engine::Time::deltaTime();
    sinceLastEntry_ += engine::Time::deltaTime();
}

void TaskAttemptLog::LogPrimary() {
    Append(kPrimaryKind);
}

void TaskAttemptLog::LogSecondary() {
    Append(kSecondaryKind);
}

void TaskAttemptLog::Append(int kind) {
    TaskRecordItem entry;
    // The size is read before the push, so numbers start at 1; with two items stored, the new one
    // gets 3.
    entry.first = static_cast<std::int32_t>(record_.items.size()) + 1;
    entry.second = kind;
    entry.value = sinceLastEntry_;
    record_.items.push_back(entry);
    // Only the gap restarts; totalTime_ runs on across entries.
    sinceLastEntry_ = 0.0f;
}

}  // namespace brenloch

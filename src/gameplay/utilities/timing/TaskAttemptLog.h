#pragma once

#include <string>

#include "platform/core/object/MonoBehaviour.h"
#include "platform/core/reflect/Reflected.h"
#include "src/foundation/save/records/TaskRecord.h"

namespace brenloch {

// Notes the attempts at a task in a task record: each entry holds its number, its kind (0 primary, 1
// secondary) and the seconds since the entry before it (or since the log woke up). The record stays in
// memory; the log saves nothing.
class TaskAttemptLog : public engine::MonoBehaviour {
public:
    ENGINE_REFLECTED(TaskAttemptLog);

    static constexpr const char* kDefaultKey = "task";
    static constexpr int kPrimaryKind = 0;
    static constexpr int kSecondaryKind = 1;

    void Awake() override;
    void Update() override;

    void LogPrimary();
    void LogSecondary();

    const TaskRecord& record() const { return record_; }
    float totalTime() const { return totalTime_; }
    float sinceLastEntry() const { return sinceLastEntry_; }

    std::string key = kDefaultKey;

private:
    void Append(int kind);

    TaskRecord record_;
    float totalTime_ = 0.0f;
    float sinceLastEntry_ = 0.0f;
};

}  // namespace brenloch

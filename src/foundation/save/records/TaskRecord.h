/*
 * Carries one task's result, its item list and its synced flag, and lists them under their stored
 * names.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/TaskRecordItem.h"

namespace brenloch {

// A finished task or purchase, and whether the backend accepted it.
struct TaskRecord {
    std::optional<std::string> id{};
    std::int32_t score = 0;
    float value = 0.0f;
    std::int32_t serverNumber = 0;
    std::vector<TaskRecordItem> items{};
    bool synced = false;

    // Compares the items and the synced flag too. PendingChanges::Accept drops a pending task only
    // on full equality, so a copy that differs just in synced does not remove it.
    bool operator==(const TaskRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("score", self.score);
        visit("value", self.value);
        visit("serverNumber", self.serverNumber);
        visit("items", self.items);
        visit("synced", self.synced, LooseBool{});
    }
};

}  // namespace brenloch

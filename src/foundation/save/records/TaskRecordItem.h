#pragma once

#include <cstdint>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// One entry of a task record, filled by level gameplay.
struct TaskRecordItem {
    std::int32_t first = 0;
    std::int32_t second = 0;
    Json value{};

    bool operator==(const TaskRecordItem&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("first", self.first);
        visit("second", self.second);
        visit("value", self.value);
    }
};

}  // namespace brenloch

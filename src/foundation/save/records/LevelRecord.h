#pragma once

#include <cstdint>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A finished level: the backend's value, the caller's value and the level number.
struct LevelRecord {
    Json serverValue{};
    Json value{};
    std::int32_t level = 0;

    bool operator==(const LevelRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("serverValue", self.serverValue);
        visit("value", self.value);
        visit("level", self.level);
    }
};

}  // namespace brenloch

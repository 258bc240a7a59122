#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"
#include "src/foundation/save/records/SavedPosition.h"

namespace brenloch {

// A checkpoint of a level: where it is and whether it was reached and is the current one.
struct CheckpointRecord {
    std::int32_t level = 0;
    std::optional<std::string> sceneName{};
    std::optional<std::string> id{};
    SavedPosition position{};
    bool reached = false;
    bool current = false;

    bool operator==(const CheckpointRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("level", self.level);
        visit("scene", self.sceneName);
        visit("id", self.id);
        visit("position", self.position);
        visit("reached", self.reached, LooseBool{});
        visit("current", self.current, LooseBool{});
    }
};

}  // namespace brenloch

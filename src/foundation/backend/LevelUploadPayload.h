#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// What the second step of a level upload carries: the check text and the level.
struct LevelUploadPayload {
    std::optional<std::string> checkText{};
    std::int32_t level = 0;

    bool operator==(const LevelUploadPayload&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("check", self.checkText);
        visit("level", self.level);
    }
};

}  // namespace brenloch

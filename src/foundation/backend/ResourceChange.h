/*
 * Carries one resource id and amount, with a single Members function that pairs each field with
 * its JSON name for const and mutable objects alike.
 */
#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A resource amount set by the backend.
struct ResourceChange {
    std::optional<std::string> resourceId{};
    float amount = 0.0f;

    bool operator==(const ResourceChange&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("resourceId", self.resourceId);
        visit("amount", self.amount);
    }
};

}  // namespace brenloch

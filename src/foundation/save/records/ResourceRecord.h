/*
 * Holds a resource's id, a free-form JSON value and a float amount, and lists them under their
 * stored names.
 */
#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The saved amount of one resource.
struct ResourceRecord {
    std::optional<std::string> id{};
    // Kept as Json, so the value may be of whichever JSON type was stored.
    Json secondValue{};
    float amount = 0.0f;

    bool operator==(const ResourceRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("secondValue", self.secondValue);
        visit("amount", self.amount);
    }
};

}  // namespace brenloch

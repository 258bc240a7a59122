#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The body of the second step of every upload: the ticket of the first step and the item itself.
template <class Item>
struct UploadEnvelope {
    std::optional<std::string> ticket;
    Item item{};

    bool operator==(const UploadEnvelope&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("ticket", self.ticket);
        visit("item", self.item);
    }
};

}  // namespace brenloch

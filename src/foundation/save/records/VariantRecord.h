#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A variant (skin, look) the player owns or has selected.
struct VariantRecord {
    std::optional<std::string> id{};
    bool owned = false;
    bool selected = false;

    bool operator==(const VariantRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("owned", self.owned, LooseBool{});
        visit("selected", self.selected, LooseBool{});
    }
};

}  // namespace brenloch

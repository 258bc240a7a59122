#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// The current version of the game as the backend knows it.
struct VersionRecord {
    std::optional<std::string> version{};
    Json second{};
    bool mandatory = false;

    bool operator==(const VersionRecord&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("version", self.version);
        visit("second", self.second);
        visit("mandatory", self.mandatory, LooseBool{});
    }
};

}  // namespace brenloch

#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// A change the backend reports with an upload ticket; the payload's type follows the kind.
struct ServerChange {
    std::optional<std::string> kind{};
    Json unused{};
    Json payload{};

    bool operator==(const ServerChange&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("kind", self.kind);
        visit("tag", self.unused);
        visit("payload", self.payload);
    }
};

}  // namespace brenloch

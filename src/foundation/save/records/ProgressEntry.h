/*
 * Pairs an objective's optional id with its done flag and lists both under their stored names.
 */
#pragma once

#include <optional>
#include <string>

#include "src/foundation/save/records/JsonRecord.h"

namespace brenloch {

// An objective's completion.
struct ProgressEntry {
    std::optional<std::string> id{};
    bool done = false;

    // PendingChanges::Accept erases by this comparison, so each field added here also decides
    // whether a pending entry counts as accepted.
    bool operator==(const ProgressEntry&) const = default;

    template <class Self, class Visit>
    static void Members(Self& self, Visit&& visit) {
        visit("id", self.id);
        visit("done", self.done, LooseBool{});
    }
};

}  // namespace brenloch

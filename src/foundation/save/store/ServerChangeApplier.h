#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "src/foundation/backend/ServerChange.h"

namespace brenloch {

// Reads the changes the backend reports: resource changes go to the resource bank, variant and record
// changes are checked to parse.
class ServerChangeApplier {
public:
    // Applies a resource change to the resource bank; the change, or none for an unknown kind. Throws when
    // the payload does not parse as its kind.
    static std::optional<ServerChange> Apply(const ServerChange& change);
    // Whether the first change of a known kind is a resource change of the given resource.
    static bool FirstChangeIsOfResource(const std::vector<std::optional<ServerChange>>& changes,
                                        std::string_view resourceId);
};

}  // namespace brenloch

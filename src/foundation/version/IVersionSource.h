#pragma once

#include <optional>

#include "platform/core/async/Task.h"
#include "src/foundation/version/VersionRecord.h"

namespace brenloch {

// Where the current version of the game is read from.
class IVersionSource {
public:
    virtual ~IVersionSource() = default;
    // None when it cannot be read.
    virtual engine::Task<std::optional<VersionRecord>> Fetch() = 0;
};

}  // namespace brenloch

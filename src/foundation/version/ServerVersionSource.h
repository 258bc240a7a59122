#pragma once

#include "src/foundation/version/IVersionSource.h"

namespace brenloch {

// The version record of the web backend.
class ServerVersionSource : public IVersionSource {
public:
    engine::Task<std::optional<VersionRecord>> Fetch() override;
};

}  // namespace brenloch

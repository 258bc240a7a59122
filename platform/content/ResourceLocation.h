#pragma once

#include <string>

namespace engine {

// Where the content system finds one asset of a key: the key, the asset's type name ("Scene",
// "GameObject"), its bundle and its path inside the bundle.
struct ResourceLocation {
    std::string primaryKey;
    std::string resourceType;
    std::string bundle;
    std::string internalId;
};

}  // namespace engine

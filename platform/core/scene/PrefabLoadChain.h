#pragma once

#include <cstddef>
#include <string>

#include "platform/core/assets/AssetError.h"

namespace engine {

// A prefab load that cannot end: prefabs that name each other in a cycle, or a chain of prefabs naming
// prefabs deeper than PrefabLoadChain::kMaxDepth. It fails every load of the chain, not only the field
// that found it, so no prefab of the chain is left loaded with a hole in it.
class PrefabNestingError : public AssetError {
public:
    using AssetError::AssetError;
};

// The files of the prefab loads in progress, outermost first: a prefab's fields load the prefabs they
// name while it loads.
class PrefabLoadChain {
public:
    static constexpr std::size_t kMaxDepth = 32;

    // Marks `file` as loading while the scope lasts; throws PrefabNestingError naming the files of the
    // cycle when it is loading already, or naming it when the chain is kMaxDepth long.
    class Scope {
    public:
        explicit Scope(const std::string& file);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // Whether a prefab is loading, so an error of the chain goes on to the outer prefab.
    static bool loading();
};

}  // namespace engine

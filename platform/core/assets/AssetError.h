#pragma once

#include <stdexcept>

namespace engine {

// An asset that cannot be loaded: no loader for its type, no such file or key, or unreadable content.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

#pragma once

#include <stdexcept>

namespace engine {

// Thrown when a key is added to a table that already holds it.
class DuplicateKeyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine

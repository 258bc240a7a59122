#pragma once

#include <stdexcept>

namespace engine {

// Thrown when code uses a reference to an engine object that is empty or already destroyed.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
